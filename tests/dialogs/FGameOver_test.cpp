// The game-over dialog on a real database: the user's totals, the places and their money, who
// won, the sound and the three answers.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/FGameOver.h"
#include "tests/data/DamagedTable.h"
#include "tests/support/DatabaseFolder.h"

using Money = std::array<std::int16_t, 4>;
Q_DECLARE_METATYPE(Money)

namespace {

constexpr std::int32_t kAliceID = 1;

// Alice plays Bert, Cleo and Dora (left, top, right); 4 games and 35 won so far.
void SetAlice(DatabaseFolder& folder)
{
    folder.g.gUser = UserRecord{kAliceID, "Alice", "Bert", "Cleo", "Dora", "Easy", 4, 35};
    folder.g.glUserID = kAliceID;
}

// ... and she is in the table, as the player dialog stored her.
void AddAlice(DatabaseFolder& folder)
{
    SetAlice(folder);
    folder.addUser(folder.g.gUser);
}

UserRecord StoredUser(DatabaseFolder& folder, std::int32_t id)
{
    for (const UserRecord& user : folder.users())
        if (user.userid == id)
            return user;
    return {};
}

// What the window showed while it was open.
struct Seen {
    bool opened = false;
    QString title;
    QStringList headings;
    QStringList names;
    QStringList amounts;
    QStringList buttons;
    QString coached; // the line a coached game shows; "-" when there is none
};

// Shows the dialog and, as soon as it is open, notes what it shows and presses button 0..2
// (-1: Escape, as the window's close box).
std::string ShowAndAnswer(DatabaseFolder& folder, const Money& money, int button, Seen* seen = nullptr,
                          CuePlayer playCue = {})
{
    const ModalShownWatch watch([button, seen](QWidget* window) {
        if (window == nullptr)
            return;
        if (seen != nullptr) {
            seen->opened = true;
            seen->title = window->windowTitle();
            for (int i = 0; i < 5; ++i)
                seen->headings << LabelText(*window, QStringLiteral("lblGO%1").arg(i));
            for (int place = 0; place < 4; ++place) {
                seen->names << LabelText(*window, QStringLiteral("lblPlayer%1").arg(place));
                seen->amounts << LabelText(*window, QStringLiteral("lblAmt%1").arg(place));
            }
            for (int i = 0; i < 3; ++i)
                if (auto* b = window->findChild<QPushButton*>(QStringLiteral("cmdYesNo%1").arg(i)))
                    seen->buttons << b->text();
            auto* coached = window->findChild<QLabel*>(QStringLiteral("lblCoached"));
            seen->coached = coached != nullptr ? coached->text() : QStringLiteral("-");
        }
        if (button < 0)
            QTest::keyClick(window, Qt::Key_Escape);
        else if (auto* b = window->findChild<QPushButton*>(QStringLiteral("cmdYesNo%1").arg(button)))
            b->click();
        else
            window->close();
    });
    return ShowGameOver(folder.g, money, std::move(playCue), folder.messenger, nullptr);
}

} // namespace

class FGameOverTest : public QObject {
    Q_OBJECT

private slots:
    void placesInOrderOfMoney_data();
    void placesInOrderOfMoney();
    void gameAddedToTheUsersRecord_data();
    void gameAddedToTheUsersRecord();
    void gameAddedToWhatTheRowHolds();
    void answers();
    void userWonIsDecidedBeforeAnyAnswer_data();
    void userWonIsDecidedBeforeAnyAnswer();
    void cuePlaysHalfASecondAfterOpening_data();
    void cuePlaysHalfASecondAfterOpening();
    void answerBeforeTheCuePlaysNothing();
    void missingDatabaseClosesUnseen();
    void standingsThatFailedAreNotShown();
    void coachedGameSaysWhyItStaysOutOfTheTopTen();
};

void FGameOverTest::placesInOrderOfMoney_data()
{
    QTest::addColumn<Money>("money");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("amounts");

    QTest::newRow("user first") << Money{150, 95, 260, 295} << QStringList{"Alice", "Dora", "Bert", "Cleo"}
                                << QStringList{"295", "260", "150", "95"};
    QTest::newRow("a debt comes last")
        << Money{-15, 230, 185, 200} << QStringList{"Cleo", "Alice", "Dora", "Bert"}
        << QStringList{"230", "200", "185", "-15"};
    QTest::newRow("equal money keeps the seat order")
        << Money{200, 210, 210, 180} << QStringList{"Cleo", "Dora", "Bert", "Alice"}
        << QStringList{"210", "210", "200", "180"};
}

