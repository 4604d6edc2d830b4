#include "table/sound/SoundCues.h"

#include "platform/WavePlayer.h"

#include "TestWaves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

TEST(SoundCues, CueNamesMapToTheirWaves)
{
    struct Case {
        const char* cue;
        int wave;
    };
    const Case cases[] = {
        {"WRONGCRD", 101},    {"MUSTPLAY", 101},    {"PLAYCARD", 102},    {"PAYPOT", 103},
        {"OTH_PLAYERS", 104}, {"OVERPOT", 105},     {"USERWON", 106},     {"OTHWON", 107},
        {"SOUNDON", 108},     {"SOUNDOFF", 109},    {"OVERPLAYER1", 110}, {"ANIMALSON", 110},
        {"HIGHSCORE", 111},   {"WANTMORE", 111},    {"OVERPLAYER2", 112}, {"OVERPLAYER3", 113},
        {"ANIMALSOFF", 113},
        // The comparison is exact: case, spaces and near misses are no cue.
        {"NOCARD", 0},        {"", 0},              {"playcard", 0},      {"PlayCard", 0},
        {" PLAYCARD", 0},     {"PLAYCARD ", 0},     {"OVERPLAYER", 0},    {"OVERPLAYER4", 0},
        {"OTH PLAYERS", 0},   {"114", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CueWaveNumber(c.cue), c.wave) << '"' << c.cue << '"';
    }
}

// Records which waves PlaySoundCue loads, handing out a short wave of our own.
class SoundCuesPlay : public testing::Test {
protected:
    void SetUp() override
    {
        SetWaveSource([this](int nWave) {
            loaded.push_back(nWave);
            return ToByteArray(MakeWave(120));
        });
    }
    void TearDown() override
    {
        SetWaveSource({});
        SetSoundPump({});
    }

    std::vector<int> loaded;
};

TEST_F(SoundCuesPlay, SoundOffOrNoCueLoadsNothing)
{
    PlaySoundCue(false, "HIGHSCORE");
    PlaySoundCue(false, "PLAYCARD");
    PlaySoundCue(true, "NOCARD");
    PlaySoundCue(true, "highscore");
    EXPECT_TRUE(loaded.empty());
}

// With sound on the cue's wave is loaded once and played to its end, with the window's pump
// called while it plays.
TEST_F(SoundCuesPlay, CuePlaysItsWaveToTheEnd)
{
    int pumped = 0;
    SetSoundPump([&pumped] { ++pumped; });
    const Clock::time_point start = Clock::now();
    PlaySoundCue(true, "ANIMALSOFF");
    EXPECT_GE(Clock::now() - start, milliseconds(105));
    EXPECT_EQ(loaded, std::vector<int>{113});
    EXPECT_GE(pumped, 3);
}

TEST(SoundCues, PlayWaveDataReportsWhetherTheWavePlayed)
{
    EXPECT_TRUE(PlayWaveData(ToByteArray(MakeWave(50)), SND_MEMORY));
    EXPECT_FALSE(PlayWaveData(QByteArray(), SND_MEMORY));
    EXPECT_FALSE(PlayWaveData(QByteArray("RIFF....WAVEjunk"), SND_MEMORY));
}

TEST(SoundCues, WavesAreLoadedOnlyByTheirNumbers)
{
    for (int nWave : {0, 100, 115, -101}) {
        EXPECT_TRUE(LoadCueWave(nWave).isEmpty()) << nWave;
    }
}

#ifdef SEVENS_HAVE_WAVE_RESOURCES
// Every cue's wave travels inside the program as a whole wave file.
TEST(SoundCues, EveryCueHasItsWaveInTheResources)
{
    for (int nWave = 101; nWave <= 114; ++nWave) {
        const QByteArray wave = LoadCueWave(nWave);
        ASSERT_GT(wave.size(), 44) << nWave;
        EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 4) == "WAVE") << nWave;
    }
}

// The one compressed wave (MS ADPCM, 0.38 s) decodes and plays for its stated length.
TEST(SoundCues, CompressedWavePlaysForItsLength)
{
    const QByteArray wave = LoadCueWave(CueWaveNumber("SOUNDOFF"));
    const Clock::time_point start = Clock::now();
    EXPECT_TRUE(PlayWaveData(wave, SND_MEMORY));
    const auto took = Clock::now() - start;
    EXPECT_GE(took, milliseconds(360));
    EXPECT_LE(took, milliseconds(1400));
}
#endif

} // namespace
