// gantrywork-cli animate FILE -o DIR: every picture the Analyze command shows, as PNG files.
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AnalyzeCommand.h"
#include "app/App.h"
#include "cli/CliCommands.h"
#include "io/AtomicFile.h"
#include "io/PngFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Refresh.h"

namespace {

// The window of the recording platform after every copy, with the fake clock's time: a picture
// is on screen until the next one arrives. A picture of the whole window that another one
// replaces at once (the rulers' own copies during a full redraw) is never seen and is dropped.
class FrameCapture : public RecordingPlatform {
public:
    struct Frame {
        Image picture;
        uint32_t shownAt;
        bool whole;
    };
    std::vector<Frame> frames;

    void CopyToWindow(const Image &surface, Rect area) override {
        RecordingPlatform::CopyToWindow(surface, area);
        const bool whole = area.left <= 0 && area.top <= 0 && area.right >= window.Width() && area.bottom >= window.Height();
        if (!frames.empty() && whole && frames.back().whole && frames.back().shownAt == clock) frames.pop_back();
        frames.push_back({window, clock, whole});
    }
};

struct AnimateOptions {
    std::string file, directory;
    int delay = 400;
    bool noCollapse = false, straight = false, noMaximum = false, noSelfWeight = false;
};

void Animate(const AnimateOptions &options) {
    FrameCapture window;
    auto app = std::make_unique<App>(window);
    if (!LoadStructureForCli(options.file, app->model)) throw CLI::RuntimeError(1);
    Settings &settings = app->model.settings;
    settings.AnimationDelay = static_cast<int16_t>(options.delay);
    if (options.noCollapse) {
        settings.ShowCollapse = 0;
        settings.ShowDisplacements = 1;
    }
    if (options.straight) settings.ShowBentMembers = 0;
    if (options.noMaximum) settings.CalculateMaximum = 0;
    if (options.noSelfWeight) settings.IncludeMemberWeight = 0;

    FullRedraw(app->drawing, app->model, window);   // the structure as the window shows it when opened
    window.frames.clear();
    AnalyzeCommand(*app);

    std::error_code failure;
    std::filesystem::create_directories(options.directory, failure);
    const std::filesystem::path directory(options.directory);
    const std::string indexPath = (directory / "index.txt").string();
    std::string index = "# frame, then how long it stays on screen in milliseconds (the last one stays)\n";
    std::string error;
    for (size_t i = 0; i < window.frames.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%03zu.png", i);
        const std::string path = (directory / name).string();
        if (WritePng(window.frames[i].picture, path, &error) != 0) {
            ReportFileError(path, "cannot be written: " + error);
            throw CLI::RuntimeError(1);
        }
        index += std::string(name) + ' ';
        if (i + 1 < window.frames.size())
            index += std::to_string(window.frames[i + 1].shownAt - window.frames[i].shownAt) + '\n';
        else
            index += "stays\n";
    }
    if (WriteFileAtomically(indexPath, index, &error) != 0) {
        ReportFileError(indexPath, "cannot be written: " + error);
        throw CLI::RuntimeError(1);
    }
}

}  // namespace

void AddAnimateCommand(CLI::App &app) {
    auto options = std::make_shared<AnimateOptions>();
    CLI::App *command = app.add_subcommand(
        "animate", "Run the Analyze command on a structure file and write every picture it shows, in order, "
                   "as DIR/frame-NNN.png (the structure, each load step, each collapse frame, the summary or "
                   "the message), with DIR/index.txt giving how long each stays on screen.");
    command->add_option("FILE", options->file, "structure data file (.gwd)")->required();
    command->add_option("-o,--output", options->directory, "folder for the pictures; made when missing")->required();
    command->add_option("--delay", options->delay, "animation delay in milliseconds, as the Speed menu sets it")
        ->check(CLI::IsMember({0, 200, 400, 600, 800, 2000}))
        ->capture_default_str();
    command->add_flag("--no-collapse", options->noCollapse, "show the displacements instead of the collapse");
    command->add_flag("--straight", options->straight, "draw the members straight, not bent");
    command->add_flag("--no-maximum", options->noMaximum, "analyse the loads as drawn (Calculate Maximum off)");
    command->add_flag("--no-self-weight", options->noSelfWeight, "leave out the members' own weight");
    command->callback([options] { Animate(*options); });
}
