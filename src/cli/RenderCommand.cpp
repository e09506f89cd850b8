// gantrywork-cli render FILE -o OUT.png: the picture FullRedraw composes, with the overlays.
#include <cstdio>
#include <memory>

#include "analysis/AnalysisRun.h"
#include "cli/Commands.h"
#include "model/Model.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/PngFile.h"
#include "render/Refresh.h"
#include "render/StructureDrawing.h"

namespace {

struct RenderOptions {
    std::string file, out;
    bool memberNumbers = false, jointNumbers = false, sectionLabels = false, fixityMarks = false;
    bool loadMagnitudes = false, triangles = false, noGrid = false, noRulers = false;
    bool stressLevels = false, brokenMembers = false;
};

void Render(const RenderOptions &options) {
    auto model = std::make_unique<Model>();
    if (!LoadStructureForCli(options.file, *model)) throw CLI::RuntimeError(1);
    Settings &settings = model->settings;
    settings.ShowTriangles = options.triangles;
    settings.ShowGrid = !options.noGrid;
    settings.ShowRulers = !options.noRulers;
    if (options.stressLevels || options.brokenMembers) {
        const AnalysisResult result = RunAnalysis(*model);
        if (result.outcome != AnalysisOutcome::Analysed)
            std::fprintf(stderr, "gantrywork-cli: %s: no results to colour: %s\n", options.file.c_str(),
                         result.message.empty() ? "the analysis did not finish" : result.message.c_str());
        settings.ShowStressLevels = options.stressLevels;
        settings.ShowBrokenMembers = options.brokenMembers;
    }
    auto drawing = std::make_unique<Drawing>();
    RecordingPlatform platform;
    FullRedraw(*drawing, *model, platform);
    if (options.sectionLabels) DrawMaterialLabels(*drawing, *model, platform);
    if (options.memberNumbers) DrawMemberNumbers(*drawing, *model, platform);
    if (options.fixityMarks) DrawFixityMarks(*drawing, *model, platform);
    if (options.loadMagnitudes) DrawLoadMagnitudes(*drawing, *model, platform);
    // Joint numbers live on the window only, so the window is what gets written.
    if (options.jointNumbers) DrawJointNumbers(*drawing, *model, platform);
    if (WritePng(drawing->WindowSurface, options.out) != 0) {
        ReportFileError(options.out, "the picture could not be written");
        throw CLI::RuntimeError(1);
    }
}

}  // namespace

void AddRenderCommand(CLI::App &app) {
    auto options = std::make_shared<RenderOptions>();
    CLI::App *command = app.add_subcommand(
        "render", "Write the drawing of a structure file as a 634 x 436 PNG picture, as the window shows it.");
    command->add_option("FILE", options->file, "structure data file (.gwd)")->required();
    command->add_option("-o,--output", options->out, "the PNG file to write")->required();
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
    command->callback([options] { Render(*options); });
}
