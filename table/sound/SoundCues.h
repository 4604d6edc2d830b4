#pragma once
// Every sound of the game is a named cue. PlaySoundCue maps the name to one of the program's
// wave resources and plays it to its end through the wave player, but only while sound is on.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The wave resource number of a cue name, compared exactly (case matters); 0 when the name is
// no cue, for example "NOCARD".
int CueWaveNumber(std::string_view sCue);

// Plays the cue and returns when the sound has ended. With sound off, or for a name that is no
// cue, it returns at once without loading anything. Failures are silent.
void PlaySoundCue(bool gbSoundOn, const std::string& sCue);

// Plays a whole wave file held in `abWave` through sndPlaySoundA with `lFlags`; true when the
// wave player played it.
bool PlayWaveData(const QByteArray& abWave, std::uint32_t lFlags);

// Stops the cue that is playing: the PlaySoundCue waiting for it returns at once.
void StopSoundCue();

// The window's hook that keeps it painting while a sound plays; called about every 15 ms while
// a sound is waited for. Set once by the window; an empty function waits without pumping.
void SetSoundPump(std::function<void()> pump);

// The bytes of wave resource `nWave`, ":/waves/<nWave>.wav"; empty when there is no such wave.
QByteArray LoadCueWave(int nWave);

// Where PlaySoundCue takes its waves from: LoadCueWave unless replaced (tests hand in their own
// waves and see what is loaded). An empty function restores LoadCueWave.
using WaveSource = std::function<QByteArray(int nWave)>;
void SetWaveSource(WaveSource source);
