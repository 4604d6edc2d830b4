#include "platform/WavePlayer.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// How often a synchronous sound hands control to the pump while it waits.
constexpr Milliseconds kPumpInterval{15};
// A device that has taken no samples for this long is given up on; a working one takes a buffer
// every few milliseconds.
constexpr Milliseconds kStallAllowance{500};
// After a failed start, the next sound tries again only after this long.
constexpr Milliseconds kRetryAfterFailure{10000};

// A small device buffer keeps the latency low and makes closing the device quick.
constexpr Uint16 kDeviceSamples = 512;

struct WaveBufferFree {
    void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};
struct StreamFree {
    void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// A decoded wave, converted to the device's format.
struct Samples {
    std::vector<Uint8> bytes;
    Milliseconds length{0};
};

int BytesPerFrame(const SDL_AudioSpec& spec) { return SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels; }

std::uint32_t ReadU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// A RIFF WAVE file whose chunks all lie inside the buffer, with a format and a data chunk. SDL
// trusts the chunk sizes it reads and would try to allocate whatever a damaged header claims.
bool IsWholeWave(const std::uint8_t* wave, std::size_t size)
{
    if (wave == nullptr || size < 12 || size > static_cast<std::size_t>(INT_MAX) ||
        std::memcmp(wave, "RIFF", 4) != 0 || std::memcmp(wave + 8, "WAVE", 4) != 0) {
        return false;
    }
    bool format = false;
    bool data = false;
    std::size_t offset = 12;
    while (size - offset >= 8) {
        const std::uint8_t* chunk = wave + offset;
        const std::size_t length = ReadU32(chunk + 4);
        if (length > size - offset - 8) {
            return false;
        }
        format = format || std::memcmp(chunk, "fmt ", 4) == 0;
        data = data || std::memcmp(chunk, "data", 4) == 0;
        // Chunks start on even offsets; the last one's pad byte may be missing.
        offset += 8 + length + (length & 1);
        if (offset >= size) {
            break;
        }
    }
    return format && data;
}

// The one output device of the program, opened on the first sound and kept for the next.
class AudioOutput {
public:
    static AudioOutput& Instance()
    {
        static AudioOutput output;
        return output;
    }

    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    ~AudioOutput()
    {
        CloseDevice();
        if (initialised_) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }

    bool Play(const std::uint8_t* wave, std::size_t size, bool wait, const std::function<void()>& pump)
    {
        if (!IsWholeWave(wave, size)) {
            return false;
        }
        // Decoding needs no audio device, so a damaged wave fails before any device work.
        std::unique_ptr<Uint8, WaveBufferFree> decoded;
        SDL_AudioSpec waveSpec{};
        Uint32 decodedLength = 0;
        {
            Uint8* buffer = nullptr;
            SDL_RWops* source = SDL_RWFromConstMem(wave, static_cast<int>(size));
            if (source == nullptr ||
                SDL_LoadWAV_RW(source, 1, &waveSpec, &buffer, &decodedLength) == nullptr) {
                return false;
            }
            decoded.reset(buffer);
        }
        if (decodedLength == 0 || !OpenDevice()) {
            return false;
        }
        Samples samples;
        if (!Convert(waveSpec, decoded.get(), decodedLength, samples)) {
            return false;
        }
        decoded.reset();

        // A new sound stops the one still playing, as the system's wave player does.
        SDL_ClearQueuedAudio(device_);
        const auto queued = static_cast<Uint32>(samples.bytes.size());
        if (SDL_QueueAudio(device_, samples.bytes.data(), queued) != 0) {
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        const unsigned sound = ++soundsStarted_;
        if (wait) {
            ++waiting_;
            WaitForEnd(sound, samples.length, queued, pump);
            --waiting_;
        }
        return true;
    }

    void Stop()
    {
        ++soundsStarted_;
        if (device_ != 0) {
            SDL_ClearQueuedAudio(device_);
        }
    }

    SDL_AudioDeviceID Device() const { return device_; }

    void CloseWhenIdle()
    {
        // A lost device may hold its queue for good.
        if (device_ != 0 && waiting_ == 0 && (SDL_GetQueuedAudioSize(device_) == 0 || Lost())) {
            CloseDevice();
        }
    }

private:
    AudioOutput() = default;

    // A device that was unplugged or whose sound server went away is stopped for good: SDL does
    // not open it again by itself, and a lost device may no longer take what is queued.
    bool Lost() const { return SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

    bool OpenDevice()
    {
        if (device_ != 0 && !Lost()) {
            return true;
        }
        // A lost device is replaced at once, by whatever is the output device now.
        CloseDevice();
        const Clock::time_point now = Clock::now();
        if (failedAt_ && now - *failedAt_ < kRetryAfterFailure) {
            return false;
        }
        if (!initialised_) {
            initialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        }
        if (initialised_) {
            SDL_AudioSpec wanted{};
            wanted.freq = 44100;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = 2;
            wanted.samples = kDeviceSamples;
            device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &spec_,
                                          SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_FORMAT_CHANGE |
                                              SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
        }
        // No device is silence, not an error.
        if (device_ == 0) {
            failedAt_ = now;
            return false;
        }
        failedAt_.reset();
        return true;
    }

    void CloseDevice()
    {
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
            device_ = 0;
        }
    }

    bool Convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length, Samples& out) const
    {
        const std::unique_ptr<SDL_AudioStream, StreamFree> stream(SDL_NewAudioStream(
            from.format, from.channels, from.freq, spec_.format, spec_.channels, spec_.freq));
        if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0 ||
            SDL_AudioStreamFlush(stream.get()) != 0) {
            return false;
        }
        out.bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
        const int got = SDL_AudioStreamGet(stream.get(), out.bytes.data(), static_cast<int>(out.bytes.size()));
        if (got <= 0) {
            return false;
        }
        out.bytes.resize(static_cast<std::size_t>(got));
        const long long frames = length / BytesPerFrame(from);
        out.length = Milliseconds(frames * 1000 / from.freq);
        return true;
    }

