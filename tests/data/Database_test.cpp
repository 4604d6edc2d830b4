/*
 * Tests the game's database layer against real keyed files: translating Jet SQL, the fresh
 * four-table database, read-only and updatable recordsets, transactions, error numbers, the schema
 * and folder checks made on open, the password taken from the environment, and the separate tool
 * that makes the file. Most tests use GameDatabaseTest, which creates a new database in a
 * temporary folder before each test. connect() opens an extra connection, while count() and
 * nextUserID() read through the fixture's own connection. The tool test runs outside programs
 * through RunCommand, and it skips its shell checks when no sqlcipher shell is configured.
 */
#include "GameFolder.h"
#include "data/DatabaseAccess.h"
#include "data/DatabaseError.h"
#include "data/DatabasePassword.h"
#include "data/Recordset.h"
#include "data/Statement.h"
#include "data/Transaction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Only a DELETE keyword followed by a star and more text loses the star. The keyword is matched in
// any case and written back in capitals; leading spaces are kept, and the spaces around the star
// shrink to one, as the third case shows. A lone "DELETE *", a plain DELETE and a SELECT * pass
// through unchanged.
TEST(TranslateSql, DeleteStarBecomesPlainDelete)
{
    struct {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"DELETE * FROM topten", "DELETE FROM topten"},
        {"DELETE * FROM user where userid = ?", "DELETE FROM user where userid = ?"},
        {"  delete  *  from topten", "  DELETE from topten"},
        {"DELETE FROM player", "DELETE FROM player"},
        {"SELECT * FROM topten", "SELECT * FROM topten"},
        {"DELETE *", "DELETE *"},
    };
    // The Jet text is streamed into each failure, so a failing case names itself.
    for (const auto& c : cases)
        EXPECT_EQ(TranslateSql(c.jet), c.sqlite) << c.jet;
}

// The user, topten and player tables start empty; system holds one row, whose next user id starts
// at 1.
TEST_F(GameDatabaseTest, AFreshDatabaseHoldsTheFourTables)
{
    EXPECT_EQ(count("user"), 0);
    EXPECT_EQ(count("topten"), 0);
    EXPECT_EQ(count("player"), 0);
    EXPECT_EQ(count("system"), 1);
    EXPECT_EQ(nextUserID(), 1);
}

// A recordset opens on its first row. An empty result is at both bof and eof, and reading a field
// there throws instead of giving a default.
TEST_F(GameDatabaseTest, RecordsetReadsInOrderWithBofAndEof)
{
    Database db = connect();
    {
        Recordset empty(db, "SELECT * FROM player");
        EXPECT_TRUE(empty.bof());
        EXPECT_TRUE(empty.eof());
        EXPECT_THROW(empty.field("name"), DatabaseError);
    }
    // The third row is all NULL. Sorted by funds descending, it comes last, and the reads below
    // depend on that order.
    db.exec("INSERT INTO player VALUES ('Ann', 10), ('Bob', 30), (NULL, NULL)");
    Recordset rs(db, "SELECT * FROM player ORDER BY funds DESC");
    EXPECT_FALSE(rs.bof());
    EXPECT_FALSE(rs.eof());
    EXPECT_EQ(rs.text("NAME"), "Bob"); // column names in any case
    EXPECT_EQ(rs.integer("funds"), 30);
    rs.moveNext();
    EXPECT_EQ(rs.text("name"), "Ann");
    rs.moveNext();
    // A NULL reads as an empty string and as 0, not as an error.
    EXPECT_EQ(rs.text("name"), "");
    EXPECT_EQ(rs.integer("funds"), 0);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Moving past eof throws, and so does opening a query the engine rejects.
    EXPECT_THROW(rs.moveNext(), DatabaseError);
    EXPECT_THROW(Recordset(db, "SELECT * FROM nothing"), DatabaseError);
}

