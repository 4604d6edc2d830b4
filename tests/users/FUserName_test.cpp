// The player dialog on a real database: the list, the defaults, the checks of a new name, the
// rename question, new users and their ids, leaving, and the database failures.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "data/DatabaseAccess.h"
#include "data/SimulatedFullDisk.h"
#include "tests/support/DatabaseFolder.h"
#include "tests/users/NameCases.h"
#include "tests/users/TestTranslation.h"
#include "translations/ShownText.h"
#include "users/FUserName.h"
#include "users/UserInput.h"

Q_DECLARE_METATYPE(UserNameResult)

namespace {

// Adds a user under the counter's next id, as the player dialog does; returns the id.
std::int32_t AddUser(DatabaseFolder& folder, const std::string& name, const std::string& player1 = "Bert",
                     const std::string& player2 = "Cleo", const std::string& player3 = "Dora",
                     const std::string& skill = "Easy", std::int16_t games = 0, std::int32_t winnings = 0)
{
    const auto id = static_cast<std::int32_t>(folder.nextUserID());
    folder.addUser(UserRecord{id, name, player1, player2, player3, skill, games, winnings});
    return id;
}

struct Controls {
    QComboBox* cboUser = nullptr;
    QLineEdit* txtPlayer[4] = {};
    QComboBox* cboSkillLevel = nullptr;
    QPushButton* cmdUserName[2] = {};
};

Controls Find(QWidget& window)
{
    Controls c;
    c.cboUser = window.findChild<QComboBox*>(QStringLiteral("cboUser"));
    for (int i = 1; i <= 3; ++i)
        c.txtPlayer[i] = window.findChild<QLineEdit*>(QStringLiteral("txtPlayer%1").arg(i));
    c.cboSkillLevel = window.findChild<QComboBox*>(QStringLiteral("cboSkillLevel"));
    for (int i = 0; i < 2; ++i)
        c.cmdUserName[i] = window.findChild<QPushButton*>(QStringLiteral("cmdUserName%1").arg(i));
    return c;
}

// What the window shows.
struct Seen {
    bool opened = false;
    QString title;
    QStringList items;
    QList<int> itemNumbers;
    QString user;
    QStringList opponents;
    QStringList levels;
    QString level;
    QString focus;
    QString secondButton;
};

Seen Look(QWidget& window, const Controls& c)
{
    Seen seen;
    seen.opened = true;
    seen.title = window.windowTitle();
    for (int i = 0; i < c.cboUser->count(); ++i) {
        seen.items << c.cboUser->itemText(i);
        seen.itemNumbers << c.cboUser->itemData(i).toInt();
    }
    seen.user = c.cboUser->currentText();
    for (int i = 1; i <= 3; ++i)
        seen.opponents << c.txtPlayer[i]->text();
    for (int i = 0; i < c.cboSkillLevel->count(); ++i)
        seen.levels << c.cboSkillLevel->itemText(i);
    seen.level = c.cboSkillLevel->currentText();
    seen.focus = window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString();
    seen.secondButton = c.cmdUserName[1]->text();
    return seen;
}

using Step = std::function<void(QWidget&, Controls&)>;

// Shows the dialog and runs step once it is open. A step that leaves the window open has it
// closed with the second button, so that a failing step ends its test.
UserNameResult Run(DatabaseFolder& folder, Step step, const std::string& caption = "E&xit")
{
    WhenModal([step](QWidget* window) {
        if (window == nullptr)
            return;
        Controls c = Find(*window);
        step(*window, c);
        if (window->isVisible())
            c.cmdUserName[1]->click();
    });
    const UserNameResult result = ShowUserName(folder.g, folder.messenger, caption, nullptr);
    // A window that never opened leaves the step waiting: it must not meet the next test's.
    QCoreApplication::processEvents();
    return result;
}

const QStringList kDefaultOpponents{"Player 1", "Player 2", "Player 3"};

} // namespace

class FUserNameTest : public QObject {
    Q_OBJECT

private slots:
    void emptyTableOffersOnlyNewUser();
    void listSortedAndFoundByItemNumber_data();
    void listSortedAndFoundByItemNumber();
    void choosingFromTheList();
    void invalidInput_data();
    void invalidInput();
    void acceptedNames_data();
    void acceptedNames();
    void anyTextInEveryBox_data();
    void anyTextInEveryBox();
    void newUserGetsTheNextID();
    void enterAcceptsTheTypedName();
    void renameQuestion_data();
    void renameQuestion();
    void enterOnAnotherUsersNameAsksToo();
    void existingUserKeepsTotalsAndLevel_data();
    void existingUserKeepsTotalsAndLevel();
    void chosenLevelIsStoredAndPlayed_data();
    void chosenLevelIsStoredAndPlayed();
    void skillLevelCheck_data();
    void skillLevelCheck();
    void leavingWritesNothing_data();
    void leavingWritesNothing();
    void leavingTheListReloadsTheOpponents();
    void databaseGoneAtAcceptance_data();
    void databaseGoneAtAcceptance();
    void emptyCounterKeepsTheWindowOpen();
    void choiceNotStoredKeepsTheWindowOpen_data();
    void choiceNotStoredKeepsTheWindowOpen();
    void unusableDatabaseAtLoad_data();
    void unusableDatabaseAtLoad();
    void inAnotherLanguage();
    void newUserEntryIsNoNameInAnyLanguage();
};

