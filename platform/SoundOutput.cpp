#include "platform/SoundOutput.h"

#include "platform/SoundShared.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace wave_player {
namespace {

using Milliseconds = std::chrono::milliseconds;

// How often the thread looks at the sound that plays.
constexpr Milliseconds kLookInterval{15};
// A device that has taken no samples for this long is given up on; a working one takes a buffer
// every few milliseconds.
constexpr Milliseconds kStallAllowance{500};
// After a failed start, the next sound tries again only after this long.
constexpr Milliseconds kRetryAfterFailure{10000};

// A small device buffer keeps the latency low and makes closing the device quick.
constexpr Uint16 kDeviceSamples = 512;

struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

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
            mDevice = SDL_OpenAudioDevice(nullptr, 0, &wanted, &mDeviceFormat,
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
            wave.format, static_cast<Uint8>(wave.channels), wave.rate, mDeviceFormat.format, mDeviceFormat.channels, mDeviceFormat.freq));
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
        return Milliseconds(bytes / (SDL_AUDIO_BITSIZE(mDeviceFormat.format) / 8 * mDeviceFormat.channels) * 1000 / mDeviceFormat.freq);
    }

    std::shared_ptr<SoundThread::Shared> mShared;
    bool mInitialised = false;
    std::optional<Clock::time_point> mFailedAt;
    SDL_AudioDeviceID mDevice = 0;
    SDL_AudioSpec mDeviceFormat{};
    unsigned mPlaying = 0; // the sound the device plays, 0 when none
    Clock::time_point mEnd;
    Uint32 mLastQueued = 0;
    Clock::time_point mLastTaken;
    Clock::time_point mNextLook;
};

} // namespace

void RunOutput(const std::shared_ptr<SoundThread::Shared>& shared)
{
    Output(shared).Run();
    // SDL frees what it keeps for a thread (its error text) only for threads it started.
    SDL_TLSCleanup();
}

} // namespace wave_player
