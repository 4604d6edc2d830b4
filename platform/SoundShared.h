#pragma once
// What the wave player's callers and its sound thread share: the requests, the answers and when
// the thread began what it is doing. The thread never holds the mutex while it calls SDL, so a
// caller never waits on the device.

#include "platform/SoundThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>

namespace wave_player {

using Clock = std::chrono::steady_clock;

// The longest a working device takes to start, open or close; a step that takes longer hangs.
constexpr std::chrono::milliseconds kStepAllowance{500};

struct Request {
    enum class Kind { Play, CloseWhenIdle, UseDevice, End } kind;
    unsigned sound = 0;
    DecodedWave wave;
    std::function<void(std::uint32_t)> use;
};

} // namespace wave_player

struct SoundThread::Shared {
    std::mutex mutex;
    std::condition_variable wake; // for the thread: a request, or the newest sound moved on
    std::condition_variable news; // for the callers: an answer, or the thread's end
    std::deque<wave_player::Request> requests;
    unsigned newest = 0;   // the sound that may play; a stop or a give-up moves it past the last asked
    unsigned asked = 0;    // the last sound number handed out
    unsigned answered = 0; // the sound the last answer is about
    Answer answer = Answer::None;
    bool ended = false;
    // When the thread began its current step (Clock ticks); 0 while it waits for work.
    std::atomic<wave_player::Clock::rep> busySince{0};
    std::atomic<std::uint32_t> device{0};

    unsigned Newest()
    {
        const std::lock_guard lock(mutex);
        return newest;
    }

    void Tell(unsigned sound, Answer what)
    {
        {
            const std::lock_guard lock(mutex);
            answered = sound;
            answer = what;
        }
        news.notify_all();
    }

    // The answer about `sound` as the callers see it; the mutex is held.
    Answer AnswerAbout(unsigned sound) const
    {
        if (answered == sound && (answer == Answer::Ended || answer == Answer::Failed)) {
            return answer;
        }
        if (newest != sound) {
            return Answer::Superseded;
        }
        return answered == sound ? answer : Answer::None;
    }

    bool Stuck() const
    {
        using wave_player::Clock;
        const Clock::rep since = busySince.load();
        return since != 0 && Clock::now() - Clock::time_point(Clock::duration(since)) > wave_player::kStepAllowance;
    }
};