void FUserNameTest::emptyTableOffersOnlyNewUser()
{
    DatabaseFolder folder;
    Seen seen;
    const UserNameResult result = Run(
        folder, [&](QWidget& window, Controls& c) { seen = Look(window, c); }, "&Exit");

    QCOMPARE(result, UserNameResult::Left);
    QVERIFY(seen.opened);
    QCOMPARE(seen.title, QStringLiteral("MOX BIL! Sevens"));
    QCOMPARE(seen.items, QStringList{"<New User>"});
    QCOMPARE(seen.itemNumbers, QList<int>{9999});
    QCOMPARE(seen.user, QStringLiteral("<New User>"));
    QCOMPARE(seen.opponents, kDefaultOpponents);
    QCOMPARE(seen.levels, (QStringList{"Easy", "Medium", "Hard", "Expert"}));
    QCOMPARE(seen.level, QStringLiteral("Easy"));
    QCOMPARE(seen.focus, QStringLiteral("cboUser"));
    QCOMPARE(seen.secondButton, QStringLiteral("&Exit"));
    QVERIFY(folder.messenger.messages.empty());
    QVERIFY(folder.users().empty());
    QCOMPARE(folder.nextUserID(), std::int64_t(1));
}

void FUserNameTest::listSortedAndFoundByItemNumber_data()
{
    QTest::addColumn<int>("remembered");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QStringList>("opponents");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("level");

    QTest::newRow("remembered user") << 2 << "Bob" << QStringList{"Lefty", "Topper", "Righty"}
                                     << "txtPlayer1" << "Hard";
    QTest::newRow("remembered user no longer there") << 7 << "<New User>" << kDefaultOpponents << "cboUser"
                                                     << "Easy";
    QTest::newRow("no remembered user") << 0 << "<New User>" << kDefaultOpponents << "cboUser" << "Easy";
}

void FUserNameTest::listSortedAndFoundByItemNumber()
{
    QFETCH(int, remembered);
    QFETCH(QString, user);
    QFETCH(QStringList, opponents);
    QFETCH(QString, focus);
    QFETCH(QString, level);

    DatabaseFolder folder;
    AddUser(folder, "zoe");
    // Names are stored as typed in the editor; the list and the boxes show them trimmed.
    AddUser(folder, " Bob ", " Lefty ", "Topper", "Righty  ", "Hard", 12, 340);
    AddUser(folder, "alice");
    folder.g.glUserID = remembered;
    Seen seen;
    Run(folder, [&](QWidget& window, Controls& c) { seen = Look(window, c); });

    QCOMPARE(seen.items, (QStringList{"<New User>", "alice", "Bob", "zoe"}));
    QCOMPARE(seen.itemNumbers, (QList<int>{9999, 3, 2, 1}));
    QCOMPARE(seen.user, user);
    QCOMPARE(seen.opponents, opponents);
    QCOMPARE(seen.level, level);
    QCOMPARE(seen.focus, focus);
}

void FUserNameTest::choosingFromTheList()
{
    DatabaseFolder folder;
    const std::int32_t alice = AddUser(folder, "Alice", "Bert", "Cleo", "Dora");
    AddUser(folder, "Bob", "Lefty", "Topper", "Righty");
    folder.g.glUserID = alice;
    Seen bob, newUser;
    Run(folder, [&](QWidget& window, Controls& c) {
        // The list reads "<New User>", "Alice", "Bob".
        QTest::keyClick(c.cboUser, Qt::Key_Down);
        bob = Look(window, c);
        QTest::keyClick(c.cboUser, Qt::Key_Up);
        QTest::keyClick(c.cboUser, Qt::Key_Up);
        newUser = Look(window, c);
    });

    QCOMPARE(bob.user, QStringLiteral("Bob"));
    QCOMPARE(bob.opponents, (QStringList{"Lefty", "Topper", "Righty"}));
    QCOMPARE(bob.focus, QStringLiteral("txtPlayer1"));
    QCOMPARE(newUser.user, QStringLiteral("<New User>"));
    QCOMPARE(newUser.opponents, kDefaultOpponents);
    QCOMPARE(newUser.focus, QStringLiteral("cboUser"));
}

