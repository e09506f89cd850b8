// The live read-out of the program against gantrywork-cli analyze of the same file: every
// example both ways, a failure, and a structure stopped in each way; and render --live.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "CliRun.h"
#include "analysis/AnalysisFixtures.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "io/PngFile.h"
#include "io/StructureFile.h"
#include "model/Editing.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

namespace {

// Compares the text the interactive program holds once live results are on with a line rebuilt
// from the CSV row that the command-line tool prints for the same file. ExpectReadoutAsCli joins
// the two sides: it runs the tool, splits the row with CsvFields, opens the path through
// LiveReadoutOf and has ExpectedReadout word the row in the unit system of the opened model. The
// first two tests feed it example files and models built in memory, which Saved writes to disk so
// that both programs read the same bytes. The last test compares pictures instead of text.
std::vector<std::string> CsvFields(const std::string &line) {
    // Starting with one empty field gives the first character somewhere to go. "a,,b" becomes
    // three fields with an empty middle one, and an empty line becomes one empty field.
    std::vector<std::string> fields(1);
    for (char c : line) {
        // getline strips the line feed but leaves a carriage return, which would otherwise stick
        // to the last field.
        if (c == ',') fields.emplace_back();
        else if (c != '\r') fields.back() += c;
    }
    return fields;
}

// A number of the CLI as the read-out shows it: the CLI's float, rounded by the format.
std::string Shown(const char *format, const std::string &number) {
    char text[48];
    // The narrowing to float decides the last digit. "1.115" as a double lies just below the half
    // and prints 1.11, but as a float it is 1.11500001 and prints 1.12.
    std::snprintf(text, sizeof text, format, static_cast<double>(std::strtof(number.c_str(), nullptr)));
    return text;
}

// The read-out a row of analyze --format csv gives: the read-out's words, the CLI's numbers.
std::string ExpectedReadout(const std::vector<std::string> &row, bool english) {
    // file,outcome,message,structure_failed,breaking_load_lbs,breaking_load_n,total_weight_g,
    // efficiency,governing_member,governing_mode,...
    if (row.at(1) != "analysed") return row.at(2);
    // Appends, not "literal" + string: GCC 12 at -O3 warns of an overlapping copy there.
    std::string text;
    // The pounds column decides for both unit systems whether there is a breaking load. When it is
    // empty, as without the maximum, the structure_failed flag picks the first word.
    if (!row.at(4).empty())
        text.append("Breaking load ").append(english ? Shown("%.2f", row[4]) + " lbs" : Shown("%.2f", row[5]) + " N");
    else
        text = row.at(3) == "1" ? "Failed" : "Held";
    text.append("   ").append(Shown("%.2f", row.at(6))).append(" g");
    if (!row.at(7).empty()) text.append("   ").append(Shown("%.0f", row[7])).append(" g/g");
    if (!row.at(8).empty()) text.append("   member ").append(row[8]).append(" ").append(row.at(9));
    return text;
}

// The unit flag travels with the text because the CSV row carries the load in both pounds and
// newtons, and the caller must know which one to expect.
struct Shown_ {
    std::string readout;
    bool english;
};

// The file opened in the program, Calculate Maximum as given, Live Results turned on.
Shown_ LiveReadoutOf(const std::string &path, bool calculateMaximum) {
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    // The path has to be in place before CmdOpen runs, since that command takes its file name from
    // the platform.
    platform.paths = {path};
    RunCommand(*app, CmdOpen);
    // The command is sent only to turn the maximum off, so this relies on the setting being on
    // after the file is opened and on the command toggling it.
    if (!calculateMaximum) RunCommand(*app, CmdCalculateMaximum);
    RunCommand(*app, CmdLiveResults);
    // An ASSERT would not compile here, because it needs a function returning void. On a failure
    // the text is still returned and compared.
    EXPECT_EQ(app->drawing.Live.shown, 1);
    return {app->drawing.Live.readout, app->model.settings.EnglishUnits == 1};
}

void ExpectReadoutAsCli(const ScratchDir &dir, const std::string &path, bool calculateMaximum) {
    std::vector<std::string> arguments = {"analyze", "--format", "csv", path};
    if (!calculateMaximum) arguments.push_back("--no-maximum");
    const CliRun run = Cli(dir, arguments);
    // Stopped analyses come through here too, so the tool must report them in the row and still
    // exit with 0. A failed ASSERT leaves this function only, and the caller's loop goes on with
    // its next case.
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string header, row;
    std::getline(lines, header);
    // One input file gives one row below the header. If there were none, row would stay empty,
    // CsvFields would give a single field, and row.at(1) in ExpectedReadout would throw, which
    // GoogleTest reports as a failure.
    std::getline(lines, row);
    const Shown_ live = LiveReadoutOf(path, calculateMaximum);
    EXPECT_EQ(live.readout, ExpectedReadout(CsvFields(row), live.english)) << row;
}

std::string Saved(const ScratchDir &dir, const std::string &name, const Model &model) {
    const std::string path = (dir / (name + ".gwd")).string();
    WriteFileBytes(path, StructureFileText(model, true));
    return path;
}

}  // namespace

