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

// Every user, in the order the table gives them; mbNoUsers when none could be read.
struct PlayerData {
    std::vector<UserRecord> mUsers;
    bool mbNoUsers = true;
};

// The id for a new user; the stored counter moves on by one. Reading and advancing the counter
// is one transaction, so two running copies of the game never hand out the same id. 0 when no
// id could be had (empty `system` table, failed open, or the counter could not be advanced).
std::int32_t GetNextUserID(MGlobal& g, Messenger& messenger);

// The player dialog's user list (error title "GetPlayerData").
PlayerData GetPlayerData(MGlobal& g, Messenger& messenger);

// The three writers of a user row below return true when the row was stored whole.

// Writes gUser under its userid, adding the row when there is none (error title
// "UpdateDatabase").
bool UpdateDatabase(MGlobal& g, Messenger& messenger);

// Writes gUser's opponents and totals after a game: found by userid when gUser has one (> 0),
// otherwise by its trimmed name, and a found row keeps its name; a user not found gets a new
// row with gUser's name as held (error title "SaveUserData").
bool SaveUserData(MGlobal& g, Messenger& messenger);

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
