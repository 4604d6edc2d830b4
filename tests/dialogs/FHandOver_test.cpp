// The standings after a hand: the leader rule, the rows of money, the leader's colour and the cue.

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include "dialogs/FHandOver.h"
#include "engine/MGlobal.h"
#include "platform/Twips.h"

Q_DECLARE_METATYPE(std::vector<int>)

namespace {

const QColor kBlue(0, 0, 255);
const char* const kColumns[4] = {"lblScoreOne", "lblScoreTwo", "lblScoreThree", "lblScoreUser"};

using History = std::array<std::vector<std::string>, 4>;

// One entry per hand and seat: money[hand][seat].
History MakeHistory(const std::vector<std::array<int, 4>>& money)
{
    History history;
    for (const auto& hand : money)
        for (int seat = 0; seat < 4; ++seat)
            history[seat].push_back(std::to_string(hand[seat]));
    return history;
}

MGlobal MakeGlobal(const std::vector<std::array<int, 4>>& money)
{
    MGlobal global;
    global.gUser.name = "Alice";
    global.gUser.player1 = "Bert";
    global.gUser.player2 = "Cleo";
    global.gUser.player3 = "Dora";
    global.gsHandWinner = "Cleo";
    global.gsHandPot = "85";
    global.gsMoneyHistory = MakeHistory(money);
    return global;
}

QLabel* Score(const FHandOver& dialog, int seat, int row)
{
    return dialog.findChild<QLabel*>(QStringLiteral("%1%2").arg(QLatin1String(kColumns[seat])).arg(row));
}

} // namespace

class FHandOverTest : public QObject {
    Q_OBJECT

private slots:
    void highScore_data();
    void highScore();
    void firstHandIsOnePlainRow();
    void fourthHandStrikesTheEarlierRows();
    void leaderColumnIsBlue_data();
    void leaderColumnIsBlue();
    void cuePlaysOnceHalfASecondAfterOpening_data();
    void cuePlaysOnceHalfASecondAfterOpening();
};

void FHandOverTest::highScore_data()
{
    QTest::addColumn<History>("history");
    QTest::addColumn<int>("leader");

    QTest::newRow("tie goes to the later seat") << MakeHistory({{180, 240, 240, 140}}) << 2;
    QTest::newRow("the user beats every tie") << MakeHistory({{240, 180, 140, 240}}) << 3;
    QTest::newRow("only the latest hand counts") << MakeHistory({{300, 100, 100, 100}, {150, 220, 190, 200}})
                                                 << 1;
    QTest::newRow("all broke: nobody reaches 0") << MakeHistory({{-5, -10, -20, -30}}) << 0;
    QTest::newRow("leading number of the text")
        << History{{{"95"}, {"120abc"}, {" 110"}, {""}}} << 1;
    QTest::newRow("no hand yet") << History{} << 0;
}

void FHandOverTest::highScore()
{
    QFETCH(History, history);
    QFETCH(int, leader);
    QCOMPARE(int(GetHighScore(history)), leader);
}

void FHandOverTest::firstHandIsOnePlainRow()
{
    const MGlobal global = MakeGlobal({{195, 205, 180, 220}});
    FHandOver dialog(global, {});

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Hand Over - Current Standings"));
    QCOMPARE(dialog.findChild<QLabel*>("lblWinner")->text(), QStringLiteral("Cleo"));
    QCOMPARE(dialog.findChild<QLabel*>("lblTotPot")->text(), QStringLiteral("85"));
    const QStringList headings = {"Bert", "Cleo", "Dora", "Alice"};
    for (int seat = 0; seat < 4; ++seat) {
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblPlayer%1").arg(seat))->text(), headings[seat]);
        QVERIFY(Score(dialog, seat, 0) != nullptr);
        QVERIFY(!Score(dialog, seat, 0)->font().strikeOut());
        QCOMPARE(Score(dialog, seat, 1), nullptr);
    }
    QCOMPARE(Score(dialog, 3, 0)->text(), QStringLiteral("220"));
}

