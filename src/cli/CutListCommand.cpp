// gantrywork-cli cutlist FILE: the pieces to cut per section and the stock sticks they come from.
#include <iostream>
#include <memory>

#include "model/Totals.h"
#include "cli/CliCommands.h"
#include "cli/Outputs.h"
#include "io/CutListText.h"
#include "model/CutList.h"
#include "model/Model.h"

namespace {

// Reads one structure file, works out its cut list for a stock length and a kerf, and prints it as
// text or CSV. The two lengths stay strings until the callback runs, because the structure's
// settings decide the unit they are converted to. OptionLength then parses each one or takes the
// default for that unit. A file that cannot be read or a failed write ends with status 1, a bad
// length with 2.
struct CutListOptions {
    std::string file;
    std::string stockLength;
    std::string kerf;
    std::string format = "text";
};

// The option's length in the structure's cut unit, its default when not given.
std::optional<double> OptionLength(const std::string &text, const char *option, CutUnit unit, double fallback) {
    // An empty result means a bad length, so an option left out must return its fallback here,
    // before parsing.
    if (text.empty()) return fallback;
    std::string reason;
    const std::optional<double> length = ParseCutLength(text, unit, &reason);
    if (!length) std::cerr << "gantrywork-cli: " << option << ": " << reason << "\n";
    return length;
}

}  // namespace

void AddCutListCommand(CLI::App &app) {
    auto options = std::make_shared<CutListOptions>();
    CLI::App *command = app.add_subcommand(
        "cutlist",
        "Print the cut list of a structure file: for each section every piece with its member number\n"
        "and its cut length (between joint centres, to 1/16 in, or 1 mm for SI structures; a doubled\n"
        "member is two pieces, a and b), and the stock sticks to buy with the pieces cut from each\n"
        "(first-fit decreasing, a kerf between cuts). A piece longer than the stock is marked with *\n"
        "and put on no stick. The section totals are the data report's bill of materials.\n"
        "CSV columns: section, member, doubled (0/1), piece (1, or 1 and 2), cut_length, unit (in/mm),\n"
        "stick (numbered from 1 within its section; empty when too long), too_long (0/1).");
    command->add_option("FILE", options->file, "structure data file (.gwd)")->required();
    command->add_option("--stock-length", options->stockLength,
                        "length of a stock stick with its unit: 36in (the default for English structures), "
                        "914mm (the default for SI), 91.4cm, 1-1/2in");
    command->add_option("--kerf", options->kerf, "width of a saw cut with its unit: 1/32in or 1mm (the defaults), 0.5mm");
    command->add_option("--format", options->format, "text (default, CR LF lines) or csv")
        ->check(CLI::IsMember({"text", "csv"}));
    command->callback([options] {
        auto model = std::make_unique<Model>();
        if (!LoadStructureForCli(options->file, *model)) throw CLI::RuntimeError(1);
        // The unit comes from the loaded model, so the file has to be read before the lengths can
        // be parsed.
        const CutUnit unit = CutUnitOf(model->settings);
        const auto stock = OptionLength(options->stockLength, "--stock-length", unit, DefaultStockLength(unit));
        const auto kerf = OptionLength(options->kerf, "--kerf", unit, DefaultKerf(unit));
        // Tested after both lengths are parsed, so one run reports a mistake in each of them.
        if (!stock || !kerf) throw CLI::RuntimeError(2);
        // Only the stock length is held above 0 here; this check does not look at the kerf.
        if (*stock <= 0) {
            std::cerr << "gantrywork-cli: --stock-length: a stock stick needs a length above 0\n";
            throw CLI::RuntimeError(2);
        }
        ComputeMaterialTotals(*model);
        const CutList cuts = ComputeCutList(*model, *stock, *kerf);
        StandardOutput out;
        out.Write(options->format == "csv" ? CutListCsv(*model, cuts) : CutListText(*model, cuts, options->file));
        // Write returns nothing, so a failure such as a closed pipe or a full disk shows only in
        // Failed.
        if (out.Failed()) throw CLI::RuntimeError(1);
    });
}