void FUserNameTest::invalidInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("opponents");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("focus");

    const QStringList fine{"Bert", "Cleo", "Dora"};
    const QString thirteen = QStringLiteral("Abcdefghijklm");
    QTest::newRow("<New User> accepted as it stands")
        << "<New User>" << fine << "<New User> is not a valid user name!"
        << "Invalid User Name"
        << "cboUser";
    QTest::newRow("ends with >") << "Bob>" << fine << "Bob> is not a valid user name!"
                                 << "Invalid User Name"
                                 << "cboUser";
    QTest::newRow("blank name") << "   " << fine << "User name cannot be blank!"
                                << "Invalid name"
                                << "cboUser";
    QTest::newRow("blank name before a blank opponent")
        << "" << QStringList{"", "Cleo", "Dora"} << "User name cannot be blank!"
        << "Invalid name"
        << "cboUser";
    QTest::newRow("blank 2nd opponent")
        << "Alice" << QStringList{"Bert", "  ", "Dora"} << "2nd Opponent name cannot be blank!"
        << "Invalid name"
        << "txtPlayer2";
    QTest::newRow("blank opponent before a long name")
        << thirteen << QStringList{"Bert", "Cleo", ""} << "3rd Opponent name cannot be blank!"
        << "Invalid name"
        << "txtPlayer3";
    QTest::newRow("13 characters") << thirteen << fine << "User name cannot be more\r\nthan 12 characters!"
                                   << "Invalid name"
                                   << "cboUser";
    QTest::newRow("13 characters between blanks")
        << "  " + thirteen + " " << fine << "User name cannot be more\r\nthan 12 characters!"
        << "Invalid name"
        << "cboUser";
    QTest::newRow("13-character 1st opponent") << "Alice" << QStringList{thirteen, "Cleo", "Dora"}
                                               << "1st Opponent name cannot be\r\nmore than 12 characters!"
                                               << "Invalid name"
                                               << "txtPlayer1";
    QTest::newRow("13-character 3rd opponent") << "Alice" << QStringList{"Bert", "Cleo", thirteen}
                                               << "3rd Opponent name cannot be\r\nmore than 12 characters!"
                                               << "Invalid name"
                                               << "txtPlayer3";
    // The message repeats the name: a long one is cut short, one with a control character is
    // refused for that first.
    QTest::newRow("10,000 characters after <") << "<" + QString(9999, QLatin1Char('x')) << fine
                                               << "<xxxxxxxxxxx... is not a valid user name!"
                                               << "Invalid User Name"
                                               << "cboUser";
    QTest::newRow("control character between < and >")
        << "<Bob\tJr>" << fine << "User name cannot contain\r\ncontrol characters!"
        << "Invalid name"
        << "cboUser";
    QTest::newRow("control character before a blank name")
        << "" << QStringList{"Bert", "Cleo", "Do\nra"} << "3rd Opponent name cannot\r\ncontain control characters!"
        << "Invalid name"
        << "txtPlayer3";
}

void FUserNameTest::invalidInput()
{
    QFETCH(QString, name);
    QFETCH(QStringList, opponents);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(QString, focus);

    DatabaseFolder folder;
    bool stayedOpen = false;
    QString focusAfter;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.cboUser->setEditText(name);
        for (int i = 1; i <= 3; ++i)
            c.txtPlayer[i]->setText(opponents[i - 1]);
        c.cmdUserName[0]->click();
        stayedOpen = window.isVisible();
        focusAfter = window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString();
    });

    QVERIFY(stayedOpen);
    QCOMPARE(result, UserNameResult::Left);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    const RecordedMessage& shown = folder.messenger.messages[0];
    QCOMPARE(QString::fromStdString(shown.text), message);
    QCOMPARE(QString::fromStdString(shown.title), title);
    QCOMPARE(shown.icon, MessageIcon::Exclamation);
    QCOMPARE(focusAfter, focus);
}

void FUserNameTest::acceptedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("12 characters") << "Abcdefghijkl"
                                   << "Abcdefghijkl";
    QTest::newRow("12 characters between blanks") << "   Abcdefghijkl  "
                                                  << "Abcdefghijkl";
    QTest::newRow("quotes") << "O'Brien"
                            << "O'Brien";
}

void FUserNameTest::acceptedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    DatabaseFolder folder;
    AddUser(folder, "Zed");
    const UserNameResult result = Run(folder, [&](QWidget&, Controls& c) {
        c.cboUser->setEditText(typed);
        c.txtPlayer[2]->setText(QStringLiteral("  Topper "));
        c.cmdUserName[0]->click();
    });

    QCOMPARE(result, UserNameResult::Accepted);
    QCOMPARE(QString::fromStdString(folder.g.gUser.name), stored);
    QCOMPARE(folder.g.gUser.player2, std::string("Topper"));
    QCOMPARE(folder.g.glUserID, 2);
    QCOMPARE(folder.g.gUser.userid, 2);

    // The next showing finds the user by id and selects the stored name.
    Seen seen;
    Run(folder, [&](QWidget& window, Controls& c) { seen = Look(window, c); });
    QCOMPARE(seen.user, stored);
    QCOMPARE(seen.opponents, (QStringList{"Player 1", "Topper", "Player 3"}));
    QVERIFY(folder.messenger.messages.empty());
}

void FUserNameTest::anyTextInEveryBox_data()
{
    name_cases::AddRows();
}

