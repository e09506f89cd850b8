// The program's arguments: help, version, one structure to open, and what is refused.
#include <gtest/gtest.h>

#include "platform/qt/CommandLine.h"

namespace {

// One row of the table: the arguments in, and the parsed result expected out. messageHas is a
// fragment to be found in the message, so the wording around it is free to change.
struct Case {
    QStringList arguments;
    bool exitNow;
    int exitCode;
    QString file;
    QString messageHas;
};

TEST(CommandLine, AnswersHelpAndVersionAndTakesOneFile) {
    // The list starts with the program's own name, as argv does, and that name must not be taken
    // for the FILE.
    const QString program = QStringLiteral("gantrywork");
    const Case cases[] = {
        {{program}, false, 0, {}, {}},
        {{program, QStringLiteral("examples/pratt-truss.gwd")}, false, 0, QStringLiteral("examples/pratt-truss.gwd"), {}},
        {{program, QStringLiteral("--version")}, true, 0, {}, QStringLiteral("Gantrywork 1.77\n")},
        {{program, QStringLiteral("-v")}, true, 0, {}, QStringLiteral("Gantrywork 1.77\n")},
        {{program, QStringLiteral("--help")}, true, 0, {}, QStringLiteral("[FILE]")},
        {{program, QStringLiteral("-h")}, true, 0, {}, QStringLiteral("--version")},
        {{program, QStringLiteral("--frobnicate")}, true, 2, {}, QStringLiteral("frobnicate")},
        {{program, QStringLiteral("a.gwd"), QStringLiteral("b.gwd")}, true, 2, {}, QStringLiteral("Only one FILE")},
        // A file whose name starts with a dash, after the end of the options.
        {{program, QStringLiteral("--"), QStringLiteral("-odd.gwd")}, false, 0, QStringLiteral("-odd.gwd"), {}},
    };
    for (const Case &c : cases) {
        // Puts the arguments of the row into a failure message, since the rows share the same
        // checks.
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = ParseCommandLine(c.arguments);
        EXPECT_EQ(line.exitNow, c.exitNow);
        EXPECT_EQ(line.exitCode, c.exitCode);
        EXPECT_EQ(line.file, c.file);
        // Refused arguments end with code 2 and go to the error output, while the answers to help
        // and version end with 0 and do not.
        EXPECT_EQ(line.toError, c.exitCode != 0);
        EXPECT_TRUE(line.message.contains(c.messageHas)) << line.message.toStdString();
        // The version text is compared whole, so nothing may be added around it.
        if (c.arguments.contains(QStringLiteral("--version"))) {
            EXPECT_EQ(line.message, c.messageHas);
        }
    }
}

}  // namespace
