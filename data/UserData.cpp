#include "data/UserData.h"

#include "data/DatabaseAccess.h"
#include "data/ErrorTrap.h"
#include "data/Recordset.h"
#include "data/RecordsetSteps.h"
#include "data/Statement.h"
#include "data/Transaction.h"

namespace {

// The columns of one user row; a column that cannot be read keeps the record's start value.
UserRecord ReadUser(const Recordset& rs, ErrorTrap& trap)
{
    UserRecord user;
    trap.run([&] { user.userid = NarrowField<std::int32_t>(rs.integer("userid")); });
    trap.run([&] { user.name = rs.text("name"); });
    trap.run([&] { user.player1 = rs.text("player1"); });
    trap.run([&] { user.player2 = rs.text("player2"); });
    trap.run([&] { user.player3 = rs.text("player3"); });
    trap.run([&] { user.skilllevel = rs.text("skilllevel"); });
    trap.run([&] { user.numgames = NarrowField<std::int16_t>(rs.integer("numgames")); });
    trap.run([&] { user.winnings = NarrowField<std::int32_t>(rs.integer("winnings")); });
    return user;
}

PlayerData ReadAllUsers(MGlobal& g, const std::string& sProcName, Messenger& messenger)
{
    PlayerData data;
    auto db = OpenGameDatabase(g, sProcName, messenger);
    if (!db)
        return data;

    ErrorTrap trap;
    std::optional<Recordset> rs;
    OpenRecordset(trap, rs, *db, "SELECT * FROM user");
    if (trap.reportIfFailed(sProcName, messenger))
        return data;
    if (rs->bof() && rs->eof())
        return data;

    data.mbNoUsers = false;
    while (!rs->eof()) {
        data.mUsers.push_back(ReadUser(*rs, trap));
        rs->moveNext();
    }
    return data;
}

// Which of the user's columns a writer changes on a row that is there already.
struct UserColumns {
    bool name = false;
    bool opponents = false; // player1..player3
    bool totals = false;    // skilllevel, numgames, winnings
};

constexpr UserColumns kEveryColumn{.name = true, .opponents = true, .totals = true};

// How the row to be written is found: by its userid, or by the trimmed name with letters'
// case ignored.
enum class FindUserBy { Id, Name };

// One way of storing a user row: the player dialog's, the game's end's, the user editor's.
struct UserRowWrite {
    const char* procName;
    FindUserBy findBy;
    // What is written. A new row starts with every column of it; its userid is set only when
    // the row was looked for by id.
    UserRecord values;
    UserColumns edited;
};

void SetColumns(Recordset& rs, const UserRecord& user, const UserColumns& columns, ErrorTrap& trap)
{
    if (columns.name)
        trap.run([&] { rs.setField("name", user.name); });
    if (columns.opponents) {
        trap.run([&] { rs.setField("player1", user.player1); });
        trap.run([&] { rs.setField("player2", user.player2); });
        trap.run([&] { rs.setField("player3", user.player3); });
    }
    if (columns.totals) {
        trap.run([&] { rs.setField("skilllevel", user.skilllevel); });
        trap.run([&] { rs.setField("numgames", std::int64_t{user.numgames}); });
        trap.run([&] { rs.setField("winnings", std::int64_t{user.winnings}); });
    }
}

// Finds the row, adds it when there is none, and stores it. A failed open goes through
// OpenGameDatabase; a record set that cannot be opened is shown under the routine's name;
// later failures are not shown, but a row not wholly stored gives false.
bool WriteUserRow(MGlobal& g, const UserRowWrite& write, Messenger& messenger)
{
    auto db = OpenGameDatabase(g, write.procName, messenger);
    if (!db)
        return false;

    const UserRecord& user = write.values;
    ErrorTrap trap;
    std::optional<Recordset> rs;
    if (write.findBy == FindUserBy::Id)
        OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE userid = ?", {std::int64_t{user.userid}},
                      RecordsetKind::Updatable);
    else
        // Names compare without regard to case, as the desktop engine compared text.
        OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE name = ? COLLATE NOCASE",
                      {TrimBlanks(user.name)}, RecordsetKind::Updatable);
    if (trap.reportIfFailed(write.procName, messenger))
        return false;

    if (rs->bof() && rs->eof()) {
        trap.run([&] { rs->addNew(); });
        if (write.findBy == FindUserBy::Id)
            trap.run([&] { rs->setField("userid", std::int64_t{user.userid}); });
        SetColumns(*rs, user, kEveryColumn, trap);
    } else {
        trap.run([&] { rs->edit(); });
        SetColumns(*rs, user, write.edited, trap);
    }
    // Telling the caller "stored" after a failed step would lie.
    return trap.run([&] { rs->update(); }) && !trap.failed();
}

} // namespace