// Whatever is typed or pasted into a box, a new user is stored and shown again exactly as typed,
// or the window stays open with one message about that box, which gets the focus.
void FUserNameTest::anyTextInEveryBox()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    DatabaseFolder folder;
    const QStringList texts = name_cases::Texts(box, typed);
    bool stayedOpen = false;
    QString focusAfter;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.cboUser->setEditText(texts[0]);
        for (int i = 1; i <= 3; ++i)
            c.txtPlayer[i]->setText(texts[i]);
        c.cmdUserName[0]->click();
        stayedOpen = window.isVisible();
        focusAfter = window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString();
    });

    if (!message.isEmpty()) {
        QVERIFY(stayedOpen);
        QCOMPARE(result, UserNameResult::Left);
        QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(folder.messenger.messages[0].text), message);
        QCOMPARE(folder.messenger.messages[0].title, std::string("Invalid name"));
        const QString boxes[] = {"cboUser", "txtPlayer1", "txtPlayer2", "txtPlayer3"};
        QCOMPARE(focusAfter, boxes[box]);
        QVERIFY(folder.users().empty());
        return;
    }

    QCOMPARE(result, UserNameResult::Accepted);
    QVERIFY(folder.messenger.messages.empty());
    const std::vector<UserRecord> stored = folder.users();
    QCOMPARE(stored.size(), std::size_t(1));
    const UserRecord& row = stored[0];
    QCOMPARE(name_cases::StoredNames(row), texts);
    Seen seen;
    Run(folder, [&](QWidget& window, Controls& c) { seen = Look(window, c); });
    QCOMPARE(QStringList{seen.user} + seen.opponents, texts);
    QCOMPARE(seen.items.size(), 2);
    QVERIFY(seen.items.contains(texts[0]));
}

void FUserNameTest::newUserGetsTheNextID()
{
    DatabaseFolder folder;
    AddUser(folder, "Alice");
    AddUser(folder, "Bob");
    const UserNameResult result = Run(folder, [&](QWidget&, Controls& c) {
        // Typed over the selected "<New User>", as a person does.
        QTest::keyClicks(c.cboUser, QStringLiteral("Carol"));
        c.txtPlayer[1]->setText(QStringLiteral("Xena"));
        c.cmdUserName[0]->click();
    });

    QCOMPARE(result, UserNameResult::Accepted);
    QCOMPARE(folder.g.glUserID, 3);
    const UserRecord expected{3, "Carol", "Xena", "Player 2", "Player 3", "Easy", 0, 0};
    const UserRecord& user = folder.g.gUser;
    QCOMPARE(user.userid, expected.userid);
    QCOMPARE(user.name, expected.name);
    QCOMPARE(user.player1, expected.player1);
    QCOMPARE(user.player2, expected.player2);
    QCOMPARE(user.skilllevel, expected.skilllevel);
    QCOMPARE(user.numgames, expected.numgames);
    QCOMPARE(user.winnings, expected.winnings);

    const std::vector<UserRecord> stored = folder.users();
    QCOMPARE(stored.size(), std::size_t(3));
    QCOMPARE(stored[2].userid, 3);
    QCOMPARE(stored[2].name, std::string("Carol"));
    QCOMPARE(stored[2].player1, std::string("Xena"));
    QCOMPARE(stored[2].player3, std::string("Player 3"));
    QCOMPARE(stored[2].skilllevel, std::string("Easy"));
    QCOMPARE(folder.nextUserID(), std::int64_t(4));
}

void FUserNameTest::enterAcceptsTheTypedName()
{
    DatabaseFolder folder;
    int itemsAfterEnter = -1;
    const UserNameResult result = Run(folder, [&](QWidget&, Controls& c) {
        QTest::keyClicks(c.cboUser, QStringLiteral("Carol"));
        QTest::keyClick(c.cboUser, Qt::Key_Return);
        // The typed name is accepted, not added to the list.
        itemsAfterEnter = c.cboUser->count();
    });

    QCOMPARE(result, UserNameResult::Accepted);
    QCOMPARE(folder.g.gUser.name, std::string("Carol"));
    QCOMPARE(itemsAfterEnter, 1);
}

void FUserNameTest::renameQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the old name") << false;
    QTest::newRow("Yes renames") << true;
}

void FUserNameTest::renameQuestion()
{
    QFETCH(bool, yes);

    DatabaseFolder folder;
    const std::int32_t alice = AddUser(folder, "Alice", "Bert", "Cleo", "Dora", "Easy", 7, 90);
    folder.g.glUserID = alice;
    Question question;
    bool stayedOpen = false;
    QString nameAfter;
    QString focusAfter;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.cboUser->setEditText(QStringLiteral("Alicia"));
        AnswerNextBox(question, yes ? QMessageBox::Yes : QMessageBox::No);
        c.cmdUserName[0]->click();
        stayedOpen = window.isVisible();
        nameAfter = c.cboUser->currentText();
        focusAfter = window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString();
    });

    QVERIFY(question.asked);
    QCOMPARE(question.text, QStringLiteral("Do you wish to change the user\nname Alice -> Alicia?\n\n"
                                           "Note: To add a NEW user select\n<New User> from the user list."));
    QCOMPARE(question.title, QStringLiteral("User Name has changed..."));
    QVERIFY(question.questionIcon);

    const std::vector<UserRecord> stored = folder.users();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].userid, alice);
    if (yes) {
        QCOMPARE(result, UserNameResult::Accepted);
        QVERIFY(!stayedOpen);
        QCOMPARE(folder.g.gUser.userid, alice);
        QCOMPARE(folder.g.gUser.name, std::string("Alicia"));
        QCOMPARE(stored[0].name, std::string("Alicia"));
        QCOMPARE(stored[0].numgames, std::int16_t(7));
        QCOMPARE(stored[0].winnings, 90);
    } else {
        QVERIFY(stayedOpen);
        QCOMPARE(nameAfter, QStringLiteral("Alice"));
        QCOMPARE(focusAfter, QStringLiteral("txtPlayer1"));
        QCOMPARE(result, UserNameResult::Left);
        QCOMPARE(stored[0].name, std::string("Alice"));
    }
    // A rename is no new user: the counter did not move.
    QCOMPARE(folder.nextUserID(), std::int64_t(2));
}