void FGameOverTest::placesInOrderOfMoney()
{
    QFETCH(Money, money);
    QFETCH(QStringList, names);
    QFETCH(QStringList, amounts);

    DatabaseFolder folder;
    SetAlice(folder);
    Seen seen;
    ShowAndAnswer(folder, money, 0, &seen);

    QVERIFY(seen.opened);
    QCOMPARE(seen.title, QStringLiteral("MOX BIL! Sevens - Game Over"));
    QCOMPARE(seen.headings,
             (QStringList{"Winner:", "2nd Place:", "3rd Place:", "4th Place:", "Play another game?"}));
    QCOMPARE(seen.buttons, (QStringList{"&Yes", "&No", "&New User..."}));
    QCOMPARE(seen.names, names);
    QCOMPARE(seen.amounts, amounts);
    QVERIFY(folder.messenger.messages.empty());
}

void FGameOverTest::gameAddedToTheUsersRecord_data()
{
    QTest::addColumn<int>("finalMoney");
    QTest::addColumn<int>("winnings");

    // Alice had 35 from 4 games; every game starts with 200.
    QTest::newRow("broke even") << 200 << 35;
    QTest::newRow("lost 60") << 140 << -25;
    QTest::newRow("won 95") << 295 << 130;
}

void FGameOverTest::gameAddedToTheUsersRecord()
{
    QFETCH(int, finalMoney);
    QFETCH(int, winnings);

    DatabaseFolder folder;
    AddAlice(folder);
    ShowAndAnswer(folder, Money{150, 95, 260, static_cast<std::int16_t>(finalMoney)}, 1);

    QCOMPARE(folder.g.gUser.numgames, std::int16_t(5));
    QCOMPARE(folder.g.gUser.winnings, winnings);
    const UserRecord stored = StoredUser(folder, kAliceID);
    QCOMPARE(stored.name, std::string("Alice"));
    QCOMPARE(stored.numgames, std::int16_t(5));
    QCOMPARE(stored.winnings, winnings);
    QVERIFY(!folder.g.gbDBError);
}

// Another running copy of the game finished two games for Alice since this one read her totals:
// this game is added to what the row holds, and gUser holds that.
void FGameOverTest::gameAddedToWhatTheRowHolds()
{
    DatabaseFolder folder;
    AddAlice(folder);
    folder.db().exec("UPDATE user SET numgames = 6, winnings = 100");
    ShowAndAnswer(folder, Money{150, 95, 260, 295}, 1);

    QCOMPARE(folder.g.gUser.numgames, std::int16_t(7));
    QCOMPARE(folder.g.gUser.winnings, 195);
    const UserRecord stored = StoredUser(folder, kAliceID);
    QCOMPARE(stored.numgames, std::int16_t(7));
    QCOMPARE(stored.winnings, 195);
    QVERIFY(folder.messenger.messages.empty());
}

void FGameOverTest::answers()
{
    DatabaseFolder folder;
    SetAlice(folder);
    const QStringList expected{"YES", "NO", "CHANGE"};
    for (int button = 0; button < 3; ++button)
        QCOMPARE(QString::fromStdString(ShowAndAnswer(folder, Money{150, 95, 260, 295}, button)),
                 expected[button]);
    // Escape, as the window's close box: no answer.
    QCOMPARE(ShowAndAnswer(folder, Money{150, 95, 260, 295}, -1), std::string());
}

void FGameOverTest::userWonIsDecidedBeforeAnyAnswer_data()
{
    QTest::addColumn<Money>("money");
    QTest::addColumn<QString>("leftOpponent");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("userWon");

    QTest::newRow("user first") << Money{150, 95, 260, 295} << "Bert" << false << true;
    QTest::newRow("an opponent first") << Money{300, 95, 260, 295} << "Bert" << true << false;
    QTest::newRow("level with an earlier seat") << Money{295, 95, 260, 295} << "Bert" << true << false;
    QTest::newRow("an opponent with the user's name first")
        << Money{300, 95, 260, 100} << "Alice" << false << true;
    QTest::newRow("a name that differs in case first")
        << Money{300, 95, 260, 100} << "alice" << true << false;
}

void FGameOverTest::userWonIsDecidedBeforeAnyAnswer()
{
    QFETCH(Money, money);
    QFETCH(QString, leftOpponent);
    QFETCH(bool, before);
    QFETCH(bool, userWon);

    DatabaseFolder folder;
    SetAlice(folder);
    folder.g.gUser.player1 = leftOpponent.toStdString();
    folder.g.gbUserWonGame = before;

    // "&Yes" at once: long before the half second of the sound.
    QCOMPARE(ShowAndAnswer(folder, money, 0), std::string("YES"));
    QCOMPARE(folder.g.gbUserWonGame, userWon);
    QCOMPARE(folder.g.gStandings[0].Name == "Alice", userWon);
}