    Milliseconds Length(long long bytes) const
    {
        return Milliseconds(bytes / BytesPerFrame(spec_) * 1000 / spec_.freq);
    }

    // Sleeps in short steps until the sound has been played to its end, calling the pump between
    // steps. Returns early when the pump started another sound, which stopped this one, and when
    // the device is lost or stops taking samples: that device is closed, and the next sound opens
    // the output again.
    void WaitForEnd(unsigned sound, Milliseconds length, Uint32 queuedAtStart, const std::function<void()>& pump)
    {
        const Clock::time_point end = Clock::now() + length;
        Uint32 lastQueued = queuedAtStart;
        Clock::time_point lastTaken = Clock::now();
        for (;;) {
            if (pump) {
                pump();
            }
            if (sound != soundsStarted_ || device_ == 0) {
                return;
            }
            if (Lost()) {
                CloseDevice();
                return;
            }
            const Clock::time_point now = Clock::now();
            const Uint32 queued = SDL_GetQueuedAudioSize(device_);
            if (queued < lastQueued) {
                lastQueued = queued;
                lastTaken = now;
            }
            if (queued == 0 && now >= end) {
                return;
            }
            if (queued != 0 && now - lastTaken >= kStallAllowance) {
                CloseDevice();
                return;
            }
            const Milliseconds left = std::max(std::chrono::ceil<Milliseconds>(end - now), Length(queued));
            SDL_Delay(static_cast<Uint32>(std::clamp(left, Milliseconds{1}, kPumpInterval).count()));
        }
    }

    bool initialised_ = false;
    std::optional<Clock::time_point> failedAt_;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    unsigned soundsStarted_ = 0;
    int waiting_ = 0;
};

void SetWaveHintsOnce()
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

bool sndPlaySoundA(const std::uint8_t* wave, std::size_t size, std::uint32_t flags,
                   const std::function<void()>& pump)
{
    if ((flags & SND_MEMORY) == 0) {
        return false;
    }
    SetWaveHintsOnce();
    return AudioOutput::Instance().Play(wave, size, (flags & SND_ASYNC) == 0, pump);
}

void CloseWaveDevice() { AudioOutput::Instance().CloseWhenIdle(); }

void StopWaveSound() { AudioOutput::Instance().Stop(); }

std::uint32_t WaveDeviceForTesting() { return AudioOutput::Instance().Device(); }
