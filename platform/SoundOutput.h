#pragma once
// The sound thread's side of the wave player: the one place that calls SDL audio.

#include "platform/SoundThread.h"

#include <memory>

namespace wave_player {

// Serves the requests in `shared` until asked to end: starts SDL audio with the first sound, opens
// the device and keeps it, plays the newest sound, watches it to its end and tells the callers.
// A device that goes away or stops taking samples ends the sound and is closed; the next sound
// opens whatever output there is then.
void RunOutput(const std::shared_ptr<SoundThread::Shared>& shared);

} // namespace wave_player
