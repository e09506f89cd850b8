// gantrywork-cli render FILE -o OUT.png: the picture FullRedraw composes, with the overlays,
// optionally over a background picture and as the program's JPG export.
#include <cstdio>
#include <memory>

#include "analysis/AnalysisRun.h"
#include "analysis/LiveAnalysis.h"
#include "cli/CliCommands.h"
#include "cli/Outputs.h"
#include "io/BackgroundImage.h"
#include "io/FileExtension.h"
#include "io/JpegFile.h"
#include "io/PrintableName.h"
#include "model/Model.h"
#include "platform/headless/RecordingPlatform.h"
#include "io/PngFile.h"
#include "render/LiveReadout.h"
#include "render/Refresh.h"
#include "render/StructureDrawing.h"

namespace {

// Draws a structure file into an in-memory window and writes it as a PNG or JPG picture.
// AddRenderCommand binds the options to this struct, and its callback passes them to Render, which
// loads the model, turns the options into settings, runs the analyses asked for, redraws and then
// adds the overlays. The settings have to be complete before FullRedraw, and the overlays come
// after it. PNG output takes the window surface and JPG the BackBuffer, so the two can differ.
// Errors leave Render as a CLI::RuntimeError with status 2 for a refused output path and 1 for the
// rest.
struct RenderOptions {
    std::string file, out;
    bool memberNumbers = false, jointNumbers = false, sectionLabels = false, fixityMarks = false;
    bool loadMagnitudes = false, triangles = false, noGrid = false, noRulers = false;
    bool stressLevels = false, brokenMembers = false, live = false;
    std::string background;   // a BMP, JPEG or PNG picture shown behind the drawing, as Display, Background Image, Load
    bool fade = false;
    std::string format = "png";
};

void Render(const RenderOptions &options) {
    auto model = std::make_unique<Model>();
    const bool standard = IsStandardOutput(options.out);
    // Forcing the extension can change the path, so from here on the JPG branch uses out and not
    // the name as typed. PNG output and standard output keep the name as given.
    const std::string out = options.format == "jpg" && !standard ? ApplyExtension(options.out, "jpg") : options.out;
    // The typed name is checked by itself, then the final name together with the input files,
    // since the forced extension may make it a different file. This comes before the load, so a
    // refused path costs no work.
    if (!CheckOutputFile(options.out, {}) || !CheckOutputFile(out, {options.file, options.background}))
        throw CLI::RuntimeError(2);
    if (!LoadStructureForCli(options.file, *model)) throw CLI::RuntimeError(1);
    Settings &settings = model->settings;
    settings.ShowTriangles = options.triangles;
    settings.ShowGrid = !options.noGrid;
    settings.ShowRulers = !options.noRulers;
    if (options.stressLevels || options.brokenMembers) {
        SolverWorkspace workspace;
        const AnalysisResult result = RunAnalysis(*model, workspace);
        // A stopped analysis is just a warning here, unlike in the print command's results report:
        // the picture is still drawn and written, and the exit status can still be 0.
        if (result.outcome != AnalysisOutcome::Analysed)
            std::fprintf(stderr, "gantrywork-cli: %s: no results to colour: %s\n", PrintableName(options.file).c_str(),
                         result.message.empty() ? "the analysis did not finish" : result.message.c_str());
        settings.ShowStressLevels = options.stressLevels;
        settings.ShowBrokenMembers = options.brokenMembers;
    }
    auto drawing = std::make_unique<Drawing>();
    if (options.live) {
        // As the window shows the structure with Live Results on: a copy analysed, the file's own left alone.
        settings.LiveResults = 1;
        // Declared in this block, so the analysed copy and its result are used up by
        // ShowLiveResults before live is destroyed. The analysis for stress levels or broken
        // members above works on the loaded model instead, and both may run in one call.
        auto live = std::make_unique<LiveAnalysis>();
        const Model &analysed = AnalyseCopy(*live, *model);
        ShowLiveResults(*drawing, analysed, live->result);
    }
    if (!options.background.empty()) {
        // The picture goes straight into the drawing's bitmap, which has to be filled before
        // FullRedraw. A file that cannot be loaded ends the command; no picture is written without
        // its background.
        BackgroundStatus status = ReadBackgroundImage(options.background, drawing->BackgroundBitmap);
        if (status != BackgroundStatus::Loaded) {
            ReportFileError(options.background, BackgroundStatusMessage(status));
            throw CLI::RuntimeError(1);
        }
        settings.BackgroundShown = 1;
        settings.BackgroundFaded = options.fade;
        // Has to follow the ShowGrid line above to win over it: with a background and no
        // --no-grid, the setting goes from 1 to 0.
        settings.ShowGrid = 0;   // as loading a background does in the program
    }
    RecordingPlatform platform;
    // Composes the base picture from the model, the settings and the background; the overlays
    // below are drawn over it.
    FullRedraw(*drawing, *model, platform);
    if (options.sectionLabels) DrawMaterialLabels(*drawing, *model, platform);
    if (options.memberNumbers) DrawMemberNumbers(*drawing, *model, platform);
    if (options.fixityMarks) DrawFixityMarks(*drawing, *model, platform);
    if (options.loadMagnitudes) DrawLoadMagnitudes(*drawing, *model, platform);
    // Joint numbers live on the window only, so the window is what gets written.
    if (options.jointNumbers) DrawJointNumbers(*drawing, *model, platform);
    if (options.format == "jpg") {
        // The export takes the BackBuffer, without what lies on the window only.
        const std::string &path = out;
        Image captured;
        // Stays as the reason when CaptureBackBuffer fails, because the encoder that would replace
        // it is then not called.
        std::string error = "no picture to write";
        if (standard) {
            // A failed capture and a failed encoding both end as an empty string, so the one
            // emptiness test below covers the two.
            const std::string bytes = CaptureBackBuffer(drawing->BackBuffer, captured) == 0
                                          ? JpegBytes(captured, JpgQuality, &error) : std::string();
            if (bytes.empty()) ReportFileError(path, "the picture could not be made: " + error);
            if (bytes.empty() || !WriteOutput(path, bytes)) throw CLI::RuntimeError(1);
            return;
        }
        // The capture comes first and the || stops there if it fails, so WriteJpeg is not handed
        // an empty picture.
        if (CaptureBackBuffer(drawing->BackBuffer, captured) != 0 ||
            !WriteJpeg(path, captured, JpgQuality, SystemFileCalls(), &error)) {
            ReportFileError(path, "the picture could not be written: " + error);
            throw CLI::RuntimeError(1);
        }
        return;
    }
    if (standard) {
        // The PNG is encoded in memory and sent out as one string, from the same surface the file
        // branch below writes.
        if (!WriteOutput(out, EncodePng(drawing->WindowSurface))) throw CLI::RuntimeError(1);
        return;
    }
    std::string error;
    // For PNG, options.out and out are the same name. WritePng returns 0 on success and otherwise
    // leaves its reason in error.
    if (WritePng(drawing->WindowSurface, options.out, &error) != 0) {
        ReportFileError(options.out, "the picture could not be written: " + error);
        throw CLI::RuntimeError(1);
    }
}

}  // namespace

