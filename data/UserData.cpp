#include "data/UserData.h"

#include "data/DatabaseAccess.h"
#include "data/ErrorTrap.h"
#include "data/Messages.h"
#include "data/Recordset.h"
#include "data/RecordsetSteps.h"
#include "data/Statement.h"
#include "data/Transaction.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace {

// A user's totals as the row holds them, before they meet the program's 16- and 32-bit fields.
struct StoredTotals {
    std::int64_t numgames = 0;
    std::int64_t winnings = 0;
};

StoredTotals ReadTotals(const Recordset& rs)
{
    return {rs.integer("numgames"), rs.integer("winnings")};
}

template <class Int>
std::string OutOfRangeLine(const char* column, std::int64_t value)
{
    if (value >= std::numeric_limits<Int>::min() && value <= std::numeric_limits<Int>::max())
        return {};
    return std::string("\r\n") + column + " " + std::to_string(value) + ", out of the range " +
           std::to_string(std::numeric_limits<Int>::min()) + " to " +
           std::to_string(std::numeric_limits<Int>::max());
}

// The numbers of a row that do not fit the program's fields, one line each; empty when all do.
// Such a row is refused with these lines rather than read or written as other numbers.
std::string OutOfRangeLines(std::int64_t userid, const StoredTotals& totals)
{
    return OutOfRangeLine<std::int32_t>("userid", userid) +
           OutOfRangeLine<std::int16_t>("numgames", totals.numgames) +
           OutOfRangeLine<std::int32_t>("winnings", totals.winnings);
}

// A row refused by a writer; the trap reports its text under the writer's name.
class RowRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void RefuseOutOfRange(const Recordset& rs, const std::string& sWhat)
{
    const std::string lines = OutOfRangeLines(rs.integer("userid"), ReadTotals(rs));
    if (!lines.empty())
        throw RowRefused(TrimBlanks(rs.text("name")) + ": " + sWhat + ",\r\nthe database holds" + lines);
}

// The columns of one user row; a column that cannot be read keeps the record's start value. The
// totals are read only by a caller that has made sure they fit.
UserRecord ReadUser(const Recordset& rs, ErrorTrap& trap, bool bWithTotals)
{
    UserRecord user;
    trap.run([&] { user.userid = NarrowField<std::int32_t>(rs.integer("userid")); });
    trap.run([&] { user.name = rs.text("name"); });
    trap.run([&] { user.player1 = rs.text("player1"); });
    trap.run([&] { user.player2 = rs.text("player2"); });
    trap.run([&] { user.player3 = rs.text("player3"); });
    trap.run([&] { user.skilllevel = rs.text("skilllevel"); });
    if (bWithTotals) {
        trap.run([&] { user.numgames = NarrowField<std::int16_t>(rs.integer("numgames")); });
        trap.run([&] { user.winnings = NarrowField<std::int32_t>(rs.integer("winnings")); });
    }
    return user;
}

// Every user. The player dialog takes the totals too (bWithTotals): a row whose numbers do not
// fit is left out, and the user is told which and why, in one box under the routine's name.
PlayerData ReadAllUsers(MGlobal& g, const std::string& sProcName, bool bWithTotals, Messenger& messenger)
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

    std::string refused;
    for (; !rs->eof(); rs->moveNext()) {
        std::string lines;
        if (bWithTotals)
            trap.run([&] { lines = OutOfRangeLines(rs->integer("userid"), ReadTotals(*rs)); });
        if (!lines.empty()) {
            refused += (refused.empty() ? "" : "\r\n\r\n") + TrimBlanks(rs->text("name")) +
                       " is left out of the list: the database holds" + lines;
            continue;
        }
        data.mUsers.push_back(ReadUser(*rs, trap, bWithTotals));
    }
    data.mbNoUsers = data.mUsers.empty();
    if (!refused.empty())
        messenger.MessageBox(refused, sProcName, MessageIcon::Exclamation);
    return data;
}

// How the row to be written is found: by its userid, or by the trimmed name with letters'
// case ignored.
enum class FindUserBy { Id, Name };

