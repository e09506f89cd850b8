#pragma once
#include <QString>
#include <QStringList>

// What the program's arguments ask for. Parsed with only a QCoreApplication's worth of Qt,
// so --help and --version answer without a display.
inline constexpr const char *ProgramVersion = "1.77";

struct CommandLine {
    bool exitNow = false;   // --help, --version or a bad argument: print `message` and stop
    int exitCode = 0;
    bool toError = false;   // the message goes to standard error
    QString message;
    QString file;           // the structure to open at start, empty for none
};

CommandLine ParseCommandLine(const QStringList &arguments);
