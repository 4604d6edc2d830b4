#pragma once
// Our own simple wave player: plays a whole RIFF wave file held in memory through SDL audio.
//
// Only the program's own embedded waves ever reach it (PCM 8/16 bit and MS ADPCM, any rate).
// SDL audio starts on the first sound, not at program start, and the output device stays open
// for the next sound, because opening and closing it each time costs more than the short cues.
// An open device keeps SDL's audio thread feeding silence, so the caller closes it once the
// sounds have stopped for a while (CloseWaveDevice); the next sound opens it again.
// A device that goes away (unplugged, its sound server gone) or stops taking samples ends the
// sound waited for at once; the next sound opens whatever output there is then.
//
// Every call that can wait on the device runs on the player's own thread (SoundThread): the
// caller's thread never blocks on a device that hangs. A device that stops answering is left
// alone and sounds return at once, silent, until it answers again.
//
// SDL's audio start-up installs no signal handlers here: the program ends on signals itself.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

// Flags of sndPlaySoundA.
constexpr std::uint32_t SND_SYNC = 0x0000;   // return when the sound has ended
constexpr std::uint32_t SND_ASYNC = 0x0001;  // start the sound and return at once
constexpr std::uint32_t SND_MEMORY = 0x0004; // `wave` points at a whole wave file in memory

// Plays the wave file `wave` of `size` bytes. SND_MEMORY must be set. Without SND_ASYNC the call
// returns when the sound has ended, calling `pump` about every 15 ms while it waits, so a window
// can keep painting. A new sound stops the one still playing. Returns false when nothing could
// be played: no SND_MEMORY, a buffer that is no wave file, or no audio device (silence), or one
// that does not answer.
bool sndPlaySoundA(const std::uint8_t* wave, std::size_t size, std::uint32_t flags,
                   const std::function<void()>& pump = {});

// Has the output device closed unless a sound is playing; returns at once. Safe to call any time.
void CloseWaveDevice();

// Stops the sound that is playing, as sndPlaySoundA(NULL, 0) does on Windows: a call waiting for
// it returns at its next look. Safe to call any time.
void StopWaveSound();

// Ends the player at the program's end: closes the device and stops SDL audio on the player's
// thread, waiting at most `allowance`. False when a device that stopped answering holds that
// thread: it cannot be joined, and the program must end without the static destructors
// (std::_Exit), after saving what it keeps. Sounds asked for later are silent.
bool EndWavePlayer(std::chrono::milliseconds allowance);

// For tests only: runs `use` on the player's thread with the SDL audio device it has open (0 when
// none), and returns after it. Tests pause or close the device behind the player's back to stand
// in for a device that stops or goes away.
void UseWaveDeviceForTesting(const std::function<void(std::uint32_t device)>& use);

// For tests only: the SDL audio device the player has open, 0 when none.
std::uint32_t WaveDeviceForTesting();
