#include "platform/SoundThread.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// How often the thread looks at the sound that plays.
constexpr Milliseconds kLookInterval{15};
// A device that has taken no samples for this long is given up on; a working one takes a buffer
// every few milliseconds.
constexpr Milliseconds kStallAllowance{500};
// The longest a working device takes to start, open or close; a step that takes longer hangs.
constexpr Milliseconds kStepAllowance{500};
// After a failed start, the next sound tries again only after this long.
constexpr Milliseconds kRetryAfterFailure{10000};
// What the destructor gives a thread that was not ended before.
constexpr Milliseconds kEndAllowance{300};

// A small device buffer keeps the latency low and makes closing the device quick.
constexpr Uint16 kDeviceSamples = 512;

struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

struct Request {
    enum class Kind { Play, CloseWhenIdle, UseDevice, End } kind;
    unsigned sound = 0;
    DecodedWave wave;
    std::function<void(std::uint32_t)> use;
};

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

// What the callers and the sound thread share. The thread never holds the mutex while it calls SDL.
struct SoundThread::Shared {
    std::mutex mutex;
    std::condition_variable wake; // for the thread: a request, or the newest sound moved on
    std::condition_variable news; // for the callers: an answer, or the thread's end
    std::deque<Request> requests;
    unsigned newest = 0;   // the sound that may play; a stop or a give-up moves it past the last asked
    unsigned asked = 0;    // the last sound number handed out
    unsigned answered = 0; // the sound the last answer is about
    Answer answer = Answer::None;
    bool ended = false;
    // When the thread began its current step (Clock ticks); 0 while it waits for work.
    std::atomic<Clock::rep> busySince{0};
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
        const Clock::rep since = busySince.load();
        return since != 0 && Clock::now() - Clock::time_point(Clock::duration(since)) > kStepAllowance;
    }
};

namespace {

// The sound thread's side: the device and the sound it plays. Everything here runs on that thread.
class Output {
public:
    explicit Output(std::shared_ptr<SoundThread::Shared> shared) : mShared(std::move(shared)) {}

    void Run()
    {
        for (;;) {
            std::optional<Request> request = NextWork();
            if (!request) {
                LookAtSound();
                continue;
            }
            switch (request->kind) {
            case Request::Kind::Play:
                StartSound(request->sound, request->wave);
                break;
            case Request::Kind::CloseWhenIdle:
                // A lost device may hold its queue for good.
                if (mPlaying == 0 && mDevice != 0 && (SDL_GetQueuedAudioSize(mDevice) == 0 || Lost())) {
                    CloseDevice();
                }
                break;
            case Request::Kind::UseDevice:
                request->use(mDevice);
                break;
            case Request::Kind::End:
                CloseDevice();
                if (mInitialised) {
                    SDL_QuitSubSystem(SDL_INIT_AUDIO);
                }
                {
                    const std::lock_guard lock(mShared->mutex);
                    mShared->ended = true;
                    mShared->busySince = 0;
                }
                mShared->news.notify_all();
                return;
            }
        }
    }

private:
    // Waits for a request, or until it is time to look at the sound that plays (nothing then).
    std::optional<Request> NextWork()
    {
        SoundThread::Shared& shared = *mShared;
        std::unique_lock lock(shared.mutex);
        shared.busySince = 0;
        const auto ready = [&] { return !shared.requests.empty() || (mPlaying != 0 && shared.newest != mPlaying); };
        if (mPlaying != 0) {
            shared.wake.wait_until(lock, mNextLook, ready);
        } else {
            shared.wake.wait(lock, ready);
        }
        shared.busySince = Clock::now().time_since_epoch().count();
        if (shared.requests.empty()) {
            return std::nullopt;
        }
        Request request = std::move(shared.requests.front());
        shared.requests.pop_front();
        return request;
    }

    void StartSound(unsigned sound, const DecodedWave& wave)
    {
        if (mShared->Newest() != sound) {
            return; // stopped, given up or replaced before its turn
        }
        std::vector<Uint8> samples;
        if (!OpenDevice() || !Convert(wave, samples)) {
            mShared->Tell(sound, SoundThread::Answer::Failed);
            return;
        }
        // The open may have taken long enough for the caller to give up.
        if (mShared->Newest() != sound) {
            return;
        }
        // A new sound stops the one still playing, as the system's wave player does.
        SDL_ClearQueuedAudio(mDevice);
        mPlaying = 0;
        const auto queued = static_cast<Uint32>(samples.size());
        if (SDL_QueueAudio(mDevice, samples.data(), queued) != 0) {
            mShared->Tell(sound, SoundThread::Answer::Failed);
            return;
        }
        SDL_PauseAudioDevice(mDevice, 0);
        const Clock::time_point now = Clock::now();
        mPlaying = sound;
        mEnd = now + wave.Length();
        mLastQueued = queued;
        mLastTaken = now;
        mNextLook = now + kLookInterval;
        mShared->Tell(sound, SoundThread::Answer::Playing);
    }

