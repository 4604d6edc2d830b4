#pragma once
// The wave player's own thread, the only one that calls SDL audio: starting it, opening, feeding
// and closing the output device. This is the callers' side; the thread's is SoundOutput.
// A device can hang in any of those calls (a sound server that stops answering, a driver stuck
// writing), and closing a device waits for SDL's audio thread, so none of them may run on the
// window's thread. The callers only post requests and read answers under a lock that the sound
// thread never holds while it calls SDL; they learn that the device hangs from the thread being
// busy with one step for too long (Stuck), and then stop asking.
//
// Sounds are numbered in the order they are asked for. Only the newest one plays: a newer sound,
// a stop, or a caller giving up on its sound moves the newest number on, and the thread then
// stops whatever plays.

#include "platform/WaveFile.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

class SoundThread {
public:
    // What the thread has done with a sound.
    enum class Answer {
        None,       // not yet dealt with
        Playing,    // the device takes its samples
        Ended,      // played to its end, or cut short by a device that went away or stopped
        Failed,     // no device, or the wave could not be converted for it
        Superseded, // a newer sound or a stop came first
    };

    // Starts the thread. SDL audio itself starts with the first sound.
    SoundThread();
    // Ends the thread as End does, with a short allowance.
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Asks for `wave` to be played, stopping the sound that plays. Returns the sound's number, or
    // 0 when the thread is gone.
    unsigned Play(DecodedWave wave);

    // The thread's answer about `sound`, waiting at most `longest` for it to become one of the
    // final answers (Ended, Failed, Superseded), or also Playing when not `untilEnded`.
    Answer Await(unsigned sound, bool untilEnded, std::chrono::milliseconds longest);

    // Stops the sound that plays, as a newer one would.
    void Stop();
    // Stops `sound` unless a newer one has come: its caller no longer waits for it, and a device
    // that answers late must not start it then.
    void GiveUp(unsigned sound);

    // True while the thread has been busy with one step for longer than any working device takes:
    // it hangs in a device call. Nothing asked of it now would be answered in time.
    bool Stuck() const;

    // Closes the device unless a sound plays; the next sound opens it again.
    void CloseWhenIdle();

    // Closes the device, stops SDL audio and ends the thread, waiting at most `allowance`. False
    // when the thread hangs in a device call and was left behind: it cannot be joined, and the
    // process must end without waiting for it. Sounds asked for later are silent.
    bool End(std::chrono::milliseconds allowance);

    // For tests: runs `use` with the device (0 when none) on the sound thread and returns after it.
    void UseDevice(const std::function<void(std::uint32_t device)>& use);
    // For tests: the device that is open, 0 when none.
    std::uint32_t Device() const;

    // What the callers and the thread share (platform/SoundShared.h).
    struct Shared;

private:
    std::shared_ptr<Shared> mShared;
    std::thread mThread;
};
