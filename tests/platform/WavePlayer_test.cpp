// The wave player against SDL's dummy audio driver, which takes samples at about the speed of a
// real sound card, so a synchronous sound lasts about as long as its wave.

#include "platform/WavePlayer.h"

#include "TestWaves.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

bool Play(const std::vector<std::uint8_t>& wave, std::uint32_t flags, const std::function<void()>& pump = {})
{
    return sndPlaySoundA(wave.data(), wave.size(), flags, pump);
}

// Waves of several formats play to their end before the call returns.
TEST(WavePlayer, SynchronousSoundReturnsWhenItHasEnded)
{
    struct Case {
        int ms;
        int rate;
        int bits;
        int channels;
    };
    for (const Case c : {Case{250, 22050, 16, 1}, Case{200, 22254, 8, 1}, Case{200, 11025, 16, 2}}) {
        SCOPED_TRACE(testing::Message() << c.bits << " bit, " << c.channels << " channel(s), " << c.rate << " Hz");
        const std::vector<std::uint8_t> wave = MakeWave(c.ms, c.rate, c.bits, c.channels);
        const Clock::time_point start = Clock::now();
        EXPECT_TRUE(Play(wave, SND_MEMORY | SND_SYNC));
        const milliseconds took = Since(start);
        EXPECT_GE(took, milliseconds(c.ms - 15));
        EXPECT_LE(took, milliseconds(c.ms + 1000));
    }
}

// While it waits, the player hands control to the pump every 15 ms or so, so the window paints.
TEST(WavePlayer, WaitingCallsThePumpRegularly)
{
    const std::vector<std::uint8_t> wave = MakeWave(300);
    std::vector<Clock::time_point> calls;
    ASSERT_TRUE(Play(wave, SND_MEMORY, [&calls] { calls.push_back(Clock::now()); }));
    ASSERT_GE(calls.size(), 6u);
    milliseconds longestGap{0};
    for (std::size_t i = 1; i < calls.size(); ++i) {
        longestGap = std::max(longestGap, std::chrono::duration_cast<milliseconds>(calls[i] - calls[i - 1]));
    }
    EXPECT_LE(longestGap, milliseconds(200));
}

TEST(WavePlayer, AsynchronousSoundReturnsAtOnce)
{
    const std::vector<std::uint8_t> wave = MakeWave(1000);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(Play(wave, SND_MEMORY | SND_ASYNC));
    EXPECT_LT(Since(start), milliseconds(300));
    // The next synchronous sound stops it and waits only for itself.
    const std::vector<std::uint8_t> shortWave = MakeWave(100);
    const Clock::time_point second = Clock::now();
    EXPECT_TRUE(Play(shortWave, SND_MEMORY));
    EXPECT_LT(Since(second), milliseconds(600));
}

// A sound started while another is waited for (from a timer during the pump) stops the first:
// the outer call returns once the new sound has ended, not after its own long wave.
TEST(WavePlayer, NewSoundStopsTheOneBeingWaitedFor)
{
    const std::vector<std::uint8_t> longWave = MakeWave(2000);
    const std::vector<std::uint8_t> shortWave = MakeWave(100);
    bool started = false;
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(Play(longWave, SND_MEMORY, [&] {
        if (!started) {
            started = true;
            EXPECT_TRUE(Play(shortWave, SND_MEMORY));
        }
    }));
    EXPECT_LT(Since(start), milliseconds(1200));
}

