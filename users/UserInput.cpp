#include "users/UserInput.h"

#include <array>

#include "data/Messages.h"
#include "data/UserData.h"

namespace {

constexpr std::size_t kMaxNameLength = 12;

// Characters, not the bytes of their UTF-8 encoding: continuation bytes are not counted.
std::size_t CharacterCount(const std::string& text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0u) != 0x80u ? 1 : 0;
    return count;
}

} // namespace

std::optional<UserInputProblem> CheckUserInput(const UserRecord& user, bool bCheckSkillLevel)
{
    const std::string& name = user.name;
    if (!name.empty() && (name.back() == '>' || name.front() == '<'))
        return UserInputProblem{name + " is not a valid user name!", "Invalid User Name", UserField::Name};

    const auto tooLong = [](const std::string& text) { return CharacterCount(text) > kMaxNameLength; };
    const bool levelKnown = user.skilllevel == "Easy" || user.skilllevel == "Medium" || user.skilllevel == "Hard";
    struct Check {
        bool failed;
        const char* message;
        UserField field;
    };
    // The first failing check is the one reported.
    const std::array<Check, 9> checks{{
        {name.empty(), "User name cannot be blank!", UserField::Name},
        {user.player1.empty(), "1st Opponent name cannot be blank!", UserField::Player1},
        {user.player2.empty(), "2nd Opponent name cannot be blank!", UserField::Player2},
        {user.player3.empty(), "3rd Opponent name cannot be blank!", UserField::Player3},
        {tooLong(name), "User name cannot be more\r\nthan 12 characters!", UserField::Name},
        {tooLong(user.player1), "1st Opponent name cannot be\r\nmore than 12 characters!", UserField::Player1},
        {tooLong(user.player2), "2nd Opponent name cannot be\r\nmore than 12 characters!", UserField::Player2},
        {tooLong(user.player3), "3rd Opponent name cannot be\r\nmore than 12 characters!", UserField::Player3},
        {bCheckSkillLevel && !levelKnown, "Skilllevel is invalid!", UserField::SkillLevel},
    }};
    for (const Check& check : checks) {
        if (check.failed) {
            const char* title = check.field == UserField::SkillLevel ? "Invalid SkillLevel" : "Invalid name";
            return UserInputProblem{check.message, title, check.field};
        }
    }
    return std::nullopt;
}

std::string RenameQuestion(const std::string& sOldName, const std::string& sNewName)
{
    return "Do you wish to change the user\r\nname " + sOldName + " -> " + sNewName +
           "?\r\n\r\nNote: To add a NEW user select\r\n<New User> from the user list.";
}

std::int32_t NewUserID(MGlobal& g, Messenger& messenger)
{
    CountingMessenger counted(messenger);
    const std::int32_t id = GetNextUserID(g, counted);
    if (g.gbDBError)
        return 0;
    if (id <= 0) {
        // Without an id of its own the new user would share one with the next.
        if (counted.shown == 0)
            messenger.MessageBox("The new user cannot be added:\r\nthe database gave no user id!", "GetNextUserID",
                                 MessageIcon::Exclamation);
        return 0;
    }
    return id;
}
