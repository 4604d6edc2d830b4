#pragma once
// Ends the program on SIGTERM, SIGINT and SIGHUP the way closing its window does, so a logout, a
// shutdown or Ctrl+C in a terminal keeps the settings instead of killing the program.
//
// The handler only writes the signal's number into a socket; the window's thread reads it
// through a QSocketNotifier and runs the program's answer (closing the window, or stopping the
// start while no window is up yet), then leaves every event loop. Socket notifiers are not user
// input, so the answer also comes while a sound plays (its wait processes every event but the
// user's), while a modal window or a message box is open and during a pause or a card's slide.

#include <QObject>

#include <array>
#include <csignal>
#include <cstddef>
#include <functional>

class QSocketNotifier;

class SignalClose final : public QObject {
    Q_OBJECT
public:
    // The signals that close the window. One that was ignored when the program started (as
    // `nohup` does with SIGHUP) stays ignored.
    static constexpr std::array<int, 3> kSignals{SIGHUP, SIGINT, SIGTERM};

    // Installs the handlers: from now on each of the signals runs `answer` on the thread that
    // made this object and then leaves every event loop (the application's exit). One instance
    // at a time (std::logic_error otherwise); std::system_error when the socket or a handler
    // cannot be set up, with nothing left installed.
    explicit SignalClose(std::function<void()> answer);
    // Puts back the handlers that were there before.
    ~SignalClose() override;

    SignalClose(const SignalClose&) = delete;
    SignalClose& operator=(const SignalClose&) = delete;

private:
    void OnSignalled();
    // Puts back the first `installed` of the previous handlers and closes the socket.
    void Uninstall(std::size_t installed);

    std::function<void()> mAnswer;
    std::array<int, 2> mSocket{-1, -1}; // [0] read by the window's thread, [1] written by the handler
    QSocketNotifier* mNotifier = nullptr;
};