// Enter on the exact name of another user, typed over the current one, is OK like any other
// rename: the question comes, and No keeps the current user. The list must not take the typed
// text as a choice of that other user.
void FUserNameTest::enterOnAnotherUsersNameAsksToo()
{
    DatabaseFolder folder;
    const std::int32_t alice = AddUser(folder, "Alice");
    AddUser(folder, "Bob");
    folder.g.glUserID = alice;
    Question question;
    bool stayedOpen = false;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.cboUser->setEditText(QStringLiteral("Bob"));
        AnswerNextBox(question, QMessageBox::No);
        QTest::keyClick(c.cboUser->lineEdit(), Qt::Key_Return);
        stayedOpen = window.isVisible();
    });

    QVERIFY(question.asked);
    QVERIFY(question.text.contains(QStringLiteral("name Alice -> Bob?")));
    QVERIFY(stayedOpen);
    QCOMPARE(result, UserNameResult::Left);
    QCOMPARE(folder.g.glUserID, alice);
}

void FUserNameTest::existingUserKeepsTotalsAndLevel_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("giSkillLevel");

    QTest::newRow("Easy") << "Easy" << "Easy" << 0;
    QTest::newRow("Medium") << "Medium" << "Medium" << 1;
    QTest::newRow("Hard") << "Hard" << "Hard" << 2;
    QTest::newRow("Expert") << "Expert" << "Expert" << 3;
    // Rows the dialog did not write still open; they play, and are saved as, the easy level.
    QTest::newRow("unknown text") << "Wizard" << "Easy" << 0;
    QTest::newRow("blank") << "" << "Easy" << 0;
    QTest::newRow("other case") << "hard" << "Easy" << 0;
}

void FUserNameTest::existingUserKeepsTotalsAndLevel()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(int, giSkillLevel);

    DatabaseFolder folder;
    const std::int32_t bob = AddUser(folder, "Bob", "Lefty", "Topper", "Righty", stored.toStdString(), 12, -340);
    folder.g.glUserID = bob;
    folder.g.giSkillLevel = 2;
    Question question;
    QString level;
    const UserNameResult result = Run(folder, [&](QWidget&, Controls& c) {
        AnswerNextBox(question, QMessageBox::No);
        level = c.cboSkillLevel->currentText();
        c.txtPlayer[3]->setText(QStringLiteral("Rita"));
        c.cmdUserName[0]->click();
    });

    QCOMPARE(result, UserNameResult::Accepted);
    QVERIFY(!question.asked);
    QCOMPARE(level, shown);
    QCOMPARE(int(folder.g.giSkillLevel), giSkillLevel);
    QCOMPARE(folder.g.gUser.player3, std::string("Rita"));
    QCOMPARE(QString::fromStdString(folder.g.gUser.skilllevel), shown);
    QCOMPARE(folder.g.gUser.numgames, std::int16_t(12));
    QCOMPARE(folder.g.gUser.winnings, -340);
    const std::vector<UserRecord> rows = folder.users();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].player3, std::string("Rita"));
    QCOMPARE(QString::fromStdString(rows[0].skilllevel), shown);
    QCOMPARE(rows[0].winnings, -340);
}

void FUserNameTest::chosenLevelIsStoredAndPlayed_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("giSkillLevel");

    for (const auto& [user, chosen, level] : {std::tuple{"Bob", "Easy", 0}, {"Bob", "Medium", 1},
                                              {"Bob", "Expert", 3}, {"Carol", "Hard", 2}, {"Carol", "Expert", 3}})
        QTest::addRow("%s chooses %s", user, chosen) << user << chosen << level;
}

// Bob is in the list at the medium level; Carol is a new user.
void FUserNameTest::chosenLevelIsStoredAndPlayed()
{
    QFETCH(QString, user);
    QFETCH(QString, chosen);
    QFETCH(int, giSkillLevel);

    DatabaseFolder folder;
    const std::int32_t bob = AddUser(folder, "Bob", "Lefty", "Topper", "Righty", "Medium");
    folder.g.glUserID = user == QStringLiteral("Bob") ? bob : 0;
    const UserNameResult result = Run(folder, [&](QWidget&, Controls& c) {
        if (user != QStringLiteral("Bob"))
            QTest::keyClicks(c.cboUser, user);
        // Chosen with the keys, as a person does in a closed list.
        c.cboSkillLevel->setFocus();
        QTest::keyClick(c.cboSkillLevel, Qt::Key_Home);
        for (int step = c.cboSkillLevel->findText(chosen); step > 0; --step)
            QTest::keyClick(c.cboSkillLevel, Qt::Key_Down);
        c.cmdUserName[0]->click();
    });

    QCOMPARE(result, UserNameResult::Accepted);
    QCOMPARE(int(folder.g.giSkillLevel), giSkillLevel);
    QCOMPARE(QString::fromStdString(folder.g.gUser.skilllevel), chosen);
    const std::vector<UserRecord> rows = folder.users();
    QCOMPARE(QString::fromStdString(rows.back().name), user);
    QCOMPARE(QString::fromStdString(rows.back().skilllevel), chosen);

    // The next showing offers the user's level again.
    folder.g.glUserID = rows.back().userid;
    QString shown;
    Run(folder, [&](QWidget&, Controls& c) { shown = c.cboSkillLevel->currentText(); });
    QCOMPARE(shown, chosen);
}

