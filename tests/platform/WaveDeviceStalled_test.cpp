// A sound device that stops answering, on SDL's disk driver: a pipe whose reader has stopped (the
// driver's writes block once the pipe is full, and closing the device waits for them) or a pipe
// that nobody opened for reading (opening the device blocks). Neither may hold the caller of a
// sound for long, nor keep it from calling the pump that paints the window meanwhile; the sounds
// after it must return quickly too.

#include "platform/WavePlayer.h"

#include "SoundPipe.h"
#include "TestWaves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A process that opens the pipe for reading and stops itself at once, as a sound server does that
// hangs: it holds the pipe open and never reads.
class StoppedReader {
public:
    explicit StoppedReader(const std::string& pipe)
    {
        const char* path = pipe.c_str();
        const pid_t parent = getpid();
        mPid = fork();
        if (mPid == 0) {
            // Only async-signal-safe calls here: the test process has threads. The reader ends
            // with the test even when the test is killed for taking too long.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent) {
                _exit(1);
            }
            if (open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) < 0) {
                _exit(1);
            }
            raise(SIGSTOP);
            _exit(0);
        }
        int status = 0;
        mStopped = mPid > 0 && waitpid(mPid, &status, WUNTRACED) == mPid && WIFSTOPPED(status);
    }
    // Killing the reader makes the blocked writes fail, which frees the sound device.
    ~StoppedReader()
    {
        if (mPid > 0) {
            kill(mPid, SIGKILL);
            waitpid(mPid, nullptr, 0);
        }
    }
    StoppedReader(const StoppedReader&) = delete;
    StoppedReader& operator=(const StoppedReader&) = delete;

    bool Stopped() const { return mStopped; }

private:
    pid_t mPid = -1;
    bool mStopped = false;
};

enum class Reader { Stopped, Missing };

class WaveDeviceStalled : public SoundPipeTest, public testing::WithParamInterface<Reader> {
protected:
    void TearDown() override
    {
        if (GetParam() == Reader::Missing) {
            // A reader that comes and goes lets the blocked open of the device return.
            const int reader = open(mPipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (reader >= 0) {
                close(reader);
            }
        }
        SoundPipeTest::TearDown();
    }
};

TEST_P(WaveDeviceStalled, SoundsReturnSoonAndKeepPumping)
{
    std::optional<StoppedReader> reader;
    if (GetParam() == Reader::Stopped) {
        reader.emplace(mPipe);
        ASSERT_TRUE(reader->Stopped());
    }
    // The first sound meets the fault and may wait for it a while; the later ones find the
    // device given up on.
    struct Case {
        const char* name;
        milliseconds allowed;
    };
    const Case cases[] = {{"first sound", milliseconds(1500)},
                          {"second sound", milliseconds(700)},
                          {"third sound", milliseconds(700)}};
    const std::vector<std::uint8_t> wave = MakeWave(3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Clock::time_point> looks{Clock::now()};
        sndPlaySoundA(wave.data(), wave.size(), SND_MEMORY, [&looks] { looks.push_back(Clock::now()); });
        looks.push_back(Clock::now());
        const auto took = std::chrono::duration_cast<milliseconds>(looks.back() - looks.front());
        EXPECT_LT(took, c.allowed);
        milliseconds longestGap{0};
        for (std::size_t i = 1; i < looks.size(); ++i) {
            longestGap = std::max(longestGap, std::chrono::duration_cast<milliseconds>(looks[i] - looks[i - 1]));
        }
        EXPECT_LE(longestGap, milliseconds(200)) << "the pump was not called for that long";
    }
}

INSTANTIATE_TEST_SUITE_P(Pipe, WaveDeviceStalled, testing::Values(Reader::Stopped, Reader::Missing),
                         [](const testing::TestParamInfo<Reader>& param) {
                             return param.param == Reader::Stopped ? "ReaderStopped" : "NoReader";
                         });

} // namespace
