// The user editor on a real database: the list, what a selection shows and allows, adding,
// renaming and deleting users, the user playing, and a database that goes away.

#include <functional>
#include <string>

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "data/SimulatedFullDisk.h"
#include "tests/support/DatabaseFolder.h"
#include "tests/users/NameCases.h"
#include "tests/users/TestTranslation.h"
#include "users/FUserEdit.h"
#include "users/UserInput.h"

namespace {

std::int32_t AddUser(DatabaseFolder& folder, const std::string& name, const std::string& player1 = "Lefty")
{
    const auto id = static_cast<std::int32_t>(folder.nextUserID());
    folder.addUser(UserRecord{id, name, player1, "Topper", "Righty", "Hard", 7, 120});
    return id;
}

struct Controls {
    QListWidget* lstUser = nullptr;
    QLineEdit* txtUser[4] = {};
    QPushButton* cmdUser[3] = {};

    // Selects the list entry with that item number, as a click does.
    void select(int itemNumber) const
    {
        for (int row = 0; row < lstUser->count(); ++row)
            if (lstUser->item(row)->data(Qt::UserRole).toInt() == itemNumber)
                lstUser->setCurrentRow(row);
    }
    QStringList boxes() const
    {
        QStringList texts;
        for (const QLineEdit* box : txtUser)
            texts << box->text();
        return texts;
    }
    QStringList items() const
    {
        QStringList texts;
        for (int row = 0; row < lstUser->count(); ++row)
            texts << lstUser->item(row)->text();
        return texts;
    }
    bool fieldsEnabled() const { return txtUser[0]->isEnabled() && cmdUser[0]->isEnabled(); }
    void type(const QStringList& texts) const
    {
        for (int index = 0; index < 4; ++index)
            txtUser[index]->setText(texts[index]);
    }
};

Controls Find(QWidget& window)
{
    Controls c;
    c.lstUser = window.findChild<QListWidget*>(QStringLiteral("lstUser"));
    for (int i = 0; i < 4; ++i)
        c.txtUser[i] = window.findChild<QLineEdit*>(QStringLiteral("txtUser%1").arg(i));
    for (int i = 0; i < 3; ++i)
        c.cmdUser[i] = window.findChild<QPushButton*>(QStringLiteral("cmdUser%1").arg(i));
    return c;
}

QString Focus(QWidget& window)
{
    return window.focusWidget() != nullptr ? window.focusWidget()->objectName() : QString();
}

using Step = std::function<void(QWidget&, Controls&)>;

// Shows the editor and runs step once it is open; a window the step left open is closed with
// "&Close". Returns whether the window was still open after the step.
bool Run(DatabaseFolder& folder, const Step& step, std::function<void()> currentUserChanged = {})
{
    bool openAfterStep = false;
    WhenModal([&](QWidget* window) {
        if (window == nullptr)
            return;
        Controls c = Find(*window);
        step(*window, c);
        openAfterStep = window->isVisible();
        if (openAfterStep)
            c.cmdUser[2]->click();
    });
    ShowUserEdit(folder.g, folder.messenger, std::move(currentUserChanged), nullptr);
    QCoreApplication::processEvents();
    return openAfterStep;
}

} // namespace

class FUserEditTest : public QObject {
    Q_OBJECT

private slots:
    void listAndSelection();
    void newUserIsSaved();
    void invalidNamesAreRefused();
    void anyTextInEveryBox_data();
    void anyTextInEveryBox();
    void renameQuestion_data();
    void renameQuestion();
    void renamingTheUserPlayingShowsOnceStored();
    void renameNotStoredShowsWhatIsStored();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void databaseGone_data();
    void databaseGone();
    void inAnotherLanguage();
};

void FUserEditTest::listAndSelection()
{
    DatabaseFolder folder;
    AddUser(folder, "zoe");
    const std::int32_t bob = AddUser(folder, " Bob ", " Lefty ");
    const std::int32_t alice = AddUser(folder, "alice");
    folder.g.glUserID = bob;

    Run(folder, [&](QWidget& window, Controls& c) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Add, Edit or Delete Users..."));
        QCOMPARE(c.items(), (QStringList{"<New User>", "alice", "Bob", "zoe"}));
        // Between selections the fields are empty and cannot be used.
        QCOMPARE(c.boxes(), (QStringList{"", "", "", ""}));
        QVERIFY(!c.fieldsEnabled() && !c.cmdUser[1]->isEnabled());

        c.select(kNewUserItem);
        QCOMPARE(c.boxes(), (QStringList{"<New User>", "Player 1", "Player 2", "Player 3"}));
        QCOMPARE(Focus(window), QStringLiteral("txtUser0"));
        QCOMPARE(c.txtUser[0]->selectedText(), QStringLiteral("<New User>"));
        QVERIFY(c.fieldsEnabled() && !c.cmdUser[1]->isEnabled());

        // The user playing cannot be deleted; the row shows as stored.
        c.select(bob);
        QCOMPARE(c.boxes(), (QStringList{" Bob ", " Lefty ", "Topper", "Righty"}));
        QCOMPARE(Focus(window), QStringLiteral("txtUser1"));
        QVERIFY(c.fieldsEnabled() && !c.cmdUser[1]->isEnabled());

        c.select(alice);
        QVERIFY(c.fieldsEnabled() && c.cmdUser[1]->isEnabled());
    });
    QVERIFY(folder.messenger.messages.empty());
}