// Appending and editing need RecordsetKind::Updatable. Each addNew or edit is stored by update,
// and a field left unset stays NULL.
TEST_F(GameDatabaseTest, UpdatableRecordsetAppendsAndEdits)
{
    Database db = connect();
    {
        Recordset rs(db, "SELECT * FROM player", {}, RecordsetKind::Updatable);
        rs.addNew();
        rs.setField("name", std::string("Ann"));
        rs.setField("funds", std::int64_t{10});
        rs.update();
        rs.addNew();
        rs.setField("name", std::string("Bob"));
        rs.update(); // funds left NULL
    }
    {
        Recordset rs(db, "SELECT * FROM player WHERE name = ?", {std::string("Bob")},
                     RecordsetKind::Updatable);
        ASSERT_FALSE(rs.eof());
        rs.edit();
        rs.setField("funds", std::int64_t{99});
        // A value that has been set shows through the recordset before update and still shows
        // after it.
        EXPECT_EQ(rs.integer("funds"), 99);
        rs.update();
        EXPECT_EQ(rs.integer("funds"), 99);
        // update needs a pending addNew or edit, and the update just before has ended it.
        EXPECT_THROW(rs.update(), DatabaseError); // no edit begun
    }
    // Sorted by name, Ann (10) comes before Bob (now 99).
    Recordset check(db, "SELECT * FROM player ORDER BY name");
    EXPECT_EQ(check.integer("funds"), 10);
    check.moveNext();
    EXPECT_EQ(check.integer("funds"), 99);

    // The default kind is read-only, so starting either kind of change throws.
    Recordset snapshot(db, "SELECT * FROM player");
    EXPECT_THROW(snapshot.edit(), DatabaseError);
    EXPECT_THROW(snapshot.addNew(), DatabaseError);
}

TEST_F(GameDatabaseTest, TransactionRollsBackUnlessCommitted)
{
    Database db = connect();
    {
        // A Transaction destroyed without commit undoes its work. exec also accepts the Jet form
        // DELETE * here.
        Transaction transaction(db);
        db.exec("DELETE * FROM system");
    }
    // The system row survives the rollback.
    EXPECT_EQ(count("system"), 1);
    {
        Transaction transaction(db);
        db.exec("DELETE FROM system");
        transaction.commit();
    }
    EXPECT_EQ(count("system"), 0);
}

TEST_F(GameDatabaseTest, ErrorsCarryTheEngineNumberAndMessage)
{
    Database db = connect();
    try {
        // A DatabaseError keeps the engine's error number and message text unchanged.
        db.exec("SELECT * FROM nothing");
        FAIL() << "no error";
    } catch (const DatabaseError& e) {
        EXPECT_EQ(e.number(), 1);
        EXPECT_EQ(e.description(), "no such table: nothing");
    }
}

// Only a file that holds the game's four tables opens; any other fails as a file that is no
// database, and is left as it was.
struct SchemaCase {
    // The test-name suffix, which the name printer below also uses.
    const char* name;
    std::vector<std::string> tables; // made in a new keyed file; none: a file of no bytes
    // Whether the open must succeed.
    bool opens;
};

class OpenChecksTheTables : public ::testing::TestWithParam<SchemaCase> {};

TEST_P(OpenChecksTheTables, OpensOnlyTheGamesDatabase)
{
    const SchemaCase& c = GetParam();
    TempFolder folder;
    const std::string file = folder.file("MoxBil.mdb");
    // With no tables, an empty file stands for one that is no database.
    if (c.tables.empty()) {
        WriteFile(file, "");
    } else {
        // A keyed file holding only the listed tables, each with a single placeholder column.
        Database made(file, GameDatabasePassword(), OpenMode::Create);
        for (const std::string& table : c.tables)
            made.exec("CREATE TABLE " + table + " (x INTEGER)");
    }
    // The file's bytes before the open, to show that the open writes nothing.
    const std::string before = ReadFile(file);

    // Each branch checks the expected outcome. A refused open reports number 26 with the engine's
    // not-a-database message.
    try {
        Database db(file, GameDatabasePassword());
        EXPECT_TRUE(c.opens);
    } catch (const DatabaseError& e) {
        EXPECT_FALSE(c.opens);
        EXPECT_EQ(e.number(), 26);
        EXPECT_EQ(e.description(), "file is encrypted or is not a database");
    }
    // This check runs for both outcomes, so a successful open must also leave the bytes alone.
    EXPECT_EQ(ReadFile(file), before);
}