void FUserNameTest::skillLevelCheck_data()
{
    QTest::addColumn<QString>("level");
    QTest::addColumn<bool>("valid");

    for (const char* level : {"Easy", "Medium", "Hard", "Expert"})
        QTest::newRow(level) << level << true;
    for (const char* level : {"", "expert", "Expert ", "Master", "4"})
        QTest::addRow("'%s'", level) << level << false;
}

void FUserNameTest::skillLevelCheck()
{
    QFETCH(QString, level);
    QFETCH(bool, valid);

    UserRecord user{1, "Ann", "Bert", "Cleo", "Dora", level.toStdString(), 0, 0};
    const std::optional<UserInputProblem> problem = CheckUserInput(user, true);
    QCOMPARE(!problem.has_value(), valid);
    if (!valid) {
        QCOMPARE(problem->message.English(), std::string("Skilllevel is invalid!"));
        QCOMPARE(problem->title.English(), std::string("Invalid SkillLevel"));
        QVERIFY(problem->field == UserField::SkillLevel);
    }
    // The user editor does not look at the level; a name problem is reported before it.
    QVERIFY(!CheckUserInput(user, false).has_value());
    user.player2.clear();
    QCOMPARE(CheckUserInput(user, true)->message.English(), std::string("2nd Opponent name cannot be blank!"));
}

void FUserNameTest::leavingWritesNothing_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("second button") << "button";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("close box") << "close";
}

void FUserNameTest::leavingWritesNothing()
{
    QFETCH(QString, how);

    DatabaseFolder folder;
    const std::int32_t alice = AddUser(folder, "Alice");
    folder.g.glUserID = alice;
    folder.g.gUser = UserRecord{alice, "Alice", "Bert", "Cleo", "Dora", "Easy", 0, 0};
    QString caption;
    const UserNameResult result = Run(
        folder,
        [&](QWidget& window, Controls& c) {
            caption = c.cmdUserName[1]->text();
            c.cboUser->setEditText(QStringLiteral("Carol"));
            c.txtPlayer[1]->setText(QStringLiteral("Xena"));
            if (how == "button")
                c.cmdUserName[1]->click();
            else if (how == "escape")
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.close();
        },
        "&Cancel");

    QCOMPARE(result, UserNameResult::Left);
    QCOMPARE(caption, QStringLiteral("&Cancel"));
    QCOMPARE(folder.g.glUserID, alice);
    QCOMPARE(folder.g.gUser.name, std::string("Alice"));
    QCOMPARE(folder.g.gUser.player1, std::string("Bert"));
    const std::vector<UserRecord> stored = folder.users();
    QCOMPARE(stored.size(), std::size_t(1));
    QCOMPARE(stored[0].name, std::string("Alice"));
    QCOMPARE(stored[0].player1, std::string("Bert"));
    QCOMPARE(folder.nextUserID(), std::int64_t(2));
}

// Leaving the list puts the selected user's stored opponents back; entering a box selects its text.
void FUserNameTest::leavingTheListReloadsTheOpponents()
{
    DatabaseFolder folder;
    folder.g.glUserID = AddUser(folder, "Alice", "Bert", "Cleo", "Dora");
    bool active = false;
    QString edited, reloaded, selected;
    Run(folder, [&](QWidget& window, Controls& c) {
        active = QTest::qWaitForWindowActive(&window);
        c.txtPlayer[2]->setText(QStringLiteral("Zed"));
        c.cboUser->setFocus(Qt::MouseFocusReason);
        edited = c.txtPlayer[2]->text();
        c.txtPlayer[3]->setFocus(Qt::MouseFocusReason);
        reloaded = c.txtPlayer[2]->text();
        selected = c.txtPlayer[3]->selectedText();
    });

    QVERIFY(active);
    QCOMPARE(edited, QStringLiteral("Zed"));
    QCOMPARE(reloaded, QStringLiteral("Cleo"));
    QCOMPARE(selected, QStringLiteral("Dora"));
}

// The database goes while the window is open. A new user gets no id: the window closes without
// an answer. An existing user is accepted, but the row could not be written, so nothing takes the
// choice (the settings written next must not name what was not stored). Either way the main
// window sees gbDBError and recovers.
void FUserNameTest::databaseGoneAtAcceptance_data()
{
    QTest::addColumn<bool>("newUser");
    QTest::newRow("new user") << true;
    QTest::newRow("existing user") << false;
}