void FGameOverTest::cuePlaysHalfASecondAfterOpening_data()
{
    QTest::addColumn<Money>("money");
    QTest::addColumn<QString>("cue");
    QTest::newRow("the user won") << Money{150, 95, 260, 295} << "USERWON";
    QTest::newRow("an opponent won") << Money{150, 95, 300, 295} << "OTHWON";
}

void FGameOverTest::cuePlaysHalfASecondAfterOpening()
{
    QFETCH(Money, money);
    QFETCH(QString, cue);

    DatabaseFolder folder;
    SetAlice(folder);
    std::vector<std::string> played;
    qint64 heardAfter = -1;
    const ModalShownWatch watch([&](QWidget* window) {
        if (window == nullptr)
            return;
        QElapsedTimer clock;
        clock.start();
        (void)QTest::qWaitFor([&] { return !played.empty(); }, 2000);
        heardAfter = clock.elapsed();
        QTest::qWait(100);
        window->findChild<QPushButton*>(QStringLiteral("cmdYesNo1"))->click();
    });
    ShowGameOver(
        folder.g, money, [&](const std::string& name) { played.push_back(name); }, folder.messenger, nullptr);

    QCOMPARE(played.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(played[0]), cue);
    // Half a second after the window opened; the clock started a little after the opening, and a
    // coarse timer may fire up to 5% early.
    QVERIFY2(heardAfter >= 350, qPrintable(QString::number(heardAfter)));
}

void FGameOverTest::answerBeforeTheCuePlaysNothing()
{
    DatabaseFolder folder;
    SetAlice(folder);
    std::vector<std::string> played;
    ShowAndAnswer(folder, Money{150, 95, 260, 295}, 0, nullptr,
                  [&](const std::string& name) { played.push_back(name); });
    QTest::qWait(700);
    QVERIFY(played.empty());
    QVERIFY(folder.g.gbUserWonGame);
}

void FGameOverTest::missingDatabaseClosesUnseen()
{
    DatabaseFolder folder;
    SetAlice(folder);
    folder.removeFile();
    folder.g.gbUserWonGame = true;

    Seen seen;
    QCOMPARE(ShowAndAnswer(folder, Money{150, 95, 260, 295}, 0, &seen), std::string());

    QVERIFY(!seen.opened);
    QVERIFY(folder.g.gbDBError);
    QVERIFY(!folder.g.gbUserWonGame);
    // A game that was not stored does not show as counted; the main window recovers.
    QCOMPARE(folder.g.gUser.numgames, std::int16_t(4));
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].title, std::string("Fatal Error"));
}

// The last game's standings, left behind by a GetStandings that could not read the table, are
// neither shown nor taken for a win.
void FGameOverTest::standingsThatFailedAreNotShown()
{
    DatabaseFolder folder;
    AddAlice(folder);
    DamageTable(folder.db(), folder.file(), "player");
    folder.g.gStandings = {PlayerStanding{"Alice", 410}, PlayerStanding{"Bert", 120},
                           PlayerStanding{"Cleo", 60}, PlayerStanding{"Dora", 10}};
    folder.g.gbUserWonGame = true;

    Seen seen;
    QCOMPARE(ShowAndAnswer(folder, Money{150, 95, 260, 295}, 1, &seen), std::string("NO"));

    QVERIFY(seen.opened);
    QCOMPARE(seen.names, (QStringList{"", "", "", ""}));
    QCOMPARE(seen.amounts, (QStringList{"", "", "", ""}));
    QVERIFY(!folder.g.gbUserWonGame);
    QVERIFY(!folder.g.gbDBError);
    QCOMPARE(folder.messenger.messages.size(), std::size_t(1));
    QCOMPARE(folder.messenger.messages[0].title, std::string("GetStandings"));
    QCOMPARE(StoredUser(folder, kAliceID).numgames, std::int16_t(5));
}

QTEST_MAIN(FGameOverTest)
#include "FGameOver_test.moc"

void FGameOverTest::coachedGameSaysWhyItStaysOutOfTheTopTen()
{
    for (const bool coached : {false, true}) {
        DatabaseFolder folder;
        SetAlice(folder);
        folder.g.gbGameCoached = coached;
        Seen seen;
        QCOMPARE(ShowAndAnswer(folder, Money{150, 95, 260, 295}, 0, &seen), std::string("YES"));
        QCOMPARE(seen.coached, coached ? QStringLiteral("You had help this game, so it stays out of the top ten.")
                                       : QStringLiteral("-"));
        // The answers are where they always are, below the line.
        QCOMPARE(seen.buttons, (QStringList{"&Yes", "&No", "&New User..."}));
    }
}