void AddRenderCommand(CLI::App &app) {
    // Shared with the callback, because parsing fills these fields after this function has
    // returned.
    auto options = std::make_shared<RenderOptions>();
    CLI::App *command = app.add_subcommand(
        "render", "Write the drawing of a structure file as a 634 x 436 PNG picture, as the window shows it.");
    command->add_option("FILE", options->file, "structure data file (.gwd)")->required();
    command->add_option("-o,--output", options->out, "the PNG file to write; - for standard output")->required();
    command->add_flag("--member-numbers", options->memberNumbers, "write the member numbers");
    command->add_flag("--joint-numbers", options->jointNumbers, "write the joint numbers");
    command->add_flag("--section-labels", options->sectionLabels, "the section legend and each member's section number");
    command->add_flag("--fixity-marks", options->fixityMarks, "circles at the pinned member ends");
    command->add_flag("--load-magnitudes", options->loadMagnitudes, "the value beside every load arrow");
    command->add_flag("--triangles", options->triangles, "fill the triangles of the structure green");
    command->add_flag("--no-grid", options->noGrid, "leave the grid out");
    command->add_flag("--no-rulers", options->noRulers, "leave the rulers out");
    command->add_flag("--stress-levels", options->stressLevels, "analyse, then colour the members by stress level");
    command->add_flag("--broken-members", options->brokenMembers, "analyse, then draw the members over capacity red");
    command->add_flag("--live", options->live,
                      "as with Live Results on: the members in the stress-level colours of an analysis (red where "
                      "broken with Calculate Maximum off) and its one-line read-out, or its message when it stops");
    CLI::Option *background = command->add_option(
        "--background", options->background,
        "an 8- or 24-bit BMP picture or a JPEG or PNG photograph stretched behind the drawing (the grid is then left out)");
    // Tied to the background option: --fade alone is a usage error found in parsing, so Render is
    // not reached.
    command->add_flag("--fade", options->fade, "lay the light hatch of Fade over the background picture")->needs(background);
    command->add_option("--format", options->format,
                        "png (default) or jpg: the whole BackBuffer as the JPG export writes it, quality 90, "
                        "extension .jpg forced; joint numbers are not in it")
        ->check(CLI::IsMember({"png", "jpg"}));
    // No result to translate here: Render throws the exit status itself, and returning normally
    // means the picture was written.
    command->callback([options] { Render(*options); });
}
