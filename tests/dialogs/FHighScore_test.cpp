// The high-score greeting: its texts and its one cue.

#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogs/FHighScore.h"

class FHighScoreTest : public QObject {
    Q_OBJECT

private slots:
    void texts();
    void cuePlaysOnceOnTheFirstTick();
};

void FHighScoreTest::texts()
{
    FHighScore dialog({});
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Congratulations!"));
    QVERIFY(dialog.isModal());
    QStringList lines;
    for (const QLabel* label : dialog.findChildren<QLabel*>("lblHighScore"))
        lines << label->text();
    QCOMPARE(lines.mid(0, 6), (QStringList{"Well Done!!!", "You have an excellent score!",
                                           "You should email it to us and", "you may be on our next month's",
                                           "International TopTen List.", "See \"File | Send Score\" for info."}));
    QCOMPARE(lines.size(), 9);
    QCOMPARE(dialog.findChild<QPushButton*>("CmdHighScore")->text(), QStringLiteral("&OK"));
}

void FHighScoreTest::cuePlaysOnceOnTheFirstTick()
{
    std::vector<std::string> played;
    FHighScore dialog([&](const std::string& name) { played.push_back(name); });
    QElapsedTimer clock;
    clock.start();
    dialog.show();
    QTRY_COMPARE_WITH_TIMEOUT(played.size(), std::size_t(1), 2000);
    QVERIFY(clock.elapsed() >= 450);
    QCOMPARE(played[0], std::string("HIGHSCORE"));
    QTest::qWait(600);
    QCOMPARE(played.size(), std::size_t(1));
}

QTEST_MAIN(FHighScoreTest)
#include "FHighScore_test.moc"