// One way of storing a user row: the player dialog's, the game's end's, the user editor's.
struct UserRowWrite {
    const char* procName;
    FindUserBy findBy;
    // The user whose row is written: its userid or its name finds the row.
    const UserRecord& user;
    // For a writer that reads the found row's totals: what the user is told did not happen when
    // they do not fit the program's fields (the row is then left as it is). Nothing for one that
    // never touches them.
    const char* refusal;
    // Fills a new row (the record set is adding it; its userid is set already when the row
    // was looked for by id) and returns its totals.
    std::function<UserTotals(Recordset&)> addRow;
    // Changes the row found (the record set is on it, not yet editing) and returns its totals
    // as they are afterwards; it is given them as they are before (zero without a refusal).
    std::function<UserTotals(Recordset&, UserTotals)> changeRow;
};

// Finds the row, adds it when there is none, and stores it, in one transaction that holds the
// write lock from the reading of the row to the commit: another copy of the game cannot change
// the row in between, so a writer that adds to what the row holds loses nothing. A failed open
// goes through OpenGameDatabase; any other failure is shown under the routine's name and leaves
// the row as it was. The row's totals after the write; nothing when it was not stored.
std::optional<UserTotals> WriteUserRow(MGlobal& g, const UserRowWrite& write, Messenger& messenger)
{
    auto db = OpenGameDatabase(g, write.procName, messenger);
    if (!db)
        return std::nullopt;

    const UserRecord& user = write.user;
    ErrorTrap trap;
    std::optional<Transaction> transaction;
    std::optional<Recordset> rs;
    trap.run([&] { transaction.emplace(*db, TransactionBehavior::Immediate); });
    if (transaction && write.findBy == FindUserBy::Id)
        OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE userid = ?", {std::int64_t{user.userid}},
                      RecordsetKind::Updatable);
    else if (transaction)
        // Names compare without regard to case, as the desktop engine compared text.
        OpenRecordset(trap, rs, *db, "SELECT * FROM user WHERE name = ? COLLATE NOCASE",
                      {TrimBlanks(user.name)}, RecordsetKind::Updatable);
    if (trap.reportIfFailed(write.procName, messenger))
        return std::nullopt;

    UserTotals totals;
    const bool stored = trap.run([&] {
        if (rs->bof() && rs->eof()) {
            rs->addNew();
            if (write.findBy == FindUserBy::Id)
                rs->setField("userid", std::int64_t{user.userid});
            totals = write.addRow(*rs);
        } else {
            UserTotals held;
            if (write.refusal) {
                RefuseOutOfRange(*rs, write.refusal);
                const StoredTotals row = ReadTotals(*rs);
                held = {static_cast<std::int16_t>(row.numgames), static_cast<std::int32_t>(row.winnings)};
            }
            totals = write.changeRow(*rs, held);
        }
        transaction->commit();
    });
    if (!stored) {
        trap.reportIfFailed(write.procName, messenger);
        return std::nullopt;
    }
    return totals;
}

void SetNames(Recordset& rs, const UserRecord& user, bool bWithName)
{
    if (bWithName)
        rs.setField("name", user.name);
    rs.setField("player1", user.player1);
    rs.setField("player2", user.player2);
    rs.setField("player3", user.player3);
}

void SetTotals(Recordset& rs, const UserTotals& totals)
{
    rs.setField("numgames", std::int64_t{totals.numgames});
    rs.setField("winnings", std::int64_t{totals.winnings});
}

// After a writer stored the row: gUser holds the row's totals and no reset is pending. False,
// with nothing changed, when the row was not stored.
bool TakeStoredTotals(MGlobal& g, const std::optional<UserTotals>& totals)
{
    if (!totals)
        return false;
    g.gUser.numgames = totals->numgames;
    g.gUser.winnings = totals->winnings;
    g.gbTotalsReset = false;
    return true;
}

} // namespace

UserTotals AddGameResult(const UserTotals& totals, std::int32_t lGameWinnings)
{
    UserTotals sum = totals;
    if (sum.numgames < std::numeric_limits<std::int16_t>::max())
        ++sum.numgames;
    sum.winnings = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{totals.winnings} + lGameWinnings,
                                 std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return sum;
}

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
        // A user under the marker's number would show as "<New User>" and could not be deleted.
        if (id == kNewUserMarkerID)
            ++id;
        rs->edit();
        rs->setField("nextuserid", std::int64_t{id} + 1);
        rs->update();
        transaction->commit();
    });
    // An id whose successor was not stored could be handed out again.
    if (!stored) {
        trap.reportIfFailed(procName, messenger);
        return 0;
    }
    return id;
}

