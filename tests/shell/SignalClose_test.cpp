// SIGTERM, SIGINT and SIGHUP close the main window the way the player does, whatever the window
// is waiting on: nothing, a sound (whose wait lets no user input through), a pause or a modal
// window. The settings are written as the window closes.

#include "shell/SignalClose.h"
#include "table/SevensTable.h"
#include "table/sound/SoundCues.h"
#include "tests/platform/TestWaves.h"
#include "tests/shell/MainWindowFixture.h"

#include <QtTest>

#include <QElapsedTimer>

#include <csignal>
#include <optional>
#include <stdexcept>

namespace {

// What the process does on `signal` now.
void (*Disposition(int signal))(int)
{
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

} // namespace

class SignalCloseTest : public QObject {
    Q_OBJECT
private:
    MainWindowFixture f;

    QByteArray savedSettings() const
    {
        QFile ini(f.path(QStringLiteral("sevens.ini")));
        return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QFile::remove(f.path(QStringLiteral("MoxBil.mdb")));
        QFile::remove(f.path(QStringLiteral("sevens.ini")));
        f.createDatabase();
        f.writeSettings({});
        QVERIFY(f.open());
        f.arrangeDeals({0, 1, 2, 3}); // the user holds the Hearts: the hand waits for the user
        f.showAndChoose(QStringLiteral("Ann"));
    }

    void cleanup()
    {
        ForgetApplicationExit();
        SetWaveSource({});
        f.window.reset();
    }

    void closesTheWindow_data()
    {
        QTest::addColumn<int>("signal");
        QTest::addColumn<QString>("during");
        for (const int signal : SignalClose::kSignals)
            QTest::addRow("signal %d, at the user's turn", signal) << signal << "turn";
        QTest::addRow("SIGTERM during a sound") << int{SIGTERM} << "sound";
        QTest::addRow("SIGTERM during a pause") << int{SIGTERM} << "pause";
        QTest::addRow("SIGTERM in a modal window") << int{SIGTERM} << "modal";
    }

    void closesTheWindow()
    {
        QFETCH(int, signal);
        QFETCH(QString, during);
        SignalClose closeOnSignal([this] { f.window->close(); });
        // What is in the file now is not what the window writes as it closes.
        {
            QFile ini(f.path(QStringLiteral("sevens.ini")));
            QVERIFY(ini.open(QIODevice::WriteOnly));
            ini.write("stale");
        }

        // How long the interrupted wait lasted; it would take 5 s without the signal.
        QElapsedTimer waited;
        waited.start();
        if (during == "turn") {
            std::raise(signal);
            QTRY_VERIFY(!f.window->isVisible());
        } else if (during == "sound") {
            const QByteArray longWave = ToByteArray(MakeWave(5000));
            SetWaveSource([longWave](int) { return longWave; });
            QTimer::singleShot(200, [signal] { std::raise(signal); });
            ::PlaySoundCue(true, "USERWON");
        } else if (during == "pause") {
            QTimer::singleShot(200, [signal] { std::raise(signal); });
            f.window->Table().Pause(5000);
        } else {
            bool modalOpen = false;
            WhenModalOpens([&](QWidget*) {
                modalOpen = true;
                std::raise(signal);
            });
            f.action("mnuWinnings")->trigger();
            QVERIFY(modalOpen);
        }
        QVERIFY2(waited.elapsed() < 2000, qPrintable(QStringLiteral("waited %1 ms").arg(waited.elapsed())));
        QVERIFY(!f.window->isVisible());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(savedSettings().startsWith("[Options]\r\n"));
    }

    // A toggle's new setting is kept when the signal comes while its sound still plays.
    void toggleDuringItsSoundKeepsItsSetting_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QByteArray>("saved");
        QTest::addRow("animals on") << "mnuAnimals0" << QByteArray("animals=TRUE\r\n");
        QTest::addRow("animals off") << "mnuAnimals1" << QByteArray("animals=FALSE\r\n");
        QTest::addRow("sound off") << "mnuOption1" << QByteArray("soundon=FALSE\r\n");
    }

    void toggleDuringItsSoundKeepsItsSetting()
    {
        QFETCH(QString, entry);
        QFETCH(QByteArray, saved);
        f.g.gbSoundOn = true;
        f.g.gbAnimalsOn = entry == "mnuAnimals1";
        SignalClose closeOnSignal([this] { f.window->close(); });
        const QByteArray longWave = ToByteArray(MakeWave(5000));
        SetWaveSource([longWave](int) { return longWave; });
        QTimer::singleShot(200, [] { std::raise(SIGTERM); });
        f.action(entry.toLatin1().constData())->trigger();
        QVERIFY(!f.window->isVisible());
        QVERIFY2(savedSettings().contains(saved), savedSettings().constData());
    }

    // The handlers are ours only while the object lives; a signal the program was started to
    // ignore stays ignored, and there is one such object at a time.
    void handlersComeAndGo()
    {
        // Qt Test has handlers of its own for these signals.
        const auto previousTerm = Disposition(SIGTERM);
        const auto previousInt = Disposition(SIGINT);
        const auto previousHup = Disposition(SIGHUP);
        std::signal(SIGHUP, SIG_IGN);
        {
            SignalClose closeOnSignal([this] { f.window->close(); });
            QVERIFY(Disposition(SIGTERM) != previousTerm);
            QVERIFY(Disposition(SIGINT) != previousInt);
            QVERIFY(Disposition(SIGHUP) == SIG_IGN);
            QVERIFY_THROWS_EXCEPTION(std::logic_error, SignalClose{[] {}});
            std::raise(SIGHUP);
            QCoreApplication::processEvents();
            QVERIFY(f.window->isVisible());
        }
        QVERIFY(Disposition(SIGTERM) == previousTerm);
        QVERIFY(Disposition(SIGINT) == previousInt);
        QVERIFY(Disposition(SIGHUP) == SIG_IGN);
        std::signal(SIGHUP, previousHup);
    }
};

QTEST_MAIN(SignalCloseTest)
#include "SignalClose_test.moc"
