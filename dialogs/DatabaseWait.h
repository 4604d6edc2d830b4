#pragma once
// Database work that can wait on the disk runs on a worker thread while the window goes on
// painting. A write syncs the file to the disk several times, which takes from a millisecond to a
// tenth of a second depending on the disk, and a lock held by another running copy of the game
// can keep a statement waiting for seconds; on the window's own thread either would freeze it.
//
// The call still returns only when the work is done, exactly as if it had run in place: user
// input is held back meanwhile (as while a sound plays), so nothing the player does can start
// other work in between. The worker never waits on the window's thread: the message boxes and
// beeps of the work are kept and shown on the window's thread, in their order, once the work is
// done. So the window's thread can always wait for the worker (a close or a signal ends the
// wait's event loop), and the worker always ends within the database's own busy limit. Called
// from any other thread, or with no application, the work simply runs in place.

#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

// Runs work and returns when it has finished; an exception it throws is thrown again here.
void RunDatabaseWork(const std::function<void()>& work);

// The same for work that returns a value.
template <typename Work>
auto AwaitDatabase(Work&& work) -> std::invoke_result_t<Work&>
{
    using Result = std::invoke_result_t<Work&>;
    if constexpr (std::is_void_v<Result>) {
        RunDatabaseWork(work);
    } else {
        std::optional<Result> result;
        RunDatabaseWork([&] { result.emplace(work()); });
        return std::move(*result);
    }
}

// True while the window's thread waits for database work.
bool DatabaseWorkRunning();

// On a database worker: keeps `show` to be run on the window's thread once the work is done and
// returns true. Anywhere else returns false and does nothing.
bool ShowWhenWorkIsDone(std::function<void()> show);