// Table names match in any case. A file with only some of the four tables is refused, just like an
// empty file.
INSTANTIATE_TEST_SUITE_P(
    Files, OpenChecksTheTables,
    ::testing::Values(SchemaCase{"TheFourTables", {"user", "topten", "player", "system"}, true},
                      SchemaCase{"TheFourInOtherCase", {"USER", "TopTen", "Player", "SYSTEM"}, true},
                      SchemaCase{"EmptyFile", {}, false},
                      SchemaCase{"SomeTablesOnly", {"user", "system"}, false}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// The open also looks at the file's folder: a relative path, even a bare file name, names a
// folder that is there and writable.
TEST_F(GameDatabaseTest, OpensAtARelativePath)
{
    const fs::path where(folder.path());
    const struct {
        const char* name;
        fs::path workingFolder;
        std::string path;
    } cases[] = {
        {"BareFileName", where, "MoxBil.mdb"},
        {"FolderAndName", where.parent_path(), where.filename().string() + "/MoxBil.mdb"},
    };
    // The working folder belongs to the whole process, so it is restored after each case, even
    // after a recorded failure.
    const fs::path before = fs::current_path();
    for (const auto& c : cases) {
        fs::current_path(c.workingFolder);
        try {
            Database relative(c.path, GameDatabasePassword());
            // Each successful open writes once, so the two cases raise the next id from 1 to 3.
            relative.exec("UPDATE system SET nextuserid = nextuserid + 1");
        } catch (const DatabaseError& e) {
            ADD_FAILURE() << c.name << ": " << e.number() << ": " << e.description();
        }
        fs::current_path(before);
    }
    EXPECT_EQ(nextUserID(), 3);
}

TEST(GameDatabasePasswordTest, EnvironmentOverridesTheBuiltInDefault)
{
    // A set, non-empty variable replaces the built-in password. The old value is saved and
    // restored so that other tests see the environment unchanged.
    const char* saved = std::getenv("SEVENS_DB_PASSWORD");
    const std::optional<std::string> before = saved ? std::optional<std::string>(saved) : std::nullopt;

    unsetenv("SEVENS_DB_PASSWORD");
    const std::string builtIn = GameDatabasePassword();
    EXPECT_FALSE(builtIn.empty());
    setenv("SEVENS_DB_PASSWORD", "another one", 1);
    EXPECT_EQ(GameDatabasePassword(), "another one");
    setenv("SEVENS_DB_PASSWORD", "", 1); // empty counts as not set
    EXPECT_EQ(GameDatabasePassword(), builtIn);

    // Put the variable back as it was before the test.
    if (before)
        setenv("SEVENS_DB_PASSWORD", before->c_str(), 1);
    else
        unsetenv("SEVENS_DB_PASSWORD");
}

TEST(MakeDatabaseTool, WritesAFileTheShellOpensOnlyWithTheKey)
{
    TempFolder folder;
    const std::string file = folder.file("MoxBil.mdb");
    const std::string tool = SEVENS_MAKE_DATABASE;

    // The path is single-quoted for the shell. This first run creates the file, and exit status 0
    // means success.
    ASSERT_EQ(RunCommand(tool + " '" + file + "'", "").first, 0);
    // Never replaced: an error without --keep-existing, nothing to do with it.
    {
        Database db(file, GameDatabasePassword());
        // A marker value that must survive the later tool runs; it shows up as 41 in the shell
        // output.
        db.exec("UPDATE system SET nextuserid = 41");
    }
    // A second run on an existing file fails with 1 and leaves the file in place.
    EXPECT_EQ(RunCommand(tool + " '" + file + "'", "").first, 1);
    EXPECT_EQ(RunCommand(tool + " --keep-existing '" + file + "'", "").first, 0);
    // With no file argument the tool exits with 2.
    EXPECT_EQ(RunCommand(tool, "").first, 2);
    // Its complaints name the file and the error, never the password.
    const auto [failed, complaint] = RunCommand(tool + " '" + folder.file("no/such/MoxBil.mdb") + "'", "");
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(complaint.empty());
    // A failure's output must be non-empty and must not contain the password.
    EXPECT_EQ(complaint.find(GameDatabasePassword()), std::string::npos);

    // Path to a sqlcipher shell; an empty path means none is configured, and the remaining checks
    // are skipped.
    const std::string shell = SEVENS_SQLCIPHER_SHELL;
    if (shell.empty()) {
        GTEST_SKIP() << "no sqlcipher shell";
    }
    // With the key given first, the shell lists the four tables in name order and then the kept
    // nextuserid.
    const auto [withKey, rows] =
        RunCommand(shell + " '" + file + "'", "PRAGMA key=" + Quoted(GameDatabasePassword()) +
                                           ";\nSELECT name FROM sqlite_master ORDER BY name;\n"
                                           "SELECT nextuserid FROM system;\n");
    EXPECT_EQ(withKey, 0);
    EXPECT_EQ(rows, "player\nsystem\ntopten\nuser\n41\n");

    // Without the key, the same file reads as no database.
    const auto [withoutKey, error] = RunCommand(shell + " '" + file + "'", "SELECT count(*) FROM sqlite_master;\n");
    EXPECT_NE(withoutKey, 0);
    EXPECT_NE(error.find("file is encrypted or is not a database"), std::string::npos) << error;
}

} // namespace
