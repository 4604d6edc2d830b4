#include "platform/WavePlayer.h"

#include "platform/SoundThread.h"
#include "platform/WaveFile.h"

#include <optional>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::milliseconds;

// How often a synchronous sound hands control to the pump while it waits.
constexpr Milliseconds kPumpInterval{15};
// Beyond its length, the longest a synchronous sound is waited for: the device's start, and the
// half second after which a device that takes no samples is given up on, with room to spare. The
// player's thread normally answers well before; this bounds the wait whatever it does.
constexpr Milliseconds kWaitBeyondLength{2000};

// Started by the first sound. At the program's end its destructor ends the thread, or leaves it
// behind when a hanging device holds it.
std::optional<SoundThread>& Slot()
{
    static std::optional<SoundThread> player;
    return player;
}

SoundThread& Player()
{
    if (!Slot()) {
        Slot().emplace();
    }
    return *Slot();
}

} // namespace

bool sndPlaySoundA(const std::uint8_t* wave, std::size_t size, std::uint32_t flags,
                   const std::function<void()>& pump)
{
    if ((flags & SND_MEMORY) == 0) {
        return false;
    }
    SoundThread& player = Player();
    std::optional<DecodedWave> decoded = DecodeWave(wave, size);
    // A device that hangs is not asked again until it answers; meanwhile sounds are silent.
    if (!decoded || player.Stuck()) {
        return false;
    }
    const bool untilEnded = (flags & SND_ASYNC) == 0;
    const Clock::time_point deadline = Clock::now() + kWaitBeyondLength + (untilEnded ? decoded->Length() : Milliseconds{0});
    const unsigned sound = player.Play(std::move(*decoded));
    if (sound == 0) {
        return false;
    }
    for (;;) {
        const SoundThread::Answer answer = player.Await(sound, untilEnded, kPumpInterval);
        switch (answer) {
        case SoundThread::Answer::Ended:
        case SoundThread::Answer::Superseded: // a newer sound, or a stop
            return true;
        case SoundThread::Answer::Failed:
            return false;
        case SoundThread::Answer::Playing:
            if (!untilEnded) {
                return true;
            }
            break;
        case SoundThread::Answer::None:
            break;
        }
        if (player.Stuck() || Clock::now() >= deadline) {
            // The device hangs: the sound is dropped, so that it does not start when the device
            // answers at last.
            player.GiveUp(sound);
            return answer == SoundThread::Answer::Playing;
        }
        if (pump) {
            pump();
        }
    }
}

void CloseWaveDevice()
{
    if (Slot()) {
        Slot()->CloseWhenIdle();
    }
}

void StopWaveSound()
{
    if (Slot()) {
        Slot()->Stop();
    }
}

bool EndWavePlayer(std::chrono::milliseconds allowance) { return !Slot() || Slot()->End(allowance); }

void UseWaveDeviceForTesting(const std::function<void(std::uint32_t device)>& use) { Player().UseDevice(use); }

std::uint32_t WaveDeviceForTesting() { return Player().Device(); }
