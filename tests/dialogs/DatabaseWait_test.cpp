// Database work away from the window's thread: the window goes on handling its events while the
// work waits on the disk or on another copy's lock, the caller gets the work's result (or its
// failure) only once it is done, and the work's message boxes open on the window's thread.

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <chrono>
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
    void boxOpensOnTheWindowThreadAndTheWorkWaitsForIt();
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

void DatabaseWaitTest::boxOpensOnTheWindowThreadAndTheWorkWaitsForIt()
{
    std::atomic<bool> goneOn{false};
    bool boxOnWindowThread = false;
    bool workWaited = false;
    const ModalShownWatch watch([&](QWidget* window) {
        auto* box = qobject_cast<QMessageBox*>(window);
        QVERIFY(box != nullptr);
        boxOnWindowThread = box->thread() == qApp->thread();
        workWaited = !goneOn;
        box->button(QMessageBox::Ok)->click();
    });
    QtMessenger messenger(nullptr);
    AwaitDatabase([&] {
        messenger.MessageBox("The disk is full.", "UpdateDatabase", MessageIcon::Exclamation);
        goneOn = true;
    });
    QVERIFY(boxOnWindowThread);
    QVERIFY(workWaited);
    QVERIFY(goneOn);
}

QTEST_MAIN(DatabaseWaitTest)
#include "DatabaseWait_test.moc"
