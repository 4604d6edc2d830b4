#pragma once
// A child process whose standard output the test reads line by line: another copy of the
// game's database work (sevens_data_worker).

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

class ChildProcess {
public:
    // Starts the program (args[0], a path) with its output into a pipe; its error output is the
    // test's. Throws std::runtime_error when it cannot be started.
    explicit ChildProcess(const std::vector<std::string>& args);
    // A child still running is killed and reaped.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The read end of the output pipe, for poll.
    int outputFd() const { return mOut; }
    // Reads what the child has written so far without waiting. False at the end of its output.
    bool readAvailable();
    // The complete lines read so far.
    const std::vector<std::string>& lines() const { return mLines; }

    void kill();
    // Reads the rest of the output and reaps the child; its wait status. A child still running
    // at the deadline is killed, and the result says so (timedOut()).
    int wait(std::chrono::milliseconds deadline);
    bool timedOut() const { return mTimedOut; }

private:
    pid_t mPid = -1;
    int mOut = -1;
    std::string mPartial;
    std::vector<std::string> mLines;
    bool mTimedOut = false;
};