void FHandOverTest::fourthHandStrikesTheEarlierRows()
{
    const MGlobal global =
        MakeGlobal({{195, 205, 180, 220}, {170, 260, 165, 205}, {150, 240, 230, 180}, {310, 200, 190, 100}});
    FHandOver dialog(global, {});

    for (int seat = 0; seat < 4; ++seat) {
        const int top0 = Score(dialog, seat, 0)->y();
        for (int row = 0; row < 4; ++row) {
            QLabel* label = Score(dialog, seat, row);
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), QString::fromStdString(global.gsMoneyHistory[seat][row]));
            QCOMPARE(label->font().strikeOut(), row != 3);
            QCOMPARE(label->x(), Score(dialog, seat, 0)->x());
            // 220 twips a row, each top rounded to its own nearest pixel.
            QVERIFY(qAbs(label->y() - top0 - TwipsToPixels(220 * row)) <= 1);
            QVERIFY(label->geometry().bottom() < dialog.findChild<QWidget*>("cmdOK")->y());
        }
        QCOMPARE(Score(dialog, seat, 4), nullptr);
    }
    QCOMPARE(Score(dialog, 0, 3)->y() - Score(dialog, 0, 0)->y(), TwipsToPixels(660));
}

void FHandOverTest::leaderColumnIsBlue_data()
{
    QTest::addColumn<std::vector<int>>("latest");
    QTest::addColumn<int>("leader");
    QTest::newRow("right seat") << std::vector<int>{180, 240, 240, 140} << 2;
    QTest::newRow("user") << std::vector<int>{240, 180, 140, 240} << 3;
}

void FHandOverTest::leaderColumnIsBlue()
{
    QFETCH(std::vector<int>, latest);
    QFETCH(int, leader);

    // The leader is read from the last row; the first row has another leader.
    const MGlobal global = MakeGlobal({{300, 100, 100, 100}, {latest[0], latest[1], latest[2], latest[3]}});
    FHandOver dialog(global, {});

    for (int seat = 0; seat < 4; ++seat) {
        const bool blue = seat == leader;
        auto* heading = dialog.findChild<QLabel*>(QStringLiteral("lblPlayer%1").arg(seat));
        QCOMPARE(heading->palette().color(QPalette::WindowText) == kBlue, blue);
        for (int row = 0; row < 2; ++row)
            QCOMPARE(Score(dialog, seat, row)->palette().color(QPalette::WindowText) == kBlue, blue);
    }
}

void FHandOverTest::cuePlaysOnceHalfASecondAfterOpening_data()
{
    QTest::addColumn<QString>("winner");
    QTest::addColumn<QString>("cue");
    QTest::newRow("the user won") << "Alice" << "USERWON";
    QTest::newRow("name differs in case") << "alice" << "OTHWON";
    QTest::newRow("an opponent won") << "Cleo" << "OTHWON";
}

void FHandOverTest::cuePlaysOnceHalfASecondAfterOpening()
{
    QFETCH(QString, winner);
    QFETCH(QString, cue);

    MGlobal global = MakeGlobal({{195, 205, 180, 220}});
    global.gsHandWinner = winner.toStdString();
    std::vector<std::string> played;
    FHandOver dialog(global, [&](const std::string& name) { played.push_back(name); });

    // Nothing before the window opens, however long it waits.
    QTest::qWait(50);
    QVERIFY(played.empty());

    QElapsedTimer clock;
    clock.start();
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(played.size(), std::size_t(1), 2000);
    // A coarse timer may fire up to 5% early.
    QVERIFY2(clock.elapsed() >= 450, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(QString::fromStdString(played[0]), cue);

    // Once per showing: neither the time nor a second show brings it again.
    dialog.hide();
    dialog.show();
    QTest::qWait(700);
    QCOMPARE(played.size(), std::size_t(1));
}

QTEST_MAIN(FHandOverTest)
#include "FHandOver_test.moc"