TEST(LiveReadoutCli, EveryExampleReadsAsTheCliAnalysesIt) {
    ScratchDir dir;
    for (const char *name : {"glued-frame", "pratt-truss", "si-bridge", "warren-truss"})
        for (bool calculateMaximum : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (calculateMaximum ? "" : " --no-maximum"));
            ExpectReadoutAsCli(dir, SourcePath(std::string("examples/") + name + ".gwd").string(), calculateMaximum);
        }
}

TEST(LiveReadoutCli, FailuresAndEveryWayOfStopping) {
    ScratchDir dir;
    // Varies one loaded triangle by the supports at joints 1 and 2 and by the vertical load, so
    // that the cases built from it differ in nothing else.
    auto triangle = [](int16_t left, int16_t right, float load) {
        Model model;
        PutLoadedTriangle(model);
        for (auto [joint, kind] : {std::pair{1, left}, std::pair{2, right}}) {
            Joint &j = model.JointTable[joint];
            j.restrainX = j.restrainY = j.restrainRot = 0;   // what no support leaves
            PlaceSupport(model, static_cast<int16_t>(joint), kind);
        }
        // The load record stays and just its fy changes, so the no-loads case has an entry of zero
        // size, not an empty table.
        model.LoadTable[3].fy = load;
        return model;
    };
    // A single member between two hinges. The message expected for it has the same words as the
    // mechanism's in another order, so the two texts must not be merged.
    Model isolated;
    PutJoint(isolated, 200, 300, SupportHinge);
    PutJoint(isolated, 400, 300, SupportHinge);
    PutMember(isolated, 1, 2);
    PutLoad(isolated, 2, 0, -1.0f);
    struct Case {
        const char *name;
        Model model;
        bool calculateMaximum;
        const char *message;   // the message a stopped analysis reads; "" when it is rated
    } cases[] = {
        {"failed", triangle(SupportHinge, SupportHorizontalRoller, -80.0f), false, ""},
        {"held", triangle(SupportHinge, SupportHorizontalRoller, -0.5f), false, ""},
        {"no-supports", triangle(SupportNone, SupportNone, -1.0f), true, "There are no supports on the structure!"},
        {"inadequate", triangle(SupportHorizontalRoller, SupportHorizontalRoller, -1.0f), true, "INADEQUATE SUPPORT !"},
        {"isolated-member", isolated, true, "ELEMENT OR STRUCTURE UNSTABLE !"},
        {"no-loads", triangle(SupportHinge, SupportHorizontalRoller, 0), true,
         "There are no load vectors on the structure!"},
        {"mechanism", UnbracedSquare(0, -1.0f), true, "UNSTABLE STRUCTURE OR ELEMENT !"},
        {"large-displacement", Cantilever(3, 250, -5.0f), true, "LARGE DISPLACEMENTS - UNSTABLE!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Saved(dir, c.name, c.model);
        ExpectReadoutAsCli(dir, path, c.calculateMaximum);
        // Agreement with the tool would not show that the words are right, as both sides could
        // give the same wrong message. The read-out is therefore also held against the literal
        // text.
        const std::string readout = LiveReadoutOf(path, c.calculateMaximum).readout;
        // With the maximum off, the same triangle reads "Failed" under a load of 80 and "Held"
        // under 0.5. rfind from position 0 is a prefix test, and the three spaces are the
        // separator before the weight.
        if (*c.message != 0) EXPECT_EQ(readout, c.message);
        else EXPECT_EQ(readout.rfind(std::string(c.name) == "failed" ? "Failed   " : "Held   ", 0), 0u) << readout;
    }
}

TEST(LiveReadoutCli, RenderLiveDrawsTheWindowsPicture) {
    ScratchDir dir;
    const std::string example = SourcePath("examples/pratt-truss.gwd").string();
    ASSERT_EQ(Cli(dir, {"render", example, "--live", "-o", "live.png"}).status, 0);
    RecordingPlatform platform;
    auto app = std::make_unique<App>(platform);
    platform.paths = {example};
    RunCommand(*app, CmdOpen);
    RunCommand(*app, CmdLiveResults);
    EXPECT_EQ(ReadPng((dir / "live.png").string()), app->drawing.WindowSurface);
    ASSERT_EQ(Cli(dir, {"render", example, "-o", "plain.png"}).status, 0);
    // Without this check the test would also pass if neither side drew the read-out: the plain
    // picture must differ from the window's.
    EXPECT_NE(ReadPng((dir / "plain.png").string()), app->drawing.WindowSurface);
}