std::int32_t GetNextUserID(MGlobal& g, Messenger& messenger)
{
    const std::string procName = "GetNextUserID";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return 0;

    ErrorTrap trap;
    // The write lock is taken before the counter is read: another copy of the game that wants
    // an id waits until this one has stored the next value.
    std::optional<Transaction> transaction;
    std::optional<Recordset> rs;
    trap.run([&] { transaction.emplace(*db, TransactionBehavior::Immediate); });
    if (transaction)
        OpenRecordset(trap, rs, *db, "SELECT nextuserid FROM system", {}, RecordsetKind::Updatable);
    if (trap.reportIfFailed(procName, messenger))
        return 0;
    if (rs->bof() && rs->eof())
        return 0;

    std::int32_t id = 0;
    const bool stored = trap.run([&] {
        id = NarrowField<std::int32_t>(rs->integer("nextuserid"));
        rs->edit();
        rs->setField("nextuserid", std::int64_t{id} + 1);
        rs->update();
        transaction->commit();
    });
    // An id whose successor was not stored could be handed out again.
    return stored ? id : 0;
}

PlayerData GetPlayerData(MGlobal& g, Messenger& messenger)
{
    return ReadAllUsers(g, "GetPlayerData", messenger);
}

PlayerData LoadUserList(MGlobal& g, Messenger& messenger)
{
    return ReadAllUsers(g, "Load User List", messenger);
}

bool UpdateDatabase(MGlobal& g, Messenger& messenger)
{
    return WriteUserRow(g,
                        {.procName = "UpdateDatabase",
                         .findBy = FindUserBy::Id,
                         .values = g.gUser,
                         .edited = kEveryColumn},
                        messenger);
}

bool SaveUserData(MGlobal& g, Messenger& messenger)
{
    // Two users may share a name: the id is what tells them apart. The name is only the way
    // to a user who never got an id; a row found by it keeps its name as stored, and a new one
    // takes the name as held, blanks included.
    return WriteUserRow(g,
                        {.procName = "SaveUserData",
                         .findBy = g.gUser.userid > 0 ? FindUserBy::Id : FindUserBy::Name,
                         .values = g.gUser,
                         .edited = {.opponents = true, .totals = true}},
                        messenger);
}

std::optional<UserRecord> LoadUserForm(MGlobal& g, std::int32_t lUserID, Messenger& messenger)
{
    const std::string procName = "Load User Form";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return std::nullopt;

    ErrorTrap trap;
    std::optional<Recordset> rs;
    OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE userid = ?", {std::int64_t{lUserID}});
    if (trap.reportIfFailed(procName, messenger))
        return std::nullopt;
    if (rs->bof() && rs->eof())
        return std::nullopt;
    return ReadUser(*rs, trap);
}

bool SaveEditedUser(MGlobal& g, const UserRecord& user, Messenger& messenger)
{
    // The editor changes names only; a new user starts with no games at the easy level.
    UserRecord values = user;
    values.skilllevel = "Easy";
    values.numgames = 0;
    values.winnings = 0;
    return WriteUserRow(g,
                        {.procName = "Update Database",
                         .findBy = FindUserBy::Id,
                         .values = values,
                         .edited = {.name = true, .opponents = true}},
                        messenger);
}

bool DeleteUser(MGlobal& g, std::int32_t lUserID, Messenger& messenger)
{
    const std::string procName = "Delete User";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return false;

    ErrorTrap trap;
    trap.run([&] {
        Statement statement(*db, "DELETE * FROM user where userid = ?");
        statement.bind(1, std::int64_t{lUserID});
        statement.exec();
    });
    return !trap.reportIfFailed(procName, messenger);
}
