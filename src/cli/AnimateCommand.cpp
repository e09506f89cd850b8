// gantrywork-cli animate FILE -o DIR: every picture the Analyze command shows, as PNG files.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/AnalyzeCommand.h"
#include "app/App.h"
#include "cli/CliCommands.h"
#include "cli/Outputs.h"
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
    // One picture of the whole window, even when the copy behind it touched only a part. The field
    // shownAt is the clock at that copy, and whole tells whether the copy covered the entire
    // window.
    struct Frame {
        Image picture;
        uint32_t shownAt;
        bool whole;
    };
    std::vector<Frame> frames;

    void CopyToWindow(const Image &surface, Rect area) override {
        // The base class must run first: it brings window up to date, and window is what gets
        // stored below.
        RecordingPlatform::CopyToWindow(surface, area);
        // An area that reaches past the window edges also counts as whole. For a window of 800 by
        // 600, an area from 0,0 to 800,600 is whole, and one starting at 1,0 is not.
        const bool whole = area.left <= 0 && area.top <= 0 && area.right >= window.Width() && area.bottom >= window.Height();
        // Both copies must be whole and carry the same clock time. Two whole copies at 1200 leave
        // only the second; copies at 1200 and 1600 both stay. A partial copy at the same time is
        // kept as a frame of its own, with a stay of 0 milliseconds.
        if (!frames.empty() && whole && frames.back().whole && frames.back().shownAt == clock) frames.pop_back();
        frames.push_back({window, clock, whole});
    }
};

// The names a run writes into its folder: frame-NNN.png (three digits or more) and index.txt.
bool IsRunFile(const std::string &name) {
    if (name == "index.txt") return true;
    const std::string prefix = "frame-", suffix = ".png";
    if (name.size() < prefix.size() + 3 + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    for (size_t i = prefix.size(); i < name.size() - suffix.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// Whether the input file is one of the files a run in the folder writes or removes.
bool InsideRun(const std::string &file, const std::filesystem::path &directory) {
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(directory, error))
        if (IsRunFile(entry.path().filename().string()) && SameFile(file, entry.path().string())) return true;
    return false;
}

// Removes the frames and index of every run from the folder; nothing else in it is touched.
void RemoveRuns(const std::filesystem::path &directory, const std::vector<std::string> &keep = {}) {
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        if (IsRunFile(name) && std::find(keep.begin(), keep.end(), name) == keep.end() &&
            !entry.is_directory(error))
            std::filesystem::remove(entry.path(), error);
    }
}

// One run's pictures and index are written into a hidden folder inside the output folder and
// moved in only when all are complete: a failure leaves the earlier run as it was, a success
// leaves exactly this run's files beside the user's own.
void WriteRun(const std::filesystem::path &directory, const std::vector<FrameCapture::Frame> &frames) {
    std::string pattern = (directory / ".gwframesXXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        ReportFileError(directory.string(), std::string("cannot write into the folder: ") + std::strerror(errno));
        throw CLI::RuntimeError(1);
    }
    const std::filesystem::path staging(pattern);
    std::vector<std::string> names;
    std::string index = "# frame, then how long it stays on screen in milliseconds (the last one stays)\n";
    std::string error;
    auto fail = [&](const std::string &file, const std::string &reason) {
        std::error_code ignored;
        std::filesystem::remove_all(staging, ignored);
        ReportFileError(file, reason);
        throw CLI::RuntimeError(1);
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%03zu.png", i);
        names.push_back(name);
        if (WritePng(frames[i].picture, (staging / name).string(), &error) != 0)
            fail((directory / name).string(), "cannot be written: " + error + "; the folder keeps its earlier pictures");
        index += std::string(name) + ' ';
        if (i + 1 < frames.size())
            index += std::to_string(frames[i + 1].shownAt - frames[i].shownAt) + '\n';
        else
            index += "stays\n";
    }
    if (WriteFileAtomically((staging / "index.txt").string(), index, &error) != 0)
        fail((directory / "index.txt").string(), "cannot be written: " + error + "; the folder keeps its earlier pictures");
    names.push_back("index.txt");
    // The index goes last, so that it never lists a picture that is not there.
    for (const std::string &name : names) {
        if (std::rename((staging / name).c_str(), (directory / name).c_str()) != 0) {
            const std::string reason = std::strerror(errno);
            RemoveRuns(directory);
            fail((directory / name).string(), "cannot be moved into place: " + reason + "; the folder holds no pictures now");
        }
    }
    RemoveRuns(directory, names);
    std::error_code ignored;
    std::filesystem::remove_all(staging, ignored);
}

struct AnimateOptions {
    std::string file, directory;
    int delay = 400;
    bool noCollapse = false, straight = false, noMaximum = false, noSelfWeight = false;
};

void Animate(const AnimateOptions &options) {
    if (options.directory.empty()) {
        std::fprintf(stderr, "gantrywork-cli: the output folder name is empty\n");
        throw CLI::RuntimeError(2);
    }
    if (InsideRun(options.file, options.directory)) {
        ReportFileError(options.file, "is an input file of the command and lies among the pictures it writes");
        throw CLI::RuntimeError(2);
    }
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

    const std::filesystem::path directory(options.directory);
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (!std::filesystem::is_directory(directory, failure)) {
        ReportFileError(options.directory, "cannot be made as a folder");
        throw CLI::RuntimeError(1);
    }
    WriteRun(directory, window.frames);
}

}  // namespace

void AddAnimateCommand(CLI::App &app) {
    auto options = std::make_shared<AnimateOptions>();
    CLI::App *command = app.add_subcommand(
        "animate", "Run the Analyze command on a structure file and write every picture it shows, in order, "
                   "as DIR/frame-NNN.png (the structure, each load step, each collapse frame, the summary or "
                   "the message), with DIR/index.txt giving how long each stays on screen. The pictures and index "
                   "of an earlier run in DIR are replaced only when the whole new run is written; other files stay.");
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
