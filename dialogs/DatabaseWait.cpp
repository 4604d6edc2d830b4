#include "dialogs/DatabaseWait.h"

#include "platform/HeldBackInput.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <exception>
#include <memory>
#include <vector>

namespace {

using Shows = std::vector<std::function<void()>>;

// The boxes and beeps of the work running on this thread, when it is a database worker.
thread_local Shows* tShowsOfThisWork = nullptr;

// How many waits for database work are on the window's thread's stack.
int gWaiting = 0;

} // namespace

bool DatabaseWorkRunning() { return gWaiting > 0; }

bool ShowWhenWorkIsDone(std::function<void()> show)
{
    if (tShowsOfThisWork == nullptr)
        return false;
    tShowsOfThisWork->push_back(std::move(show));
    return true;
}

void RunDatabaseWork(const std::function<void()>& work)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        work();
        return;
    }
    Shows shows;
    std::exception_ptr failure;
    const std::unique_ptr<QThread> worker(QThread::create([&] {
        tShowsOfThisWork = &shows;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        tShowsOfThisWork = nullptr;
    }));
    // A name a debugger, and a test watching the process from outside, can see.
    worker->setObjectName(QStringLiteral("DatabaseWork"));
    QEventLoop loop;
    // Sent from the worker, the signal reaches the loop as an event: it cannot be lost even when
    // the work ends before the loop starts.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    ++gWaiting;
    worker->start();
    // A close or a signal may end this loop early (the application's exit ends every loop);
    // the wait below is then as long as the work's own, never longer than its busy limit.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
    --gWaiting;
    LookAtHeldBackInput();
    for (const std::function<void()>& show : shows)
        show();
    if (failure)
        std::rethrow_exception(failure);
}