PlayerData GetPlayerData(MGlobal& g, Messenger& messenger)
{
    return ReadAllUsers(g, "GetPlayerData", true, messenger);
}

PlayerData LoadUserList(MGlobal& g, Messenger& messenger)
{
    // The editor shows and changes names only: a row with totals beyond the program's fields
    // is listed, and its totals are never read or written here.
    return ReadAllUsers(g, "Load User List", false, messenger);
}

bool UpdateDatabase(MGlobal& g, Messenger& messenger)
{
    // The totals are the row's: another running copy may have added games since this one read
    // them. Only a new row starts from what this copy holds.
    const UserRecord& user = g.gUser;
    const std::optional<UserTotals> totals = WriteUserRow(
        g,
        {.procName = "UpdateDatabase",
         .findBy = FindUserBy::Id,
         .user = user,
         .refusal = "the user was not saved",
         .addRow =
             [&](Recordset& rs) {
                 const UserTotals start{user.numgames, user.winnings};
                 SetNames(rs, user, true);
                 rs.setField("skilllevel", user.skilllevel);
                 SetTotals(rs, start);
                 rs.update();
                 return start;
             },
         .changeRow =
             [&](Recordset& rs, UserTotals held) {
                 rs.edit();
                 SetNames(rs, user, true);
                 rs.setField("skilllevel", user.skilllevel);
                 rs.update();
                 return held;
             }},
        messenger);
    // The user was chosen afresh: the totals are the row's, and a reset not yet stored is gone.
    return TakeStoredTotals(g, totals);
}

bool SaveUserData(MGlobal& g, std::int32_t lGameWinnings, Messenger& messenger)
{
    // Two users may share a name: the id is what tells them apart. The name is only the way
    // to a user who never got an id; a row found by it keeps its name as stored, and a new one
    // takes the name as held, blanks included.
    const UserRecord& user = g.gUser;
    const bool reset = g.gbTotalsReset;
    const std::optional<UserTotals> totals = WriteUserRow(
        g,
        {.procName = "SaveUserData",
         .findBy = user.userid > 0 ? FindUserBy::Id : FindUserBy::Name,
         .user = user,
         .refusal = "this game was not added to the totals",
         .addRow =
             [&](Recordset& rs) {
                 // A row gone since the user was chosen starts again from what this copy holds.
                 const UserTotals sum =
                     AddGameResult(reset ? UserTotals{} : UserTotals{user.numgames, user.winnings}, lGameWinnings);
                 rs.setField("name", user.name);
                 SetNames(rs, user, false);
                 rs.setField("skilllevel", user.skilllevel);
                 SetTotals(rs, sum);
                 rs.update();
                 return sum;
             },
         .changeRow =
             [&](Recordset& rs, UserTotals held) {
                 if (reset) {
                     // The statistics window's reset: the row's totals go to zero, whatever
                     // other copies had added to them, and this game starts them again.
                     rs.edit();
                     SetTotals(rs, UserTotals{});
                     rs.update();
                     held = UserTotals{};
                 }
                 // The game is added to what the row holds, not to what this copy read when
                 // the user was chosen: another copy's games stay counted.
                 const UserTotals sum = AddGameResult(held, lGameWinnings);
                 rs.edit();
                 SetNames(rs, user, false);
                 rs.setField("skilllevel", user.skilllevel);
                 SetTotals(rs, sum);
                 rs.update();
                 return sum;
             }},
        messenger);
    return TakeStoredTotals(g, totals);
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
    return ReadUser(*rs, trap, false);
}

bool SaveEditedUser(MGlobal& g, const UserRecord& user, Messenger& messenger)
{
    // The editor changes names only; a new user starts with no games at the easy level.
    return WriteUserRow(g,
                        {.procName = "Update Database",
                         .findBy = FindUserBy::Id,
                         .user = user,
                         .refusal = nullptr,
                         .addRow =
                             [&](Recordset& rs) {
                                 SetNames(rs, user, true);
                                 rs.setField("skilllevel", std::string("Easy"));
                                 SetTotals(rs, UserTotals{});
                                 rs.update();
                                 return UserTotals{};
                             },
                         .changeRow =
                             [&](Recordset& rs, UserTotals held) {
                                 rs.edit();
                                 SetNames(rs, user, true);
                                 rs.update();
                                 return held;
                             }},
                        messenger)
        .has_value();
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
