/*
 * Turns the argument list into a CommandLine and leaves printing and exiting to the caller. A
 * parse error, help, version or a surplus file fills in a message, an exit code and the stream to
 * use; otherwise the result carries at most one file name. The first case that matches wins, so a
 * bad option beats --help, and --help beats --version.
 */
#include "platform/qt/CommandLine.h"

#include <QCommandLineParser>

CommandLine ParseCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Gantrywork: design, load and test model stick bridges."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("A structure (.gwd) to open."),
                                 QStringLiteral("[FILE]"));
    CommandLine result;
    const auto stop = [&result](int code, bool toError, const QString &message) {
        result.exitNow = true;
        result.exitCode = code;
        result.toError = toError;
        result.message = message;
        return result;
    };
    // parse reports failure by its return value, where process would print and end the program
    // itself.
    if (!parser.parse(arguments)) return stop(2, true, parser.errorText() + QLatin1Char('\n'));
    if (parser.isSet(help)) return stop(0, false, parser.helpText());
    if (parser.isSet(version))
        return stop(0, false, QStringLiteral("Gantrywork %1\n").arg(QLatin1String(ProgramVersion)));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) return stop(2, true, QStringLiteral("Only one FILE can be opened.\n") + parser.helpText());
    if (!files.isEmpty()) result.file = files.front();
    return result;
}