void FUserNameTest::databaseGoneAtAcceptance()
{
    QFETCH(bool, newUser);

    DatabaseFolder folder;
    const std::int32_t alice = AddUser(folder, "Alice");
    folder.g.glUserID = newUser ? 0 : alice;
    folder.g.gUser.name = "Someone";
    const UserNameResult result = Run(folder, [&](QWidget&, Controls& c) {
        folder.removeFile();
        if (newUser)
            c.cboUser->setEditText(QStringLiteral("Carol"));
        c.cmdUserName[0]->click();
    });

    QVERIFY(folder.g.gbDBError);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].title, std::string("Fatal Error"));
    if (newUser) {
        QCOMPARE(result, UserNameResult::DatabaseFailure);
        QCOMPARE(folder.g.glUserID, 0);
        QCOMPARE(folder.g.gUser.name, std::string("Someone"));
    } else {
        QCOMPARE(result, UserNameResult::Accepted);
        QCOMPARE(folder.g.glUserID, alice);
        QCOMPARE(folder.g.gUser.name, std::string("Someone"));
    }
}

// On a full disk the renamed opponent is not stored: the window says so and stays open, and the
// table keeps the old name (gUser as it was); once the disk has room, OK stores it.
void FUserNameTest::choiceNotStoredKeepsTheWindowOpen_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("message");
    QTest::newRow("full disk") << "full disk" << "database or disk is full";
    // Another program in the middle of a write for longer than the database waits.
    QTest::newRow("another program's write lock") << "lock" << "database is locked";
}

void FUserNameTest::choiceNotStoredKeepsTheWindowOpen()
{
    QFETCH(QString, obstacle);
    QFETCH(QString, message);
    DatabaseFolder folder;
    const std::int32_t alice = AddUser(folder, "Alice");
    folder.g.glUserID = alice;
    folder.g.gUser = UserRecord{alice, "Alice", "Bert", "Cleo", "Dora", "Easy", 0, 0};
    bool stayedOpen = false;
    std::string playerWhileOpen;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.txtPlayer[1]->setText(QStringLiteral("Xena"));
        if (obstacle == "lock") {
            SetDatabaseBusyTimeout(std::chrono::milliseconds(200));
            folder.db().exec("BEGIN IMMEDIATE");
            c.cmdUserName[0]->click();
            folder.db().exec("ROLLBACK");
            SetDatabaseBusyTimeout(Database::kDefaultBusyTimeout);
        } else {
            SimulateFullDisk(true);
            c.cmdUserName[0]->click();
            SimulateFullDisk(false);
        }
        stayedOpen = window.isVisible();
        playerWhileOpen = folder.g.gUser.player1;
        c.cmdUserName[0]->click();
    });

    QVERIFY(stayedOpen);
    QCOMPARE(playerWhileOpen, std::string("Bert"));
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(folder.messenger.messages[0].text), message);
    QCOMPARE(folder.messenger.messages[0].title, std::string("UpdateDatabase"));
    QCOMPARE(result, UserNameResult::Accepted);
    QCOMPARE(folder.g.gUser.player1, std::string("Xena"));
    QCOMPARE(folder.users().at(0).player1, std::string("Xena"));
}

// A counter that gives no id must not hand the same id to two users.
void FUserNameTest::emptyCounterKeepsTheWindowOpen()
{
    DatabaseFolder folder;
    folder.db().exec("DELETE FROM system");
    bool stayedOpen = false;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.cboUser->setEditText(QStringLiteral("Carol"));
        c.cmdUserName[0]->click();
        stayedOpen = window.isVisible();
    });

    QVERIFY(stayedOpen);
    QCOMPARE(result, UserNameResult::Left);
    QVERIFY(!folder.g.gbDBError);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].title, std::string("GetNextUserID"));
    QVERIFY(folder.users().empty());
}

void FUserNameTest::unusableDatabaseAtLoad_data()
{
    QTest::addColumn<QString>("database");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("titles");

    QTest::newRow("missing from the program folder") << "missing" << false << QStringList{"Fatal Error"};
    // The switch to the program folder's database is told in a box of its own.
    QTest::newRow("missing elsewhere, the program folder's taken")
        << "elsewhere" << true << QStringList{"GetPlayerData"};
    QTest::newRow("missing elsewhere, the program folder's damaged")
        << "elsewhere, damaged" << false << QStringList{"GetPlayerData", "GetPlayerData"};
}

void FUserNameTest::unusableDatabaseAtLoad()
{
    QFETCH(QString, database);
    QFETCH(bool, shown);
    QFETCH(QStringList, titles);

    DatabaseFolder folder;
    AddUser(folder, "Alice");
    QTemporaryDir elsewhere;
    if (database == "missing")
        folder.removeFile();
    else
        folder.g.gsDBPath = elsewhere.path().toStdString();
    if (database.contains("damaged")) {
        folder.removeFile();
        QFile damaged(QString::fromStdString(folder.file()));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, 'x'));
    }

    Seen seen;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) { seen = Look(window, c); });

    QCOMPARE(seen.opened, shown);
    QStringList shownTitles;
    for (const RecordedMessage& message : folder.messenger.messages)
        shownTitles << QString::fromStdString(message.title);
    QCOMPARE(shownTitles, titles);
    if (shown) {
        QCOMPARE(result, UserNameResult::Left);
        QCOMPARE(seen.items, (QStringList{"<New User>", "Alice"}));
        QCOMPARE(folder.g.gsDBPath, folder.g.gsAppPath);
        QVERIFY(!folder.g.gbDBError);
    } else {
        QCOMPARE(result, UserNameResult::EndProgram);
        QVERIFY(folder.g.gbDBError);
    }
}

