// The wave player on SDL's disk driver, writing into a named pipe whose reader stands in for the
// sound card. When the reader goes away, the driver's next write fails and SDL marks the device
// lost, by the same path as for an unplugged card: the sound waited for must end at once, and the
// next sound must reach the output that is there then (a new reader).

#include "platform/WavePlayer.h"

#include "SoundPipe.h"
#include "TestWaves.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds Since(Clock::time_point start)
{
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// The reading end of the pipe: the "sound card". It must be there before the device opens, or
// the driver's open of the pipe waits for it.
class Listener {
public:
    explicit Listener(const std::string& pipe) : mFd(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~Listener() { Leave(); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    bool Ready() const { return mFd >= 0; }

    // Takes what has been written so far; the device writes silence (zero bytes) when no sound
    // plays, so any other byte was a sound.
    void Listen()
    {
        unsigned char buffer[16384];
        ssize_t got = 0;
        while (mFd >= 0 && (got = read(mFd, buffer, sizeof buffer)) > 0) {
            for (ssize_t i = 0; i < got; ++i) {
                mHeard += buffer[i] != 0 ? 1 : 0;
            }
        }
    }
    long Heard() const { return mHeard; }

    void Leave()
    {
        if (mFd >= 0) {
            close(mFd);
            mFd = -1;
        }
    }

private:
    int mFd;
    long mHeard = 0;
};

class WaveDeviceLost : public SoundPipeTest {};

TEST_F(WaveDeviceLost, WaitEndsAndTheNextSoundReachesTheNewOutput)
{
    const std::vector<std::uint8_t> longWave = MakeWave(2000);
    Listener first(mPipe);
    ASSERT_TRUE(first.Ready());

    // The card goes away once the sound has played for a while.
    const Clock::time_point start = Clock::now();
    milliseconds lostAt{0};
    EXPECT_TRUE(sndPlaySoundA(longWave.data(), longWave.size(), SND_MEMORY, [&] {
        first.Listen();
        if (lostAt == milliseconds{0} && Since(start) >= milliseconds(200)) {
            lostAt = Since(start);
            first.Leave();
        }
    }));
    const milliseconds took = Since(start);
    EXPECT_GT(first.Heard(), 0) << "the sound reached the first output before it went";
    ASSERT_GT(lostAt, milliseconds{0});
    EXPECT_LT(took - lostAt, milliseconds(400)) << "the wait went on " << (took - lostAt).count()
                                                << " ms after the output was lost";

    // Another output is there now: the next sound reaches it.
    Listener second(mPipe);
    ASSERT_TRUE(second.Ready());
    const std::vector<std::uint8_t> nextWave = MakeWave(300);
    EXPECT_TRUE(sndPlaySoundA(nextWave.data(), nextWave.size(), SND_MEMORY, [&] { second.Listen(); }));
    second.Listen();
    EXPECT_GT(second.Heard(), 0) << "the next sound never reached the new output";

    // Without a reader the device's writes fail, so closing it does not wait on a full pipe.
    second.Leave();
    CloseWaveDevice();
}

} // namespace