void FUserEditTest::newUserIsSaved()
{
    DatabaseFolder folder;
    AddUser(folder, "Ann");
    const std::int64_t id = folder.nextUserID();

    Run(folder, [&](QWidget&, Controls& c) {
        c.select(kNewUserItem);
        c.type({"  Cara ", "L", "T", "R"});
        QTest::keyClick(c.txtUser[3], Qt::Key_Return); // Enter saves
        QCOMPARE(c.items(), (QStringList{"<New User>", "Ann", "Cara"}));
        QCOMPARE(c.boxes(), (QStringList{"", "", "", ""}));
        QVERIFY(!c.fieldsEnabled());
    });

    const RecordedMessage saved{"User record saved!", "Saving User Information", MessageIcon::Exclamation};
    QCOMPARE(folder.messenger.messages, std::vector<RecordedMessage>{saved});
    const std::vector<UserRecord> users = folder.users();
    QCOMPARE(users.size(), std::size_t(2));
    const UserRecord& cara = users[1];
    QCOMPARE(cara.userid, id);
    QCOMPARE(cara.name, std::string("Cara"));
    QCOMPARE(cara.player1 + cara.player2 + cara.player3, std::string("LTR"));
    QCOMPARE(cara.skilllevel, std::string("Easy"));
    QCOMPARE(cara.numgames, std::int16_t(0));
    QCOMPARE(cara.winnings, 0);
    QCOMPARE(folder.nextUserID(), id + 1);
}

void FUserEditTest::invalidNamesAreRefused()
{
    DatabaseFolder folder;
    Run(folder, [&](QWidget& window, Controls& c) {
        c.select(kNewUserItem);
        c.cmdUser[0]->click();
        QCOMPARE(Focus(window), QStringLiteral("txtUser0"));
        c.type({"Cara", "Lefty", "ThirteenChars", "Righty"});
        c.cmdUser[0]->click();
        QCOMPARE(Focus(window), QStringLiteral("txtUser2"));
        QVERIFY(c.fieldsEnabled());
    });
    const std::vector<RecordedMessage> expected{
        {"<New User> is not a valid user name!", "Invalid User Name", MessageIcon::Exclamation},
        {"2nd Opponent name cannot be\r\nmore than 12 characters!", "Invalid name", MessageIcon::Exclamation},
    };
    QCOMPARE(folder.messenger.messages, expected);
    QVERIFY(folder.users().empty());
}

void FUserEditTest::anyTextInEveryBox_data()
{
    name_cases::AddRows();
}

// Whatever is typed or pasted into a box, a new user is saved and shown again exactly as typed,
// or nothing is saved and one message points at that box.
void FUserEditTest::anyTextInEveryBox()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    DatabaseFolder folder;
    const std::int32_t id = static_cast<std::int32_t>(folder.nextUserID());
    const QStringList texts = name_cases::Texts(box, typed);
    QString focusAfter;
    bool enabledAfter = false;
    QStringList items, shownAgain;
    Run(folder, [&](QWidget& window, Controls& c) {
        c.select(kNewUserItem);
        c.type(texts);
        c.cmdUser[0]->click();
        focusAfter = Focus(window);
        enabledAfter = c.fieldsEnabled();
        items = c.items();
        c.select(id);
        shownAgain = c.boxes();
    });

    if (!message.isEmpty()) {
        const std::vector<RecordedMessage> expected{
            {message.toStdString(), "Invalid name", MessageIcon::Exclamation}};
        QCOMPARE(folder.messenger.messages, expected);
        QCOMPARE(focusAfter, QStringLiteral("txtUser%1").arg(box));
        QVERIFY(enabledAfter);
        QCOMPARE(items, QStringList{"<New User>"});
        QVERIFY(folder.users().empty());
        return;
    }

    const RecordedMessage saved{"User record saved!", "Saving User Information", MessageIcon::Exclamation};
    QCOMPARE(folder.messenger.messages, std::vector<RecordedMessage>{saved});
    const std::vector<UserRecord> stored = folder.users();
    QCOMPARE(stored.size(), std::size_t(1));
    const UserRecord& row = stored[0];
    QCOMPARE(name_cases::StoredNames(row), texts);
    QCOMPARE(items.size(), 2);
    QVERIFY(items.contains(texts[0]));
    QCOMPARE(shownAgain, texts);
}

