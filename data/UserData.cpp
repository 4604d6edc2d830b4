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

// Sets the game columns of the row being added or edited.
void SetGameColumns(Recordset& rs, const UserRecord& user, ErrorTrap& trap)
{
    trap.run([&] { rs.setField("player1", user.player1); });
    trap.run([&] { rs.setField("player2", user.player2); });
    trap.run([&] { rs.setField("player3", user.player3); });
    trap.run([&] { rs.setField("skilllevel", user.skilllevel); });
    trap.run([&] { rs.setField("numgames", std::int64_t{user.numgames}); });
    trap.run([&] { rs.setField("winnings", std::int64_t{user.winnings}); });
}

// The user's row, open for editing (or, when there is none, for adding it).
void OpenUserForUpdate(ErrorTrap& trap, std::optional<Recordset>& rs, Database& db, std::int32_t userid)
{
    OpenRecordset(trap, rs, db, "SELECT * FROM user where userid = ?", {std::int64_t{userid}},
                  RecordsetKind::Updatable);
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

void UpdateDatabase(MGlobal& g, Messenger& messenger)
{
    const std::string procName = "UpdateDatabase";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return;

    const UserRecord& user = g.gUser;
    ErrorTrap trap;
    std::optional<Recordset> rs;
    OpenUserForUpdate(trap, rs, *db, user.userid);
    if (trap.reportIfFailed(procName, messenger))
        return;

    if (rs->bof() && rs->eof()) {
        trap.run([&] { rs->addNew(); });
        trap.run([&] { rs->setField("userid", std::int64_t{user.userid}); });
    } else {
        trap.run([&] { rs->edit(); });
    }
    trap.run([&] { rs->setField("name", user.name); });
    SetGameColumns(*rs, user, trap);
    trap.run([&] { rs->update(); });
}

void SaveUserData(MGlobal& g, Messenger& messenger)
{
    const std::string procName = "SaveUserData";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return;

    const UserRecord& user = g.gUser;
    // Two users may share a name: the id is what tells them apart. The name is only the way
    // to a user who never got an id.
    const bool byId = user.userid > 0;
    ErrorTrap trap;
    std::optional<Recordset> rs;
    if (byId)
        OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE userid = ?",
                      {std::int64_t{user.userid}}, RecordsetKind::Updatable);
    else
        // Names compare without regard to case, as the desktop engine compared text.
        OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE name = ? COLLATE NOCASE",
                      {TrimBlanks(user.name)}, RecordsetKind::Updatable);
    if (trap.reportIfFailed(procName, messenger))
        return;

    if (rs->bof() && rs->eof()) {
        trap.run([&] { rs->addNew(); });
        // The new row keeps the name as held, blanks included.
        trap.run([&] { rs->setField("name", user.name); });
        if (byId)
            trap.run([&] { rs->setField("userid", std::int64_t{user.userid}); });
    } else {
        trap.run([&] { rs->edit(); });
    }
    SetGameColumns(*rs, user, trap);
    trap.run([&] { rs->update(); });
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
    const std::string procName = "Update Database";
    auto db = OpenGameDatabase(g, procName, messenger);
    if (!db)
        return false;

    ErrorTrap trap;
    std::optional<Recordset> rs;
    OpenUserForUpdate(trap, rs, *db, user.userid);
    if (trap.reportIfFailed(procName, messenger))
        return false;

    // The editor changes names only; a new user starts with no games at the easy level.
    if (rs->bof() && rs->eof()) {
        trap.run([&] {
            rs->addNew();
            rs->setField("userid", std::int64_t{user.userid});
            rs->setField("skilllevel", std::string("Easy"));
            rs->setField("numgames", std::int64_t{0});
            rs->setField("winnings", std::int64_t{0});
        });
    } else {
        trap.run([&] { rs->edit(); });
    }
    trap.run([&] { rs->setField("name", user.name); });
    trap.run([&] { rs->setField("player1", user.player1); });
    trap.run([&] { rs->setField("player2", user.player2); });
    trap.run([&] { rs->setField("player3", user.player3); });
    // Telling the user "saved" after a failed store would lie.
    return trap.run([&] { rs->update(); }) && !trap.failed();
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
