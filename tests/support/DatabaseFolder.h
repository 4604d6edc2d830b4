#pragma once
// Widget tests over a real game database: a program folder in a temporary directory that holds a
// fresh database, the shared state pointed at it, the test's own look into the tables, and the
// way to answer the modal windows that a test opens.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <QTemporaryDir>

#include "data/Database.h"
#include "data/DatabaseAccess.h"
#include "data/DatabasePassword.h"
#include "data/Recordset.h"
#include "data/Schema.h"
#include "data/Statement.h"
#include "engine/MGlobal.h"
#include "tests/data/RecordingMessenger.h"
#include "tests/support/WidgetTestSupport.h"

class DatabaseFolder {
public:
    DatabaseFolder()
    {
        g.gsAppPath = dir.path().toStdString();
        g.gsDBPath = g.gsAppPath;
        // Every new database costs the key derivation, and so does the first open of each
        // file: one fresh file a test program, copied for each test.
        std::filesystem::copy_file(FreshDatabase(), file());
    }

    std::string file() const { return DatabaseFilePath(g.gsAppPath); }
    void removeFile()
    {
        mDb.reset();
        std::filesystem::remove(file());
    }

    // The test's own connection, opened once: for filling and reading the tables, and for
    // breaking them, behind the program's back.
    Database& db()
    {
        if (!mDb)
            mDb.emplace(file(), GameDatabasePassword());
        return *mDb;
    }

    // A user row as the player dialog writes it; the id counter moves past its id.
    void addUser(const UserRecord& user)
    {
        Statement insert(db(), "INSERT INTO user (userid, name, player1, player2, player3, skilllevel, "
                               "numgames, winnings) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, std::int64_t{user.userid});
        insert.bind(2, user.name);
        insert.bind(3, user.player1);
        insert.bind(4, user.player2);
        insert.bind(5, user.player3);
        insert.bind(6, user.skilllevel);
        insert.bind(7, std::int64_t{user.numgames});
        insert.bind(8, std::int64_t{user.winnings});
        insert.exec();
        Statement counter(db(), "UPDATE system SET nextuserid = max(nextuserid, ?)");
        counter.bind(1, std::int64_t{user.userid} + 1);
        counter.exec();
    }

    // The user rows in the order they were added.
    std::vector<UserRecord> users()
    {
        std::vector<UserRecord> result;
        for (Recordset rs(db(), "SELECT * FROM user ORDER BY rowid"); !rs.eof(); rs.moveNext())
            result.push_back(UserRecord{static_cast<std::int32_t>(rs.integer("userid")), rs.text("name"),
                                        rs.text("player1"), rs.text("player2"), rs.text("player3"),
                                        rs.text("skilllevel"),
                                        static_cast<std::int16_t>(rs.integer("numgames")),
                                        static_cast<std::int32_t>(rs.integer("winnings"))});
        return result;
    }

    std::int64_t nextUserID()
    {
        return Recordset(db(), "SELECT nextuserid FROM system").integer("nextuserid");
    }

    void addTopTen(const TopTenEntry& entry)
    {
        Statement insert(db(), "INSERT INTO topten (name, score, date) VALUES (?, ?, ?)");
        insert.bind(1, entry.Name);
        insert.bind(2, std::int64_t{entry.Score});
        insert.bind(3, entry.Date);
        insert.exec();
    }

    // The scores of the stored list, best first.
    std::vector<std::int64_t> topTenScores()
    {
        std::vector<std::int64_t> scores;
        for (Recordset rs(db(), "SELECT score FROM topten ORDER BY score DESC"); !rs.eof(); rs.moveNext())
            scores.push_back(rs.integer("score"));
        return scores;
    }

    QTemporaryDir dir;
    MGlobal g;
    RecordingMessenger messenger;

private:
    static const std::string& FreshDatabase()
    {
        static QTemporaryDir templateDir;
        static const std::string path = [] {
            std::string file = DatabaseFilePath(templateDir.path().toStdString());
            CreateGameDatabase(file, GameDatabasePassword());
            return file;
        }();
        return path;
    }

    std::optional<Database> mDb;
};