void FUserEditTest::renameQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes renames") << true;
    QTest::newRow("no keeps the name") << false;
}

void FUserEditTest::renameQuestion()
{
    QFETCH(bool, yes);
    DatabaseFolder folder;
    const std::int32_t first = AddUser(folder, "Ann");
    AddUser(folder, "Ann", "Other");

    Question question;
    Run(folder, [&](QWidget& window, Controls& c) {
        c.select(first);
        c.type({"Anna", "Lefty", "Topper", "Righty"});
        AnswerNextBox(question, yes ? QMessageBox::Yes : QMessageBox::No);
        c.cmdUser[0]->click();
        if (yes) {
            // Every entry of that name follows; only the edited row changes in the table.
            QCOMPARE(c.items(), (QStringList{"<New User>", "Anna", "Anna"}));
        } else {
            QCOMPARE(c.txtUser[0]->text(), QStringLiteral("Ann"));
            QCOMPARE(Focus(window), QStringLiteral("txtUser0"));
            QVERIFY(c.fieldsEnabled());
            QCOMPARE(c.items(), (QStringList{"<New User>", "Ann", "Ann"}));
        }
    });

    QVERIFY(question.asked && question.questionIcon);
    QCOMPARE(question.title, QStringLiteral("User Name has changed..."));
    QCOMPARE(question.text, QStringLiteral("Do you wish to change the user\nname Ann -> Anna?\n\n"
                                           "Note: To add a NEW user select\n<New User> from the user list."));
    const std::vector<UserRecord> users = folder.users();
    QCOMPARE(users[0].name, std::string(yes ? "Anna" : "Ann"));
    QCOMPARE(users[1].name, std::string("Ann"));
    // The editor changes names only.
    QCOMPARE(users[0].skilllevel, std::string("Hard"));
    QCOMPARE(users[0].numgames, std::int16_t(7));
    QCOMPARE(users[0].winnings, 120);
}

void FUserEditTest::renamingTheUserPlayingShowsOnceStored()
{
    DatabaseFolder folder;
    const std::int32_t ann = AddUser(folder, "Ann");
    folder.g.glUserID = ann;
    folder.g.gUser = folder.users()[0];
    folder.g.gUser.winnings = 555; // totals of the running game stay in memory

    std::string storedWhenTold;
    std::string playingWhenTold;
    Question question;
    Run(
        folder,
        [&](QWidget&, Controls& c) {
            c.select(ann);
            c.type({"Zed", "A", "B", "C"});
            AnswerNextBox(question, QMessageBox::Yes);
            c.cmdUser[0]->click();
        },
        [&] {
            playingWhenTold = folder.g.gUser.name + folder.g.gUser.player1 + folder.g.gUser.player2 +
                              folder.g.gUser.player3;
            storedWhenTold = folder.users()[0].name;
        });

    QCOMPARE(playingWhenTold, std::string("ZedABC"));
    // The table is told after the row took the new names: a rename not stored never shows.
    QCOMPARE(storedWhenTold, std::string("Zed"));
    QCOMPARE(folder.users()[0].name, std::string("Zed"));
    QCOMPARE(folder.g.gUser.winnings, 555);
}

// A rename the database did not take (a full disk) is told, and the list and the table go on
// showing the name that is stored.
void FUserEditTest::renameNotStoredShowsWhatIsStored()
{
    DatabaseFolder folder;
    const std::int32_t ann = AddUser(folder, "Ann");
    folder.g.glUserID = ann;
    folder.g.gUser = folder.users()[0];

    QStringList itemsAfter;
    Question question;
    Run(folder, [&](QWidget&, Controls& c) {
        c.select(ann);
        c.type({"Zed", "A", "B", "C"});
        AnswerNextBox(question, QMessageBox::Yes);
        SimulateFullDisk(true);
        c.cmdUser[0]->click();
        SimulateFullDisk(false);
        itemsAfter = c.items();
    });

    QCOMPARE(itemsAfter, (QStringList{"<New User>", "Ann"}));
    QCOMPARE(folder.g.gUser.name, std::string("Ann"));
    QCOMPARE(folder.users()[0].name, std::string("Ann"));
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].text, std::string("database or disk is full"));
}

void FUserEditTest::deleteAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes deletes") << true;
    QTest::newRow("no keeps") << false;
}