// In another language the window reads in it: the labels, the buttons (the second one's caption
// given in English), the levels, the new user's entry and the names a new user's opponents start
// with. The database keeps the level in English, and so does the game.
void FUserNameTest::inAnotherLanguage()
{
    const TestTranslation language({
        {{"SkillLevel", "Easy"}, "Leicht"},
        {{"SkillLevel", "Medium"}, "Mittel"},
        {{"SkillLevel", "Hard"}, "Schwer"},
        {{"SkillLevel", "Expert"}, "Experte"},
        {{"FUserName", "Skill Level:"}, "Spielstärke:"},
        {{"FUserName", "&OK"}, "&Gut"},
        {{"FUserName", "&Cancel"}, "&Abbrechen"},
        {{"UserWidgets", "<New User>"}, "<Neuer Spieler>"},
        {{"UserWidgets", "Player 2"}, "Spieler 2"},
    });
    DatabaseFolder folder;
    const std::int32_t bob = AddUser(folder, "Bob", "Lefty", "Topper", "Righty", "Medium");
    folder.g.glUserID = bob;
    Seen seen;
    QString label;
    QString ok;
    const UserNameResult result = Run(
        folder,
        [&](QWidget& window, Controls& c) {
            seen = Look(window, c);
            label = LabelText(window, QStringLiteral("lblPName4"));
            ok = c.cmdUserName[0]->text();
            // One level up, with the keys, as a person does in a closed list.
            c.cboSkillLevel->setFocus();
            QTest::keyClick(c.cboSkillLevel, Qt::Key_Down);
            c.cmdUserName[0]->click();
        },
        "&Cancel");

    QCOMPARE(seen.levels, (QStringList{"Leicht", "Mittel", "Schwer", "Experte"}));
    QCOMPARE(seen.level, QStringLiteral("Mittel"));
    QCOMPARE(seen.items, (QStringList{"<Neuer Spieler>", "Bob"}));
    QCOMPARE(seen.secondButton, QStringLiteral("&Abbrechen"));
    QCOMPARE(ok, QStringLiteral("&Gut"));
    QCOMPARE(label, QStringLiteral("Spielstärke:"));
    QCOMPARE(result, UserNameResult::Accepted);
    QCOMPARE(int(folder.g.giSkillLevel), 2);
    QCOMPARE(folder.g.gUser.skilllevel, std::string("Hard"));
    QCOMPARE(folder.users()[0].skilllevel, std::string("Hard"));

    // A new user: the entry's text is typed over; the opponents keep the names they start with.
    folder.g.glUserID = 0;
    const UserNameResult added = Run(folder, [&](QWidget&, Controls& c) {
        QTest::keyClicks(c.cboUser, QStringLiteral("Carol"));
        c.cmdUserName[0]->click();
    });
    QCOMPARE(added, UserNameResult::Accepted);
    const UserRecord carol = folder.users().back();
    QCOMPARE(carol.name, std::string("Carol"));
    QCOMPARE(carol.player1, std::string("Player 1"));
    QCOMPARE(carol.player2, std::string("Spieler 2"));
    QCOMPARE(carol.skilllevel, std::string("Easy"));
    QVERIFY(folder.messenger.messages.empty());
}

// A language may write the new user's entry without brackets: accepted as it stands, it is still
// no user's name.
void FUserNameTest::newUserEntryIsNoNameInAnyLanguage()
{
    const TestTranslation language({
        {{"UserWidgets", "<New User>"}, "Neu anlegen"},
        {{"UserInput", "%1 is not a valid user name!"}, "„%1“ ist kein Name!"},
    });
    DatabaseFolder folder;
    bool stayedOpen = false;
    const UserNameResult result = Run(folder, [&](QWidget& window, Controls& c) {
        c.cmdUserName[0]->click();
        stayedOpen = window.isVisible();
    });

    QVERIFY(stayedOpen);
    QCOMPARE(result, UserNameResult::Left);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(folder.messenger.messages[0].text), QStringLiteral("Neu anlegen is not a valid user name!"));
    QCOMPARE(folder.messenger.messages[0].title, std::string("Invalid User Name"));
    QVERIFY(folder.users().empty());

    const UserRecord user{0, "Neu anlegen", "Bert", "Cleo", "Dora", "Easy", 0, 0};
    QCOMPARE(ShownText(CheckUserInput(user, true)->message), QStringLiteral("„Neu anlegen“ ist kein Name!"));
}

QTEST_MAIN(FUserNameTest)
#include "FUserName_test.moc"
