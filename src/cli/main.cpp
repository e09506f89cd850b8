// gantrywork-cli: analyses, reports and exports structure data files in batch.
#include <csignal>

#include <CLI/CLI.hpp>

#include "cli/CliCommands.h"

int main(int argc, char **argv) {
    CLI::App app{"gantrywork-cli: the command-line companion of Gantrywork v1.77.\n"
                 "Reads structure data files (.gwd), analyses them and prints or writes reports.\n"
                 "Exit status: 0 when every file was read and every output written, 1 when any\n"
                 "file could not be read or written, 2 for a usage error."};
    // At most one here and exactly one checked after parsing, so --version works alone.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", "gantrywork-cli 1.77");
    // A reader that left or a file-size limit is a write error the commands report, not the end.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);

    // Each subcommand adds itself (declared in cli/CliCommands.h, defined in its own file).
    AddAnalyzeCommand(app);
    AddDataCommand(app);
    AddDxfCommand(app);
    AddAnimateCommand(app);
    AddRenderCommand(app);
    AddPrintCommand(app);
    AddCutListCommand(app);
    AddReportCommand(app);

    try {
        app.parse(argc, argv);
        if (app.get_subcommands().empty()) throw CLI::RequiredError("A subcommand");
    } catch (const CLI::RuntimeError &failure) {
        return failure.get_exit_code();
    } catch (const CLI::ParseError &error) {
        const int status = app.exit(error);
        return status == 0 ? 0 : 2;
    }
    return 0;
}
