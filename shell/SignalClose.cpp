#include "shell/SignalClose.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <sys/socket.h>
#include <unistd.h>

namespace {

// The socket end the handler writes to; set before the handlers go in, reset after they are gone.
volatile std::sig_atomic_t gWriteEnd = -1;

// What each of SignalClose::kSignals did before; `installed` says which ones we replaced.
struct Previous {
    struct sigaction action {};
    bool installed = false;
};
std::array<Previous, SignalClose::kSignals.size()> gPrevious;

// Runs on whatever thread the signal lands on, between any two instructions: only
// async-signal-safe calls, and errno left as the interrupted code had it.
void OnCloseSignal(int signal)
{
    const int savedErrno = errno;
    const auto number = static_cast<unsigned char>(signal);
    // The socket does not block: when it is full it already holds a wake-up, and this byte is
    // not needed.
    [[maybe_unused]] const ssize_t written = write(gWriteEnd, &number, 1);
    errno = savedErrno;
}

[[noreturn]] void ThrowErrno(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

} // namespace

SignalClose::SignalClose(std::function<void()> answer) : mAnswer(std::move(answer))
{
    if (gWriteEnd != -1) {
        throw std::logic_error("the signals already close a window");
    }
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, mSocket.data()) != 0) {
        ThrowErrno("socketpair");
    }
    gWriteEnd = mSocket[1];
    mNotifier = new QSocketNotifier(mSocket[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &SignalClose::OnSignalled);

    struct sigaction action {};
    action.sa_handler = OnCloseSignal;
    sigemptyset(&action.sa_mask);
    // Whatever system call the signal interrupts goes on; the window closes from the event loop.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        Previous& previous = gPrevious[i];
        previous.installed = false;
        if (sigaction(kSignals[i], nullptr, &previous.action) != 0) {
            const int error = errno;
            Uninstall(i);
            errno = error;
            ThrowErrno("sigaction");
        }
        if (previous.action.sa_handler == SIG_IGN) {
            continue;
        }
        if (sigaction(kSignals[i], &action, nullptr) != 0) {
            const int error = errno;
            Uninstall(i);
            errno = error;
            ThrowErrno("sigaction");
        }
        previous.installed = true;
    }
}

SignalClose::~SignalClose() { Uninstall(kSignals.size()); }

void SignalClose::Uninstall(std::size_t installed)
{
    for (std::size_t i = 0; i < installed; ++i) {
        if (gPrevious[i].installed) {
            sigaction(kSignals[i], &gPrevious[i].action, nullptr);
            gPrevious[i].installed = false;
        }
    }
    // Only now can no handler write to the socket any more.
    gWriteEnd = -1;
    delete mNotifier;
    mNotifier = nullptr;
    for (int& end : mSocket) {
        if (end != -1) {
            ::close(end);
            end = -1;
        }
    }
}

void SignalClose::OnSignalled()
{
    // Several signals may have come; one close answers them all.
    unsigned char numbers[32];
    while (read(mSocket[0], numbers, sizeof numbers) > 0) {
    }
    if (mAnswer) {
        mAnswer();
    }
    // The window's close normally ends the program by itself (it was the last window); the
    // signal ends it even if another window were still open, and ends the loop of any box
    // that is open while the program starts (quit() would do nothing before the main loop runs).
    QCoreApplication::exit(0);
}
