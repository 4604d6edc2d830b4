// New Game, Exit and closing the window at every kind of wait of a hand: a computer seat's
// pause, its card's slide, its sound and a hint on the screen. The interrupted turn must give up
// without touching what came after it: a new deal stays exactly as the new game left it, and a
// closed window keeps its settings.

#include "table/SevensTable.h"
#include "tests/shell/MainWindowFixture.h"

#include <QtTest>

#include <functional>

class MainWindowInterruptionsTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;

    void openWith(const Settings& settings)
    {
        QFile::remove(f.path(QStringLiteral("MoxBil.mdb")));
        QFile::remove(f.path(QStringLiteral("sevens.ini")));
        f.createDatabase();
        f.writeSettings(settings);
        QVERIFY(f.open());
        // The left seat holds every Heart, so it opens the hand: its slide, sound and pause are
        // the hand's first waits.
        f.arrangeDeals({2, 0, 1, 3});
    }

    // Runs `interrupt` at the first moment the hand waits, then deals. Returns the deal as the
    // interruption left it.
    DealSnapshot interruptFirstWait(const std::function<void()>& interrupt)
    {
        DealSnapshot atInterruption;
        bool midTurn = false;
        QTimer::singleShot(0, [&] {
            GameState& s = f.window->Game().State();
            midTurn = !s.mbUserTurn;
            interrupt();
            atInterruption = DealSnapshot::Of(s);
        });
        f.window->Game().StartGame(true);
        QCoreApplication::processEvents();
        [&] { QVERIFY2(midTurn, "the interruption came while the left seat's turn was waiting"); }();
        return atInterruption;
    }

    QByteArray savedSettings() const
    {
        QFile ini(f.path(QStringLiteral("sevens.ini")));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

private slots:
    void cleanup() { f.window.reset(); }

    void interruptedWait_data()
    {
        QTest::addColumn<int>("animspd");
        QTest::addColumn<bool>("soundon");
        QTest::addColumn<QString>("action");
        // Speed 0 and sound off: the first wait is the pause. Speed 80: the slide. Sound on:
        // the cue. A player cannot reach the menu while a sound plays, only the window's close.
        for (const char* action : {"new game", "exit", "close"}) {
            QTest::addRow("pause, %s", action) << 0 << false << action;
            QTest::addRow("slide, %s", action) << 80 << false << action;
        }
        QTest::addRow("sound, close") << 0 << true << "close";
    }

    void interruptedWait()
    {
        QFETCH(int, animspd);
        QFETCH(bool, soundon);
        QFETCH(QString, action);
        openWith({.animspd = animspd, .soundon = soundon});
        // The first hand, before the one interrupted, need not take its time.
        f.g.glAnimSpeed = 0;
        f.showAndChoose(QStringLiteral("Ann"));
        f.g.glAnimSpeed = animspd * 1000;

        const DealSnapshot atInterruption = interruptFirstWait([&] {
            if (action == "new game") {
                // The new game's own plays need not take their time.
                f.g.glAnimSpeed = 0;
                f.action("mnuFile0")->trigger();
            } else if (action == "exit") {
                f.action("mnuFile1")->trigger();
            } else {
                f.window->close();
            }
        });

        const DealSnapshot after = DealSnapshot::Of(f.window->Game().State());
        QVERIFY(after == atInterruption);
        if (action == "new game") {
            QVERIFY(after.consistent());
            QVERIFY(after.userTurn);
            QVERIFY(f.window->isVisible());
            QCOMPARE(f.window->windowTitle(), QStringLiteral("MOX BIL! SEVENS v2.2 - Level 1 (1st Hand)"));
        } else {
            QVERIFY(!f.window->isVisible());
            QVERIFY(savedSettings().startsWith("[Options]\r\n"));
        }
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    void closedDuringAHint()
    {
        openWith({});
        f.arrangeDeals({0, 1, 3, 2}); // the user holds the Hearts and must open with the Seven
        f.showAndChoose(QStringLiteral("Ann"));
        const DealSnapshot before = DealSnapshot::Of(f.window->Game().State());

        bool hintShown = false;
        WhenModal([&](QWidget* hint) {
            hintShown = hint != nullptr;
            f.window->close();
        });
        f.window->Game().cmdUser_Click(); // passing is not allowed: the hint opens
        QVERIFY(hintShown);
        QVERIFY(!f.window->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(DealSnapshot::Of(f.window->Game().State()) == before);
        QVERIFY(savedSettings().startsWith("[Options]\r\n"));
    }
};

QTEST_MAIN(MainWindowInterruptionsTest)
#include "MainWindowInterruptions_test.moc"
