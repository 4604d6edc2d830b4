#pragma once
// What the player dialog and the user editor share about a user's names: the checks of what was
// typed, the question asked before an existing user is renamed, and the id of a new user.

#include <cstdint>
#include <optional>
#include <string>

#include "data/UserData.h"
#include "engine/MGlobal.h"
#include "engine/UiText.h"

class Messenger;

// The list's item number of "<New User>"; never a real user id.
inline constexpr std::int32_t kNewUserItem = kNewUserMarkerID;

// The box a failed check points the user at.
enum class UserField { Name, Player1, Player2, Player3, SkillLevel };

struct UserInputProblem {
    UiText message;
    UiText title;
    UserField field;
};

// Checks the trimmed names of `user` (and, with bCheckSkillLevel, its level) in the order the
// user is told about them: names holding a control character (a tab, a line end, NUL, ESC,
// DEL, a direction control...), then a name that looks like "<New User>" (or reads as the list's
// entry for a new user does in the player's language), then blank names, then
// names longer than 12 characters (as the user sees them: "ë" made of two code points or an
// emoji of four bytes is one; and no more than 96 code points in all, so that marks piled on a
// letter cannot make a name of thousands), then an unknown level. Only the first problem is
// returned.
std::optional<UserInputProblem> CheckUserInput(const UserRecord& user, bool bCheckSkillLevel);

// The question asked before an existing user gets a new name, and its box's title.
UiText RenameQuestion(const std::string& sOldName, const std::string& sNewName);
UiText RenameQuestionTitle();

// An id for a new user from the database's counter. 0 when none could be had: with gbDBError set
// the caller closes and recovery follows; otherwise the user has been told why (here, unless the
// data layer already explained it) and may try again.
std::int32_t NewUserID(MGlobal& g, Messenger& messenger);