    // Ends the sound when it has been played to its end, was stopped, or its device went away or
    // stopped taking samples; otherwise sets the time of the next look.
    void LookAtSound()
    {
        if (mPlaying == 0) {
            return;
        }
        if (mShared->Newest() != mPlaying) {
            SDL_ClearQueuedAudio(mDevice);
            mPlaying = 0;
            return;
        }
        if (Lost()) {
            // Its caller hears at once; the next sound opens whatever output there is then.
            FinishSound();
            CloseDevice();
            return;
        }
        const Clock::time_point now = Clock::now();
        const Uint32 queued = SDL_GetQueuedAudioSize(mDevice);
        if (queued < mLastQueued) {
            mLastQueued = queued;
            mLastTaken = now;
        }
        if (queued == 0 && now >= mEnd) {
            FinishSound();
            return;
        }
        if (queued != 0 && now - mLastTaken >= kStallAllowance) {
            // The device hangs. Its caller hears at once; closing it waits for SDL's audio thread,
            // which may be stuck for as long as the device is, and the callers see this thread
            // busy meanwhile and leave sound quiet.
            FinishSound();
            SDL_ClearQueuedAudio(mDevice);
            CloseDevice();
            return;
        }
        const Milliseconds left = std::max(std::chrono::ceil<Milliseconds>(mEnd - now), Length(queued));
        mNextLook = now + std::clamp(left, Milliseconds{1}, kLookInterval);
    }

    void FinishSound()
    {
        mShared->Tell(mPlaying, SoundThread::Answer::Ended);
        mPlaying = 0;
    }

    // A device that was unplugged or whose sound server went away is stopped for good: SDL does
    // not open it again by itself, and a lost device may no longer take what is queued.
    bool Lost() const { return SDL_GetAudioDeviceStatus(mDevice) == SDL_AUDIO_STOPPED; }

    bool OpenDevice()
    {
        if (mDevice != 0 && !Lost()) {
            return true;
        }
        // A lost device is replaced at once, by whatever is the output device now.
        CloseDevice();
        const Clock::time_point now = Clock::now();
        if (mFailedAt && now - *mFailedAt < kRetryAfterFailure) {
            return false;
        }
        if (!mInitialised) {
            mInitialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        }
        if (mInitialised) {
            SDL_AudioSpec wanted{};
            wanted.freq = 44100;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = 2;
            wanted.samples = kDeviceSamples;
            mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &mSpec,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                              SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        }
        mShared->device = mDevice;
        // No device is silence, not an error.
        if (mDevice == 0) {
            mFailedAt = Clock::now();
            return false;
        }
        mFailedAt.reset();
        return true;
    }

    void CloseDevice()
    {
        if (mDevice != 0) {
            SDL_CloseAudioDevice(mDevice);
            mDevice = 0;
            mShared->device = 0;
        }
    }

    // The wave's samples in the device's format.
    bool Convert(const DecodedWave& wave, std::vector<Uint8>& out) const
    {
        const std::unique_ptr<SDL_AudioStream, StreamFree> stream(SDL_NewAudioStream(
            wave.format, static_cast<Uint8>(wave.channels), wave.rate, mSpec.format, mSpec.channels, mSpec.freq));
        if (!stream || SDL_AudioStreamPut(stream.get(), wave.bytes.data(), static_cast<int>(wave.bytes.size())) != 0 ||
            SDL_AudioStreamFlush(stream.get()) != 0) {
            return false;
        }
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
        const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size()));
        if (got <= 0) {
            return false;
        }
        out.resize(static_cast<std::size_t>(got));
        return true;
    }

    // How long `bytes` of the device's samples play.
    Milliseconds Length(long long bytes) const
    {
        return Milliseconds(bytes / (SDL_AUDIO_BITSIZE(mSpec.format) / 8 * mSpec.channels) * 1000 / mSpec.freq);
    }

    std::shared_ptr<SoundThread::Shared> mShared;
    bool mInitialised = false;
    std::optional<Clock::time_point> mFailedAt;
    SDL_AudioDeviceID mDevice = 0;
    SDL_AudioSpec mSpec{};
    unsigned mPlaying = 0; // the sound the device plays, 0 when none
    Clock::time_point mEnd;
    Uint32 mLastQueued = 0;
    Clock::time_point mLastTaken;
    Clock::time_point mNextLook;
};

} // namespace

SoundThread::SoundThread() : mShared(std::make_shared<Shared>())
{
    // Before the thread reads any hint: SDL's hints are not guarded against a concurrent change.
    SetHintsOnce();
    try {
        // The thread keeps the shared part alive, even when it is left behind at the end.
        mThread = std::thread([shared = mShared] {
            Output(shared).Run();
            // SDL frees what it keeps for a thread (its error text) only for threads it started.
            SDL_TLSCleanup();
        });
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
