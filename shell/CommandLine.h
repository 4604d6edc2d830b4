#pragma once
// The program's command line, read before any window or file is opened: --help and --version
// answer without a display, and a mistake is told in one line.

#include <QString>
#include <QStringList>

#include <string>

struct CommandLineAnswer {
    enum class Action {
        Play, // start the game
        Print // print the text to standard output and end with the status
    };
    Action action = Action::Play;
    QString text;   // for Print: what to print; for a mistake: the one line for standard error
    int status = 0; // for Print or a mistake: the exit status

    // Play: open this window's table to guests on this port (0: don't), or join another's table
    // at joinHost:joinPort (empty host: don't). The table code to give or to offer; empty when
    // hosting: a fresh one is drawn.
    quint16 hostPort = 0;
    QString joinHost;
    quint16 joinPort = 0;
    std::string tableCode;
};

// The exit status of a command line that was not understood, as for most Linux commands.
inline constexpr int kUsageStatus = 2;

// Reads the arguments as given to main (the program's name first). Qt's own options (-platform,
// -style, ...) are let through for QApplication to take.
CommandLineAnswer ReadCommandLine(const QStringList& arguments);
