// Database work away from the window's thread: the window goes on handling its events while the
// work waits on the disk or on another copy's lock, the caller gets the work's result (or its
// failure) only once it is done, and the work's message boxes open on the window's thread once
// the work is done: the worker never waits for the window's thread, which may be waiting for it.

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QElapsedTimer>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <stdexcept>

#include "data/DatabaseError.h"
#include "data/UserData.h"
#include "dialogs/DatabaseWait.h"
#include "dialogs/QtMessenger.h"
#include "tests/support/DatabaseFolder.h"

class DatabaseWaitTest : public QObject {
    Q_OBJECT

private slots:
    void windowHandlesEventsWhileAnotherCopyHoldsTheLock();
    void resultAndFailureComeBackFromTheWorker();
    void boxesOpenOnTheWindowThreadOnceTheWorkIsDone();
    void anEndedLoopWaitsForTheWorkNotTheOtherWayRound();
};

void DatabaseWaitTest::windowHandlesEventsWhileAnotherCopyHoldsTheLock()
{
    DatabaseFolder folder;
    // Another copy of the game is in the middle of a write, which it finishes when the window
    // next handles an event. The player's write gets through only if the window handles events
    // while that write waits; on a held window it would wait out its time and fail.
    folder.db().exec("BEGIN IMMEDIATE");
    folder.db().exec("UPDATE system SET nextuserid = nextuserid");
    QTimer::singleShot(0, this, [&folder] { folder.db().exec("COMMIT"); });
    SetDatabaseBusyTimeout(std::chrono::milliseconds(1500));

    RecordingMessenger messenger;
    const std::int32_t id = AwaitDatabase([&] { return GetNextUserID(folder.g, messenger); });
    SetDatabaseBusyTimeout(Database::kDefaultBusyTimeout);

    QVERIFY(id > 0);
    QVERIFY(!folder.g.gbDBError);
    QVERIFY(messenger.messages.empty());
}

void DatabaseWaitTest::resultAndFailureComeBackFromTheWorker()
{
    QThread* const windowThread = QThread::currentThread();
    QThread* const worker = AwaitDatabase([] { return QThread::currentThread(); });
    QVERIFY(worker != windowThread);

    QVERIFY_THROWS_EXCEPTION(DatabaseError, AwaitDatabase([] { throw DatabaseError(5, "database is locked"); }));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RunDatabaseWork([] { throw std::runtime_error("disk gone"); }));
}

void DatabaseWaitTest::boxesOpenOnTheWindowThreadOnceTheWorkIsDone()
{
    std::atomic<bool> workDone{false};
    QStringList titles;
    bool allOnWindowThread = true;
    bool allAfterTheWork = true;
    std::function<void(QWidget*)> answer = [&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box != nullptr);
        titles << box->windowTitle();
        allOnWindowThread = allOnWindowThread && box->thread() == qApp->thread();
        allAfterTheWork = allAfterTheWork && workDone;
        box->button(QMessageBox::Ok)->click();
        if (titles.size() < 2)
            WhenModalOpens(answer);
    };
    WhenModalOpens(answer);
    QtMessenger messenger(nullptr);
    AwaitDatabase([&] {
        messenger.MessageBox("5: database is locked", "GetNextUserID", MessageIcon::Exclamation);
        messenger.MessageBox("The new user cannot be added.", "UpdateDatabase", MessageIcon::Exclamation);
        workDone = true;
    });
    QCOMPARE(titles, (QStringList{QStringLiteral("GetNextUserID"), QStringLiteral("UpdateDatabase")}));
    QVERIFY(allOnWindowThread);
    QVERIFY(allAfterTheWork);
}

// A close or a signal ends every event loop, the wait's too, and the window's thread then waits
// for the worker. A worker that showed its box through the window's thread at that moment would
// wait for it in turn, for good.
void DatabaseWaitTest::anEndedLoopWaitsForTheWorkNotTheOtherWayRound()
{
    std::atomic<bool> loopEnded{false};
    QTimer::singleShot(0, qApp, [&] {
        QCoreApplication::exit(0);
        loopEnded = true;
    });
    QtMessenger messenger(nullptr);
    QElapsedTimer waited;
    waited.start();
    AwaitDatabase([&] {
        // The box is asked for only once the window's thread has left the wait's loop.
        while (!loopEnded)
            QThread::yieldCurrentThread();
        messenger.MessageBox("5: database is locked", "GetNextUserID", MessageIcon::Exclamation);
    });
    QVERIFY(waited.elapsed() < 5000);

    ForgetApplicationExit();
    bool loopRuns = false;
    QTimer::singleShot(0, qApp, [&] { loopRuns = true; });
    QTRY_VERIFY(loopRuns);
}

QTEST_MAIN(DatabaseWaitTest)
#include "DatabaseWait_test.moc"
