#include "users/UserInput.h"

#include <array>

#include <QChar>
#include <QList>
#include <QString>
#include <QTextBoundaryFinder>

#include "data/Messages.h"
#include "data/UserData.h"
#include "dialogs/DatabaseWait.h"
#include "engine/SkillLevel.h"
#include "users/UserWidgets.h"

namespace {

constexpr std::size_t kMaxNameLength = 12;
// What a name may hold in all, whatever it shows: twelve characters of up to eight code points
// each on average (the longest emoji sequences in use), never thousands of combining marks.
constexpr std::size_t kMaxNameCodePoints = 8 * kMaxNameLength;

// Characters as the user sees them: a letter with its accents, a flag or an emoji made of
// several code points each count once, whatever their UTF-8 encoding's length.
std::size_t CharacterCount(const std::string& text)
{
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, QString::fromStdString(text));
    std::size_t count = 0;
    while (boundaries.toNextBoundary() != -1)
        ++count;
    return count;
}

// The first `limit` characters of the text, with "..." when there were more.
std::string Shortened(const std::string& text, std::size_t limit)
{
    const QString whole = QString::fromStdString(text);
    QTextBoundaryFinder boundaries(QTextBoundaryFinder::Grapheme, whole);
    for (std::size_t count = 0; count < limit; ++count)
        if (boundaries.toNextBoundary() == -1)
            return text;
    const qsizetype end = boundaries.position();
    return end == whole.size() ? text : whole.left(end).toStdString() + "...";
}

// The characters that set the direction of the text after them: in a name they would reorder
// what is shown of it, and of whatever a message writes after it.
bool IsDirectionControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// Names are shown on one line, in the list, on the table and in messages: a tab, a line end, a
// NUL, an escape or a direction control would garble every one of those places, and none is
// ever part of a name.
bool HasControlCharacter(const std::string& text)
{
    for (const uint ucs4 : QString::fromStdString(text).toUcs4()) {
        const auto c = static_cast<char32_t>(ucs4);
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Other_Control || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph || IsDirectionControl(c))
            return true;
    }
    return false;
}

std::size_t CodePointCount(const std::string& text)
{
    return static_cast<std::size_t>(QString::fromStdString(text).toUcs4().size());
}

} // namespace

std::optional<UserInputProblem> CheckUserInput(const UserRecord& user, bool bCheckSkillLevel)
{
    const std::string& name = user.name;
    struct Check {
        bool failed;
        const char* message;
        UserField field;
    };
    const UiText invalidName("UserInput", QT_TRANSLATE_NOOP("UserInput", "Invalid name"));
    // Checked before anything else: the name is repeated in the next message.
    const std::array<Check, 4> controls{{
        {HasControlCharacter(name), QT_TRANSLATE_NOOP("UserInput", "User name cannot contain\r\ncontrol characters!"),
         UserField::Name},
        {HasControlCharacter(user.player1),
         QT_TRANSLATE_NOOP("UserInput", "1st Opponent name cannot\r\ncontain control characters!"), UserField::Player1},
        {HasControlCharacter(user.player2),
         QT_TRANSLATE_NOOP("UserInput", "2nd Opponent name cannot\r\ncontain control characters!"), UserField::Player2},
        {HasControlCharacter(user.player3),
         QT_TRANSLATE_NOOP("UserInput", "3rd Opponent name cannot\r\ncontain control characters!"), UserField::Player3},
    }};
    for (const Check& check : controls)
        if (check.failed)
            return UserInputProblem{UiText("UserInput", check.message), invalidName, check.field};

    // The list's entry for a new user, in whichever language, is no name either.
    if (!name.empty() && (name.back() == '>' || name.front() == '<' || QString::fromStdString(name) == NewUserText()))
        return UserInputProblem{
            //: %1 is the name as typed (its first 12 characters).
            UiText("UserInput", QT_TRANSLATE_NOOP("UserInput", "%1 is not a valid user name!"),
                   {Shortened(name, kMaxNameLength)}),
            UiText("UserInput", QT_TRANSLATE_NOOP("UserInput", "Invalid User Name")), UserField::Name};

    const auto tooLong = [](const std::string& text) {
        return CharacterCount(text) > kMaxNameLength || CodePointCount(text) > kMaxNameCodePoints;
    };
    const bool levelKnown = IsSkillLevelText(user.skilllevel);
    // The first failing check is the one reported.
    const std::array<Check, 9> checks{{
        {name.empty(), QT_TRANSLATE_NOOP("UserInput", "User name cannot be blank!"), UserField::Name},
        {user.player1.empty(), QT_TRANSLATE_NOOP("UserInput", "1st Opponent name cannot be blank!"), UserField::Player1},
        {user.player2.empty(), QT_TRANSLATE_NOOP("UserInput", "2nd Opponent name cannot be blank!"), UserField::Player2},
        {user.player3.empty(), QT_TRANSLATE_NOOP("UserInput", "3rd Opponent name cannot be blank!"), UserField::Player3},
        {tooLong(name), QT_TRANSLATE_NOOP("UserInput", "User name cannot be more\r\nthan 12 characters!"),
         UserField::Name},
        {tooLong(user.player1), QT_TRANSLATE_NOOP("UserInput", "1st Opponent name cannot be\r\nmore than 12 characters!"),
         UserField::Player1},
        {tooLong(user.player2), QT_TRANSLATE_NOOP("UserInput", "2nd Opponent name cannot be\r\nmore than 12 characters!"),
         UserField::Player2},
        {tooLong(user.player3), QT_TRANSLATE_NOOP("UserInput", "3rd Opponent name cannot be\r\nmore than 12 characters!"),
         UserField::Player3},
        //: The opponents' level (Easy, Medium, Hard or Expert) is not one the game knows.
        {bCheckSkillLevel && !levelKnown, QT_TRANSLATE_NOOP("UserInput", "Skilllevel is invalid!"),
         UserField::SkillLevel},
    }};
    for (const Check& check : checks) {
        if (check.failed) {
            const UiText title = check.field == UserField::SkillLevel
                                     ? UiText("UserInput", QT_TRANSLATE_NOOP("UserInput", "Invalid SkillLevel"))
                                     : invalidName;
            return UserInputProblem{UiText("UserInput", check.message), title, check.field};
        }
    }
    return std::nullopt;
}

UiText RenameQuestion(const std::string& sOldName, const std::string& sNewName)
{
    //: %1 is the user's name, %2 the name typed over it, %3 the user list's entry for a new user
    //: ("<New User>").
    return UiText("UserInput",
                  QT_TRANSLATE_NOOP("UserInput", "Do you wish to change the user\r\nname %1 -> %2?\r\n\r\n"
                                                 "Note: To add a NEW user select\r\n%3 from the user list."),
                  {sOldName, sNewName, NewUserText().toStdString()});
}

UiText RenameQuestionTitle() { return UiText("UserInput", QT_TRANSLATE_NOOP("UserInput", "User Name has changed...")); }

std::int32_t NewUserID(MGlobal& g, Messenger& messenger)
{
    CountingMessenger counted(messenger);
    const std::int32_t id = AwaitDatabase([&] { return GetNextUserID(g, counted); });
    if (g.gbDBError)
        return 0;
    if (id <= 0) {
        // Without an id of its own the new user would share one with the next.
        if (counted.shown == 0)
            messenger.MessageBox(UiText("UserInput", QT_TRANSLATE_NOOP("UserInput", "The new user cannot be added:\r\n"
                                                                                    "the database gave no user id!")),
                                 "GetNextUserID", MessageIcon::Exclamation);
        return 0;
    }
    return id;
}