// Anything that is not a whole wave file in memory plays nothing and fails at once.
TEST(WavePlayer, BadInputReturnsFalseQuickly)
{
    std::vector<std::uint8_t> truncated = MakeWave(100);
    truncated.resize(30);
    std::vector<std::uint8_t> wrongFormat = MakeWave(100);
    wrongFormat[20] = 0x55; // a format tag SDL does not know
    std::vector<std::uint8_t> noData = MakeWave(100);
    noData.resize(36);
    std::vector<std::uint8_t> notWave = MakeWave(100);
    std::memcpy(notWave.data() + 8, "AVI ", 4);
    std::vector<std::uint8_t> garbage(4000);
    for (std::size_t i = 0; i < garbage.size(); ++i) {
        garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    std::memcpy(garbage.data(), "RIFF", 4);
    std::memcpy(garbage.data() + 8, "WAVE", 4);

    struct Case {
        std::string name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {{"empty", {}},          {"header cut short", truncated}, {"unknown format", wrongFormat},
                          {"no data chunk", noData}, {"not a wave", notWave},       {"garbage after the header", garbage}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Clock::time_point start = Clock::now();
        EXPECT_FALSE(Play(c.bytes, SND_MEMORY));
        EXPECT_LT(Since(start), milliseconds(500));
    }
    EXPECT_FALSE(sndPlaySoundA(nullptr, 100, SND_MEMORY));
}

// Only waves in memory are played: a wave without SND_MEMORY would be a file name.
TEST(WavePlayer, WithoutMemoryFlagNothingPlays)
{
    const std::vector<std::uint8_t> wave = MakeWave(200);
    const Clock::time_point start = Clock::now();
    EXPECT_FALSE(Play(wave, SND_SYNC));
    EXPECT_LT(Since(start), milliseconds(150));
}

// After the device has been closed for idleness, the next sound opens it again.
TEST(WavePlayer, PlaysAgainAfterTheDeviceWasClosed)
{
    const std::vector<std::uint8_t> wave = MakeWave(100);
    ASSERT_TRUE(Play(wave, SND_MEMORY));
    CloseWaveDevice();
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(Play(wave, SND_MEMORY));
    EXPECT_GE(Since(start), milliseconds(85));
}

// A device that goes away or stops taking samples, mid-sound or between sounds, must neither hold
// the waiting call much longer nor leave sound dead for the rest of the session. Closing the
// device behind the player's back leaves it as SDL reports a lost one (stopped); pausing it stops
// it taking samples, as a device does whose sound server hangs.
TEST(WavePlayer, LostOrStalledDeviceEndsTheWaitAndTheNextSoundPlays)
{
    enum class Fault { Closed, Paused };
    enum class When { WhileWaiting, BetweenSounds };
    struct Case {
        const char* name;
        Fault fault;
        When when;
    };
    const Case cases[] = {
        {"lost while a sound plays", Fault::Closed, When::WhileWaiting},
        {"stalled while a sound plays", Fault::Paused, When::WhileWaiting},
        {"lost between sounds", Fault::Closed, When::BetweenSounds},
    };
    const auto breakDevice = [](Fault fault) {
        // On the player's thread, which may be using the device at this moment.
        UseWaveDeviceForTesting([fault](std::uint32_t id) {
            const auto device = static_cast<SDL_AudioDeviceID>(id);
            ASSERT_NE(device, 0u);
            if (fault == Fault::Closed) {
                SDL_CloseAudioDevice(device);
            } else {
                SDL_PauseAudioDevice(device, 1);
            }
        });
    };
    const std::vector<std::uint8_t> longWave = MakeWave(3000);
    const std::vector<std::uint8_t> nextWave = MakeWave(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Play(MakeWave(50), SND_MEMORY)); // the device is open

        if (c.when == When::WhileWaiting) {
            // The fault comes once the sound has been playing for a while.
            bool broken = false;
            const Clock::time_point start = Clock::now();
            Play(longWave, SND_MEMORY, [&] {
                if (!broken && Since(start) >= milliseconds(150)) {
                    broken = true;
                    breakDevice(c.fault);
                }
            });
            ASSERT_TRUE(broken);
            EXPECT_LT(Since(start), milliseconds(1200));
        } else {
            breakDevice(c.fault);
        }

        // The next sound plays in full on a device that works.
        const Clock::time_point next = Clock::now();
        EXPECT_TRUE(Play(nextWave, SND_MEMORY));
        EXPECT_GE(Since(next), milliseconds(985));
        EXPECT_NE(WaveDeviceForTesting(), 0u);
    }
}

// StopWaveSound ends the sound being waited for at once; the next sound plays as usual.
TEST(WavePlayer, StopEndsTheWaitingSound)
{
    const std::vector<std::uint8_t> wave = MakeWave(2000);
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(Play(wave, SND_MEMORY, [&] {
        if (Since(start) >= milliseconds(100)) {
            StopWaveSound();
        }
    }));
    EXPECT_LT(Since(start), milliseconds(600));
    const std::vector<std::uint8_t> shortWave = MakeWave(200);
    const Clock::time_point next = Clock::now();
    EXPECT_TRUE(Play(shortWave, SND_MEMORY));
    EXPECT_GE(Since(next), milliseconds(185));
}

// SDL's audio start-up would catch SIGINT and SIGTERM for SDL's event queue, which nothing here
// reads: the program would no longer end on them. Once sound has played, both still do what the
// process had them do (the default, or nothing if it was started ignoring them).
TEST(WavePlayer, PlayingLeavesTheEndingSignalsAlone)
{
    ASSERT_TRUE(Play(MakeWave(50), SND_MEMORY));
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction now {};
        ASSERT_EQ(sigaction(signal, nullptr, &now), 0);
        EXPECT_TRUE(now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) << "signal " << signal << " is caught";
    }
}

} // namespace
