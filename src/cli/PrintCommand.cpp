// gantrywork-cli print: the drawing, the data report or the results report as a PDF file,
// page for page as the program prints them.
#include <iostream>
#include <memory>

#include "analysis/AnalysisRun.h"
#include "cli/CliCommands.h"
#include "cli/Outputs.h"
#include "cli/LocalTime.h"
#include "io/DataReport.h"
#include "io/LocalePaper.h"
#include "io/PrintJob.h"
#include "io/TemplatePages.h"
#include "io/ResultsReport.h"
#include "model/Model.h"
#include "model/Totals.h"
#include "platform/pdf/PdfPrintSurface.h"
#include "render/Glyphs.h"

namespace {

// Turns one structure file into one PDF: AddPrintCommand binds the command-line options to this
// struct, and its callback checks the output path and then calls PrintFile. PrintFile loads the
// model, builds the report text if one is asked for, opens a PDF surface on a file or on memory,
// and hands it to the matching print routine. Failures travel as false from PrintFile and leave
// the callback as a CLI::RuntimeError carrying the exit status.
struct PrintOptions {
    std::string file;
    std::string what = "drawing";
    std::string output;
    std::string paper;
    bool noMaximum = false;
    bool noSelfWeight = false;
};

// The printed document, or false with the reason reported.
bool PrintFile(const PrintOptions &options) {
    auto model = std::make_unique<Model>();
    model->settings.CalculateMaximum = options.noMaximum ? 0 : 1;
    model->settings.IncludeMemberWeight = options.noSelfWeight ? 0 : 1;
    if (!LoadStructureForCli(options.file, *model)) return false;

    std::string text;
    std::string documentName;
    // Drawing and template match neither branch and leave text and documentName empty; they are
    // printed from the model itself. The material totals are computed first because the report is
    // built from the same model.
    if (options.what == "data") {
        ComputeMaterialTotals(*model);
        text = BuildDataReport(*model, options.file, 1, CurrentLocalTime());
        documentName = "Gantrywork Data";
    } else if (options.what == "results") {
        SolverWorkspace workspace;
        const AnalysisResult result = RunAnalysis(*model, workspace);
        // Anything short of a finished analysis ends here, before a PDF surface is opened.
        if (result.outcome != AnalysisOutcome::Analysed) {
            ReportFileError(options.file, "no results: " + result.message);
            return false;
        }
        ComputeMaterialTotals(*model);
        text = BuildResultsReport(*model, CurrentLocalTime());
        documentName = "Gantrywork Results";
    }

    // An empty option means none was given, so the locale decides. The option check admits just
    // letter and a4, so whatever is not a4 here is letter.
    const PaperSize paper = options.paper.empty() ? DefaultPaperSize() : options.paper == "a4" ? PaperSize::A4 : PaperSize::Letter;
    // This text stays in place for standard output, since OpenPdfBytesSurface is not given the
    // error string to fill. Like bytes, it is declared before pdf and so outlives the surface.
    std::string error = "the pages could not be made";
    // Standard output takes the finished file: the pages are made in memory first.
    std::string bytes;
    const bool standard = IsStandardOutput(options.output);
    std::unique_ptr<PrintSurface> pdf =
        standard ? OpenPdfBytesSurface(bytes, paper) : OpenPdfPrintSurface(options.output, paper, &error);
    // Template printing has its own status codes, so it reports and returns here: 2 is a template
    // too large for the sheet, blamed on the structure file, and 1 is a failed write, blamed on
    // the output.
    if (options.what == "template") {
        ComputeMaterialTotals(*model);
        const int16_t status = PrintTemplateDocument(*pdf, *model, options.file);
        if (status == 2) ReportFileError(options.file, TemplateTooLargeMessage(*model, pdf->Sheet()));
        if (status == 1) ReportFileError(options.output, "cannot write the PDF file: " + error);
        return status == 0 && (!standard || WriteOutput(options.output, bytes));
    }
    const int16_t status = options.what == "drawing"
                               ? PrintDrawingDocument(*pdf, *model, LoadGlyphImages(), options.file)
                               : PrintReportDocument(*pdf, documentName, text);
    if (status != 0) {
        ReportFileError(options.output, "cannot write the PDF file: " + error);
        return false;
    }
    // With a named file the surface has already done the writing; with - the finished bytes still
    // have to go out, and that write decides the result.
    return !standard || WriteOutput(options.output, bytes);
}

}  // namespace

void AddPrintCommand(CLI::App &app) {
    // The options bind to these fields by reference and are filled during parsing, after this
    // function has returned. The callback's copy of the pointer keeps them alive until then.
    auto options = std::make_shared<PrintOptions>();
    CLI::App *command = app.add_subcommand(
        "print",
        "Write the pages the program prints as a PDF file (the printable area the whole sheet):\n"
        "  drawing: the structure drawing on one page, turned a quarter turn\n"
        "  data:    the data report in pages of 65 lines\n"
        "  results: the results report after the analysis, in pages of 65 lines; a structure\n"
        "           whose analysis stops has no results and is an error\n"
        "  template: the structure at full size tiled over as many sheets as it needs (A1, A2, ...\n"
        "           B1, with overlap bands, alignment marks, a check square and a map), then its\n"
        "           cut list (36 in or 914 mm sticks, 1/32 in or 1 mm kerf)");
    command->add_option("FILE", options->file, "structure data file (.gwd)")->required();
    command->add_option("--what", options->what, "drawing (default), data, results or template")
        ->check(CLI::IsMember({"drawing", "data", "results", "template"}));
    command->add_option("--paper", options->paper,
                        "letter or a4; the default is the locale's paper size (LC_PAPER), else letter")
        ->check(CLI::IsMember({"letter", "a4"}));
    command->add_option("-o,--output", options->output, "the PDF file to write; - for standard output")->required();
    command->add_flag("--no-maximum", options->noMaximum, "turn Calculate Maximum off: rate the drawn loads as they are");
    command->add_flag("--no-self-weight", options->noSelfWeight, "turn Include Member Weight off");
    // Runs once the options are parsed. The output is checked before anything is loaded, giving
    // status 2 if refused; a failure inside PrintFile gives 1.
    command->callback([options] {
        if (!CheckOutputFile(options->output, {options->file})) throw CLI::RuntimeError(2);
        if (!PrintFile(*options)) throw CLI::RuntimeError(1);
    });
}