void FUserEditTest::deleteAsksFirst()
{
    QFETCH(bool, yes);
    DatabaseFolder folder;
    const std::int32_t ann = AddUser(folder, "Ann");
    const std::int32_t bea = AddUser(folder, "Bea");
    folder.g.glUserID = ann;

    Question question;
    Run(folder, [&](QWidget&, Controls& c) {
        c.select(bea);
        AnswerNextBox(question, yes ? QMessageBox::Yes : QMessageBox::No);
        c.cmdUser[1]->click();
        QCOMPARE(c.items(), yes ? (QStringList{"<New User>", "Ann"}) : (QStringList{"<New User>", "Ann", "Bea"}));
        QCOMPARE(c.fieldsEnabled(), !yes);
    });

    QCOMPARE(question.title, QStringLiteral("Delete User"));
    QCOMPARE(question.text, QStringLiteral("Do you wish to delete\nBea as a user?"));
    QCOMPARE(folder.users().size(), std::size_t(yes ? 1 : 2));
    QCOMPARE(folder.users()[0].userid, ann);
    QVERIFY(folder.messenger.messages.empty());
}

void FUserEditTest::databaseGone_data()
{
    // When the file goes: before the list is read, before a selection, before a save, before a
    // delete. Every time the editor closes with gbDBError raised for the caller's recovery.
    QTest::addColumn<QString>("moment");
    QTest::newRow("load") << "load";
    QTest::newRow("select") << "select";
    QTest::newRow("save") << "save";
    QTest::newRow("delete") << "delete";
}

void FUserEditTest::databaseGone()
{
    QFETCH(QString, moment);
    DatabaseFolder folder;
    AddUser(folder, "Ann");
    const std::int32_t bea = AddUser(folder, "Bea");
    if (moment == "load")
        folder.removeFile();

    const bool openAfterStep = Run(folder, [&](QWidget&, Controls& c) {
        if (moment == "select")
            folder.removeFile();
        c.select(bea);
        if (moment == "save") {
            folder.removeFile();
            c.cmdUser[0]->click();
        } else if (moment == "delete") {
            folder.removeFile();
            QTimer::singleShot(0, [] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Yes)->click();
            });
            c.cmdUser[1]->click();
        }
    });

    QVERIFY(folder.g.gbDBError);
    QVERIFY(!openAfterStep);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].title, std::string("Fatal Error"));
}

// In another language the editor reads in it: its caption, labels and buttons, the new user's
// entry with the names its opponents start with, and the questions, the user's name put in.
void FUserEditTest::inAnotherLanguage()
{
    const TestTranslation language({
        {{"FUserEdit", "Add, Edit or Delete Users..."}, "Benutzer verwalten..."},
        {{"FUserEdit", "Select User:"}, "Benutzer:"},
        {{"FUserEdit", "&Delete"}, "&Löschen"},
        {{"FUserEdit", "Do you wish to delete\r\n%1 as a user?"}, "Soll %1\r\ngelöscht werden?"},
        {{"FUserEdit", "Delete User"}, "Benutzer löschen"},
        {{"UserWidgets", "<New User>"}, "<Neuer Spieler>"},
        {{"UserWidgets", "Player 1"}, "Spieler 1"},
        {{"UserWidgets", "Player 2"}, "Spieler 2"},
        {{"UserWidgets", "Player 3"}, "Spieler 3"},
    });
    DatabaseFolder folder;
    const std::int32_t ann = AddUser(folder, "Ann");
    const std::int32_t bea = AddUser(folder, "Bea");
    folder.g.glUserID = ann;

    Question question;
    Run(folder, [&](QWidget& window, Controls& c) {
        QCOMPARE(window.windowTitle(), QStringLiteral("Benutzer verwalten..."));
        QCOMPARE(LabelText(window, QStringLiteral("lblUserEdit0")), QStringLiteral("Benutzer:"));
        QCOMPARE(c.cmdUser[1]->text(), QStringLiteral("&Löschen"));
        QCOMPARE(c.items(), (QStringList{"<Neuer Spieler>", "Ann", "Bea"}));
        c.select(kNewUserItem);
        QCOMPARE(c.boxes(), (QStringList{"<Neuer Spieler>", "Spieler 1", "Spieler 2", "Spieler 3"}));
        c.select(bea);
        AnswerNextBox(question, QMessageBox::No);
        c.cmdUser[1]->click();
    });

    QCOMPARE(question.title, QStringLiteral("Benutzer löschen"));
    QCOMPARE(question.text, QStringLiteral("Soll Bea\ngelöscht werden?"));
    QCOMPARE(folder.users().size(), std::size_t(2));
}

QTEST_MAIN(FUserEditTest)
#include "FUserEdit_test.moc"
