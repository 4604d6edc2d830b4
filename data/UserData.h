#pragma once
// Table `user` and the id counter in table `system`: what the player dialog, the game-over
// dialog and the user editor read and write. Every routine opens the database, works and
// closes it; a failed open goes through IsValidPath and raises gbDBError, a failed query shows
// its description under the routine's name, and later failures are not reported.

#include "engine/MGlobal.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class Messenger;

// A user's running totals, as the program holds them.
struct UserTotals {
    std::int16_t numgames = 0;
    std::int32_t winnings = 0;
};

// The totals with one more game and its winnings (the final money less the 200 every player
// starts with). A total at the end of its range stays there instead of wrapping round.
UserTotals AddGameResult(const UserTotals& totals, std::int32_t lGameWinnings);

// Every user, in the order the table gives them; mbNoUsers when none could be read.
struct PlayerData {
    std::vector<UserRecord> mUsers;
    bool mbNoUsers = true;
};

// The player dialog's item number of "<New User>": never a user's id.
inline constexpr std::int32_t kNewUserMarkerID = 9999;

// The id for a new user; the stored counter moves on by one. Reading and advancing the counter
// is one transaction, so two running copies of the game never hand out the same id. 0 when no
// id could be had (empty `system` table, failed open, or the counter could not be advanced: that
// failure is shown under "GetNextUserID").
std::int32_t GetNextUserID(MGlobal& g, Messenger& messenger);

// The player dialog's user list (error title "GetPlayerData"). A row holding a number that does
// not fit the program's fields (a hand-edited numgames of 99999999, say) is left out, and one
// box names each such row and its numbers: nothing is read as another number.
PlayerData GetPlayerData(MGlobal& g, Messenger& messenger);

// The three writers of a user row below return true when the row was stored whole. Each reads
// and writes the row in one transaction that holds the write lock, so that another running copy
// of the game cannot change it in between, and each shows any failure once under its title; a
// row that was not stored is left as it was. A found row whose totals do not fit the program's
// fields is left as it is, with a box saying so, by the two writers that read them.

// The player dialog's choice: writes gUser's name, opponents and skill level under its userid.
// The totals are the row's, which gUser then holds (and a pending reset of the statistics
// window is dropped: the user was chosen afresh); a user without a row gets one with gUser's
// totals (error title "UpdateDatabase").
bool UpdateDatabase(MGlobal& g, Messenger& messenger);

// The end of a game: adds one game and lGameWinnings to the totals the row holds (zeroing them
// first when the statistics window reset them, gbTotalsReset), and writes gUser's opponents and
// skill level; afterwards gUser holds the row's totals. The row is found by userid when gUser
// has one (> 0), otherwise by its trimmed name, and a found row keeps its name; a user not found
// gets a new row with gUser's name as held and its totals with the game (error title
// "SaveUserData"). When nothing was stored, gUser is as it was.
bool SaveUserData(MGlobal& g, std::int32_t lGameWinnings, Messenger& messenger);

// The user editor's routines.
// Its list of users (error title "Load User List").
PlayerData LoadUserList(MGlobal& g, Messenger& messenger);
// One user by id, nothing when there is no such row or it could not be read (error title
// "Load User Form").
std::optional<UserRecord> LoadUserForm(MGlobal& g, std::int32_t lUserID, Messenger& messenger);
// Saves the names of an edited user (userid, name, player1..player3); a user not yet in the
// table is added as "Easy" with no games. True when the row was stored (error title
// "Update Database").
bool SaveEditedUser(MGlobal& g, const UserRecord& user, Messenger& messenger);
// Deletes one user's row. True when the statement ran (error title "Delete User").
bool DeleteUser(MGlobal& g, std::int32_t lUserID, Messenger& messenger);
