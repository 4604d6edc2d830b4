#include "platform/SoundThread.h"

#include "platform/SoundOutput.h"
#include "platform/SoundShared.h"

#include <SDL.h>

#include <future>
#include <system_error>
#include <utility>

namespace {

using wave_player::Request;

// What the destructor gives a thread that was not ended before.
constexpr std::chrono::milliseconds kEndAllowance{300};

void SetHintsOnce()
{
    static const bool set = [] {
        // Take the length of a compressed wave from its fact chunk, for exact lengths.
        SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "truncate");
        // SDL's own SIGINT and SIGTERM handlers only post a quit event to SDL's event queue,
        // which nothing here reads: with them the program would no longer end on those signals.
        // The program handles them itself (closing its window, saving the settings).
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        return true;
    }();
    (void)set;
}

} // namespace

SoundThread::SoundThread() : mShared(std::make_shared<Shared>())
{
    // Before the thread reads any hint: SDL's hints are not guarded against a concurrent change.
    SetHintsOnce();
    try {
        // The thread keeps the shared part alive, even when it is left behind at the end.
        mThread = std::thread([shared = mShared] { wave_player::RunOutput(shared); });
    } catch (const std::system_error&) {
        mShared->ended = true; // no thread: silence
    }
}

SoundThread::~SoundThread() { End(kEndAllowance); }

unsigned SoundThread::Play(DecodedWave wave)
{
    Shared& shared = *mShared;
    unsigned sound = 0;
    {
        const std::lock_guard lock(shared.mutex);
        if (shared.ended || !mThread.joinable()) {
            return 0;
        }
        sound = ++shared.asked;
        shared.newest = sound;
        shared.requests.push_back({Request::Kind::Play, sound, std::move(wave), {}});
    }
    shared.wake.notify_one();
    return sound;
}

SoundThread::Answer SoundThread::Await(unsigned sound, bool untilEnded, std::chrono::milliseconds longest)
{
    Shared& shared = *mShared;
    std::unique_lock lock(shared.mutex);
    const auto settled = [&] {
        const Answer answer = shared.AnswerAbout(sound);
        return shared.ended || (answer != Answer::None && (answer != Answer::Playing || !untilEnded));
    };
    shared.news.wait_for(lock, longest, settled);
    return shared.ended ? Answer::Superseded : shared.AnswerAbout(sound);
}

void SoundThread::Stop()
{
    {
        const std::lock_guard lock(mShared->mutex);
        mShared->newest = ++mShared->asked;
    }
    mShared->wake.notify_one();
    mShared->news.notify_all();
}

void SoundThread::GiveUp(unsigned sound)
{
    {
        const std::lock_guard lock(mShared->mutex);
        if (mShared->newest != sound) {
            return;
        }
        mShared->newest = ++mShared->asked;
    }
    mShared->wake.notify_one();
}

bool SoundThread::Stuck() const { return mShared->Stuck(); }

void SoundThread::CloseWhenIdle()
{
    {
        const std::lock_guard lock(mShared->mutex);
        if (mShared->ended || !mThread.joinable()) {
            return;
        }
        mShared->requests.push_back({Request::Kind::CloseWhenIdle, 0, {}, {}});
    }
    mShared->wake.notify_one();
}

bool SoundThread::End(std::chrono::milliseconds allowance)
{
    if (!mThread.joinable()) {
        return mShared->ended;
    }
    Shared& shared = *mShared;
    {
        std::unique_lock lock(shared.mutex);
        shared.newest = ++shared.asked;
        shared.requests.push_back({Request::Kind::End, 0, {}, {}});
        shared.wake.notify_one();
        shared.news.wait_for(lock, allowance, [&] { return shared.ended || shared.Stuck(); });
        if (!shared.ended) {
            // The thread keeps what it shares; later sounds find no thread and stay silent.
            lock.unlock();
            mThread.detach();
            return false;
        }
    }
    mThread.join();
    return true;
}

void SoundThread::UseDevice(const std::function<void(std::uint32_t device)>& use)
{
    std::promise<void> done;
    std::future<void> finished = done.get_future();
    {
        const std::lock_guard lock(mShared->mutex);
        if (mShared->ended || !mThread.joinable()) {
            return;
        }
        mShared->requests.push_back({Request::Kind::UseDevice, 0, {}, [&](std::uint32_t device) {
                                         use(device);
                                         done.set_value();
                                     }});
    }
    mShared->wake.notify_one();
    finished.wait();
}

std::uint32_t SoundThread::Device() const { return mShared->device; }
