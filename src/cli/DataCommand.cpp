// gantrywork-cli data FILE: prints the data report of a structure file.
#include <ctime>
#include <memory>

#include "cli/CliCommands.h"
#include "cli/Outputs.h"
#include "cli/LocalTime.h"
#include "io/DataReport.h"
#include "model/Model.h"
#include "model/Totals.h"

// Reads one structure file and prints its data report, stamped with the current local time. The
// material totals are computed between loading and building the report. A failed read or write
// ends with status 1.
void AddDataCommand(CLI::App &app) {
    auto file = std::make_shared<std::string>();
    CLI::App *command = app.add_subcommand("data", "Print the data report of a structure file: weight, bill of "
                                                   "materials, joints and members (CR LF line ends).");
    command->add_option("FILE", *file, "structure data file (.gwd)")->required();
    // The captured shared pointer keeps the file name alive until the parsed command runs.
    command->callback([file] {
        auto model = std::make_unique<Model>();
        if (!LoadStructureForCli(*file, *model)) throw CLI::RuntimeError(1);
        ComputeMaterialTotals(*model);
        StandardOutput out;
        out.Write(BuildDataReport(*model, *file, 1, CurrentLocalTime()));
        if (out.Failed()) throw CLI::RuntimeError(1);
    });
}
