#pragma once
// Database work that can wait on the disk runs on a worker thread while the window goes on
// painting. A write syncs the file to the disk several times, which takes from a millisecond to a
// tenth of a second depending on the disk, and a lock held by another running copy of the game
// can keep a statement waiting for seconds; on the window's own thread either would freeze it.
//
// The call still returns only when the work is done, exactly as if it had run in place: user
// input is held back meanwhile (as while a sound plays), so nothing the player does can start
// other work in between. Message boxes the work shows go through QtMessenger, which shows them
// on the window's thread. Called from any other thread, or with no application, the work simply
// runs in place.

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
