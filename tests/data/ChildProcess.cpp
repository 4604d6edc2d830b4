/*
 * Runs a child with its standard output on a non-blocking pipe. readAvailable drains the pipe into
 * whole lines, wait polls until the output ends or the deadline passes and then reaps the child,
 * and the destructor kills and reaps a child that was never waited for.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

extern char** environ;

ChildProcess::ChildProcess(const std::vector<std::string>& args)
{
    int pipeFds[2];
    // Both ends close on exec, so the child holds only the dup2 copy. The parent's write end is
    // closed below, so the read end sees end of file once the child exits.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // dup2 leaves the copy open across exec; every other descriptor of ours closes there.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    // posix_spawn does no PATH search, so args[0] must be a path.
    const int rc = posix_spawn(&mPid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        throw std::runtime_error("cannot start " + args[0]);
    }
    mOut = pipeFds[0];
    fcntl(mOut, F_SETFL, fcntl(mOut, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess()
{
    if (mPid > 0) {
        ::kill(mPid, SIGKILL);
        int status = 0;
        while (waitpid(mPid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (mOut >= 0)
        close(mOut);
}

bool ChildProcess::readAvailable()
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(mOut, buffer, sizeof buffer);
        if (got > 0) {
            mPartial.append(buffer, static_cast<std::size_t>(got));
            std::size_t end;
            // Text after the last newline stays in mPartial until its own newline arrives.
            while ((end = mPartial.find('\n')) != std::string::npos) {
                mLines.push_back(mPartial.substr(0, end));
                mPartial.erase(0, end + 1);
            }
            continue;
        }
        if (got == 0)
            return false;
        if (errno == EINTR)
            continue;
        return true; // EAGAIN: nothing more for now
    }
}

void ChildProcess::kill()
{
    if (mPid > 0)
        ::kill(mPid, SIGKILL);
}

int ChildProcess::wait(std::chrono::milliseconds deadline)
{
    const auto until = std::chrono::steady_clock::now() + deadline;
    // The output ends when the child does (it is the only writer).
    while (readAvailable()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            mTimedOut = true;
            kill();
            break;
        }
        pollfd fd{mOut, POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left.count()));
    }
    int status = 0;
    while (waitpid(mPid, &status, 0) < 0 && errno == EINTR) {
    }
    // With the child reaped, setting mPid to -1 keeps kill and the destructor from signalling it
    // again. The read below collects any output that came after the last poll.
    mPid = -1;
    readAvailable();
    return status;
}
