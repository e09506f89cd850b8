// gantrywork-cli run as a program on files in a scratch folder: output and exit status.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "CliRun.h"
#include "io/StructureFile.h"
#include "platform/headless/RecordingPlatform.h"
#include "io/PngFile.h"
#include "render/Refresh.h"
#include "render/StructureDrawing.h"
#include "support/ImageMagick.h"
#include "support/TestSupport.h"

namespace {

// Runs the built program on small structure files and checks its exit status, both output streams
// and the files it writes. Each test makes its own ScratchDir, puts its inputs there, and only
// then calls Cli, which waits for the program to end, so the tests share no state beyond two
// constant structure texts. The statuses follow one scheme: 0 when the work was done, even if the
// structure itself was refused, 1 when a file could not be read or written, 2 for a wrong command
// line. Render tests go further and compare pixels.
void CopyExample(const ScratchDir &dir, const std::string &name, const std::string &as = "") {
    WriteFileBytes(dir / (as.empty() ? name : as), ReadFileBytes(SourcePath("examples/" + name)));
}

// A 2-inch BAL4D1 member on two joints and a third joint without members; no supports.
const std::string Unsupported =
    "GANTRYWORK DATA FILE\r\n1 3 1 1 117\r\n1 300 300 0 0 0\r\n2 67 370 0 0 0\r\n3 147 370 0 0 0\r\n"
    "1 2 3 0 0.015625 2.000000 260\r\n3 1 0 0 0\r\n3 2 0 0 0\r\n3 3 0 -1 0\r\n4";

// A triangle of BAL4D1 members on two horizontal rollers, loaded down at its apex.
const std::string Rolling =
    "GANTRYWORK DATA FILE\r\n1 3 3 1 117\r\n1 67 370 0 1 0\r\n2 147 370 0 1 0\r\n3 107 330 0 0 0\r\n"
    "1 1 2 0 0.015625 2.000000 260\r\n2 1 3 0 0.015625 1.414214 260\r\n3 3 2 0 0.015625 1.414214 260\r\n"
    "3 1 0 0 0\r\n3 2 0 0 0\r\n3 3 0 -1 0\r\n4";

// The caller passes an ordered_json, whose items come in document order, so comparing the result
// with a list checks the order of the keys as well as their names. The default json type would
// hand them over sorted.
std::vector<std::string> Keys(const nlohmann::ordered_json &object) {
    std::vector<std::string> keys;
    for (const auto &item : object.items()) keys.push_back(item.key());
    return keys;
}

// Takes only text that ends in a newline as a line: "a\nb" gives just "a". A last row without its
// newline therefore shows up as a line count one too small. Quotes are not looked at, so a newline
// inside a quoted field would split the row.
std::vector<std::string> CsvLines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    return lines;
}

}  // namespace

// The same refusal is checked in each output form, since the message and its detail are placed
// differently in text, CSV and JSON lines.
TEST(CliAnalyze, ReportIsTheResultsReportAndARefusalItsMessage) {
    ScratchDir dir;
    CopyExample(dir, "warren-truss.gwd");
    CliRun run = Cli(dir, {"analyze", "warren-truss.gwd"});
    EXPECT_EQ(run.status, 0) << run.err;
    // rfind with position 0 can match only at the very start, so this is a starts-with test that
    // does not search the whole report. The load after the prefix is left open.
    EXPECT_EQ(run.out.rfind("Gantrywork - Numerical Results\r\n \r\n*** Structure Failed ***\r\n \r\nBreaking Load = ", 0), 0u)
        << run.out;
    EXPECT_EQ(run.err, "");

    WriteFileBytes(dir / "loose.gwd", Unsupported);
    run = Cli(dir, {"analyze", "loose.gwd"});
    // A refusal is a result, not a failure: the file was read, so the status is 0 and the message
    // goes to standard output.
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "There are no supports on the structure!\n");

    // The message as the program draws it, its cause on the line below; in CSV the last column.
    WriteFileBytes(dir / "rolling.gwd", Rolling);
    // In Rolling, joints 1 and 2 are held in the vertical direction only (0 1 0) and joint 3 not
    // at all, hence the two joint numbers in the text.
    const std::string detail = "Only rollers hold it (joints 1 and 2): it can slide horizontally.";
    run = Cli(dir, {"analyze", "rolling.gwd"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "INADEQUATE SUPPORT !\n" + detail + "\n");
    run = Cli(dir, {"analyze", "--format", "csv", "rolling.gwd"});
    EXPECT_EQ(run.status, 0) << run.err;
    // Without a position rfind gives the last match, which must lie just after the first newline.
    // That places the row directly under the header.
    EXPECT_EQ(run.out.rfind("rolling.gwd,refused,INADEQUATE SUPPORT !,"), run.out.find('\n') + 1) << run.out;
    EXPECT_TRUE(run.out.ends_with("," + detail + "\n")) << run.out;
    run = Cli(dir, {"analyze", "--format", "jsonl", "rolling.gwd"});
    // With jsonl a single file is one bare object, not an array of one, so the key is read
    // straight from the parsed output.
    EXPECT_EQ(nlohmann::json::parse(run.out)["detail"], detail);
}

// Pins the key names and their order for the document, a joint and a member, so adding, renaming
// or moving a key in the program's JSON means changing the lists here too.
TEST(CliAnalyze, JsonDocumentHasTheSchemaInOrder) {
    ScratchDir dir;
    CopyExample(dir, "glued-frame.gwd");
    const CliRun run = Cli(dir, {"analyze", "--format", "json", "glued-frame.gwd"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto documents = nlohmann::ordered_json::parse(run.out);
    ASSERT_TRUE(documents.is_array());   // one file too
    // An assertion that stops the test, because the next line indexes element 0.
    ASSERT_EQ(documents.size(), 1u);
    const auto &document = documents[0];
    EXPECT_EQ(Keys(document),
              (std::vector<std::string>{"file", "drawingSizeCode", "englishUnits", "calculateMaximum",
                                        "includeMemberWeight", "outcome", "message", "detail", "largeDisplacementJoint",
                                        "structureFailed", "loadFactor", "loadComponentCount", "breakingLoadLbs",
                                        "totalHorizontalLoad", "totalVerticalLoad", "totalWeightGrams", "joints",
                                        "members", "efficiency", "governingMember", "governingMode",
                                        "requiredLoadLbs", "passes", "margin", "rulesOk", "violations", "sameAs"}));
    EXPECT_EQ(document["file"], "glued-frame.gwd");
    EXPECT_EQ(document["drawingSizeCode"], 117);
    EXPECT_EQ(document["englishUnits"], true);
    EXPECT_EQ(document["calculateMaximum"], true);
    EXPECT_EQ(document["outcome"], "analysed");
    EXPECT_TRUE(document["message"].is_null());
    EXPECT_EQ(document["structureFailed"], true);   // scaled just past the breaking load
    EXPECT_EQ(document["loadComponentCount"], 2);    // a horizontal and a vertical load
    // The factor is multiplied by 2, the number of load components checked above, and not by 1.5,
    // the sum of the two load totals checked below.
    EXPECT_FLOAT_EQ(document["breakingLoadLbs"].get<float>(),
                    document["loadFactor"].get<float>() * 2.0f);
    EXPECT_FLOAT_EQ(document["totalHorizontalLoad"].get<float>(), 0.5f);
    EXPECT_FLOAT_EQ(document["totalVerticalLoad"].get<float>(), 1.0f);

    const auto &joint = document["joints"][0];
    EXPECT_EQ(Keys(joint), (std::vector<std::string>{"number", "x", "y", "support", "dispX", "dispY", "dispRot"}));
    EXPECT_EQ(joint["support"], 133);
    EXPECT_EQ(joint["dispX"], 0.0);   // a fixed support does not move

    const auto &member = document["members"][0];
    EXPECT_EQ(Keys(member),
              (std::vector<std::string>{"number", "startJoint", "endJoint", "fixity", "section", "double", "length",
                                        "effectiveLength", "weight", "A1", "V1", "M1", "A2", "V2", "M2", "Tu", "Cu",
                                        "Mu", "axialForce", "maxMoment", "axialRatio", "ratio"}));
    EXPECT_EQ(member["section"], "BAL8D3");
    EXPECT_EQ(member["double"], false);
    EXPECT_DOUBLE_EQ(member["length"].get<double>(), 4.0);   // 160 pixels at 40 per inch
    EXPECT_FLOAT_EQ(member["Tu"].get<float>(), 5300.0f * 0.0625f);
    // Numbers are printed as short as a float allows: 0.0625 x 5300 is 331.25.
    EXPECT_NE(run.out.find("\"Tu\": 331.25,"), std::string::npos);
}

// The documents come in the order of the command line. The first file is analysed with both
// switches off, the second is refused, so the two kinds of document can be compared side by side.
TEST(CliAnalyze, JsonOfSeveralFilesIsAnArrayAndStoppedRunsCarryNoResults) {
    ScratchDir dir;
    CopyExample(dir, "si-bridge.gwd");
    WriteFileBytes(dir / "loose.gwd", Unsupported);
    // The format is given here as one word with an equals sign. Other tests give it as two words,
    // and both spellings have to work.
    const CliRun run = Cli(dir, {"analyze", "--format=json", "--no-maximum", "--no-self-weight", "si-bridge.gwd", "loose.gwd"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto documents = nlohmann::ordered_json::parse(run.out);
    ASSERT_TRUE(documents.is_array());
    ASSERT_EQ(documents.size(), 2u);
    EXPECT_EQ(documents[0]["englishUnits"], false);
    EXPECT_EQ(documents[0]["calculateMaximum"], false);
    EXPECT_EQ(documents[0]["includeMemberWeight"], false);
    // With the maximum switched off the key stays but holds null. This differs from a refused
    // file, where the result keys are absent altogether.
    EXPECT_TRUE(documents[0]["breakingLoadLbs"].is_null());
    EXPECT_EQ(documents[0]["structureFailed"], false);

    const auto &refused = documents[1];
    EXPECT_EQ(refused["outcome"], "refused");
    EXPECT_EQ(refused["message"], "There are no supports on the structure!");
    EXPECT_TRUE(refused["detail"].is_null());
    // Tested with contains because a null value would also count as present. The detail above, by
    // contrast, is present and null.
    for (const char *key : {"structureFailed", "loadFactor", "breakingLoadLbs"}) EXPECT_FALSE(refused.contains(key)) << key;
    // The checks removed joint 1, which had no members: two joints remain, renumbered.
    ASSERT_EQ(refused["joints"].size(), 2u);
    // 67 is the x of joint 2 in the file, so the first joint left is the old second one.
    EXPECT_EQ(refused["joints"][0]["x"], 67);
    EXPECT_FALSE(refused["joints"][0].contains("dispX"));
    // The file has this member from joint 2 to joint 3. Both ends must follow the renumbering, or
    // the member would point at a joint that is gone.
    EXPECT_EQ(refused["members"][0]["startJoint"], 1);
    EXPECT_EQ(refused["members"][0]["endJoint"], 2);
    // The ends lie at x 67 and 147 on the same height: 80 pixels at 40 per inch make 2 inches.
    EXPECT_NEAR(refused["members"][0]["length"].get<double>(), 2.0, 1e-6);   // from float coordinates
    EXPECT_FALSE(refused["members"][0].contains("ratio"));
    // The load was given on joint 3, now joint 2, and must survive the renumbering. The file has
    // it as -1, the total is reported as a positive 1.
    EXPECT_FLOAT_EQ(refused["totalVerticalLoad"].get<float>(), 1.0f);
}

TEST(CliAnalyze, CsvRowsRankByEfficiencyAndNameTheGoverningMode) {
    ScratchDir dir;
    CopyExample(dir, "warren-truss.gwd");
    // The copy gets a name with a comma in it, so that its row can only be read if the program
    // quotes the field.
    CopyExample(dir, "pratt-truss.gwd", "pratt, final.gwd");
    CopyExample(dir, "glued-frame.gwd");
    const CliRun run = Cli(dir, {"analyze", "--format", "csv", "warren-truss.gwd", "pratt, final.gwd", "glued-frame.gwd"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = CsvLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_EQ(lines[0], "file,outcome,message,structure_failed,breaking_load_lbs,breaking_load_n,total_weight_g,"
                        "efficiency,governing_member,governing_mode,required_load_lbs,passes,margin,rules_ok,violations,same_as,"
                        "detail");
    // The prefix covers four columns: file, outcome, an empty message and structure_failed as 1.
    EXPECT_EQ(lines[1].rfind("warren-truss.gwd,analysed,,1,", 0), 0u);
    EXPECT_EQ(lines[2].rfind("\"pratt, final.gwd\",analysed,,1,", 0), 0u);
    // A short BAL4D1 diagonal crushes; a 6-inch BAL4D2 vertical buckles; the frame bends.
    EXPECT_NE(lines[1].find(",crushing"), std::string::npos);
    EXPECT_NE(lines[2].find(",buckling"), std::string::npos);
    EXPECT_NE(lines[3].find(",bending"), std::string::npos);

    // efficiency = breaking load in grams-force / weight in grams
    std::vector<std::string> fields;
    // Splitting at plain commas is enough for this row because its file name has none and is not
    // quoted. The row of "pratt, final.gwd" would come apart in the wrong place.
    std::string rest = lines[1];
    for (size_t comma; (comma = rest.find(',')) != std::string::npos; rest = rest.substr(comma + 1)) {
        fields.push_back(rest.substr(0, comma));
    }
    // The loop takes fields that end in a comma, so the last one, the detail, is added here. It is
    // pushed even when empty, which makes the count match the 17 columns of the header.
    fields.push_back(rest);
    ASSERT_EQ(fields.size(), 17u);
    // Fields 4 to 7 are the breaking load in pounds and in newtons, the weight in grams and the
    // efficiency, counted from 0 in the header's order.
    const double pounds = std::stod(fields[4]), newtons = std::stod(fields[5]);
    const double grams = std::stod(fields[6]), efficiency = std::stod(fields[7]);
    EXPECT_NEAR(newtons / pounds, 4.448222, 1e-5);
    // The tolerance is relative, a millionth of the efficiency, so it stays meaningful whatever
    // the size of the figure. 453.59237 is the number of grams in a pound.
    EXPECT_NEAR(efficiency, pounds * 453.59237 / grams, efficiency * 1e-6);
}

TEST(CliAnalyze, CsvNamesNoGoverningMemberWhenNothingIsStressed) {
    // A member between two fixed supports, loaded only at a support: every ratio is 0.
    ScratchDir dir;
    WriteFileBytes(dir / "fixed.gwd", "GANTRYWORK DATA FILE\r\n1 2 1 1 117\r\n1 67 370 1 1 1\r\n2 147 370 1 1 1\r\n"
                                      "1 1 2 0 0.015625 2.000000 260\r\n3 1 0 0 0\r\n3 2 0 0 -1\r\n4");
    const CliRun run = Cli(dir, {"analyze", "--format", "csv", "fixed.gwd"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = CsvLines(run.out);
    ASSERT_EQ(lines.size(), 2u) << run.out;
    // After the 0 for structure_failed come two empty columns, the breaking load in pounds and in
    // newtons: with no stress there is no load to scale up to.
    EXPECT_EQ(lines[1].rfind("fixed.gwd,analysed,,0,,,", 0), 0u) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(",,,,,,,,,")) << lines[1];   // no efficiency, member, mode or grading
}

// One bad input makes the status 1 even though the last file succeeds, and the messages come in
// the order of the arguments.
TEST(CliAnalyze, UnreadableFilesAreReportedAndTheOthersStillProcessed) {
    ScratchDir dir;
    CopyExample(dir, "warren-truss.gwd");
    WriteFileBytes(dir / "bad.gwd", "GANTRYWORK DATA FILE 1 2 1 1 117 1 67 370 0 1 1 2 187 370 0 1 0 1 1 2 7");
    const CliRun run = Cli(dir, {"analyze", "--format", "csv", "missing.gwd", "bad.gwd", "warren-truss.gwd"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "gantrywork-cli: missing.gwd: cannot open: No such file or directory\n"
                       "gantrywork-cli: bad.gwd: line 1, \"7\": the fixity of member line 1 must be 0..3\n");
    // Every input has its row, the unreadable ones with their reason.
    const std::vector<std::string> lines = CsvLines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "missing.gwd,unreadable,cannot open: No such file or directory,,,,,,,,,,,,,,");
    // The reason contains a comma and quotation marks, so the field is quoted and each inner mark
    // doubled. The row above has neither and stays bare.
    EXPECT_EQ(lines[2], "bad.gwd,unreadable,\"line 1, \"\"7\"\": the fixity of member line 1 must be 0..3\",,,,,,,,,,,,,,");
    EXPECT_EQ(lines[3].rfind("warren-truss.gwd,", 0), 0u);
}

// A named pipe as a file is refused at once; "-" reads standard input, a pipe included.
TEST(CliAnalyze, PipesOnlyAsStandardInput) {
    // Opening a named pipe that has no writer blocks. The time limit in front of the program ends
    // such a hang, and timeout's own exit status, 124, would then fail the check for 1.
    ScratchDir dir;
    CopyExample(dir, "warren-truss.gwd");
    ASSERT_EQ(mkfifo((dir / "pipe.gwd").c_str(), 0600), 0);
    const CliRun pipe = Cli(dir, {"analyze", "pipe.gwd", "warren-truss.gwd"}, "timeout 120 ");
    EXPECT_EQ(pipe.status, 1);
    EXPECT_EQ(pipe.err, "gantrywork-cli: pipe.gwd: cannot open: it is not a regular file\n");
    const CliRun file = Cli(dir, {"analyze", "--format", "json", "warren-truss.gwd"});
    ASSERT_EQ(file.status, 0) << file.err;
    // With several files each text report is headed by its file name. The refused pipe leaves
    // nothing on standard output, so the other file's heading comes first.
    EXPECT_EQ(pipe.out.rfind("==> warren-truss.gwd <==\n", 0), 0u);   // the other file is still analysed
    // Both setups feed standard input, once through a pipe and once from the file itself. The
    // redirection may stand before the program's name, which Cli appends after the setup.
    for (const char *setup : {"cat warren-truss.gwd | timeout 120 ", "timeout 120 <warren-truss.gwd "}) {
        SCOPED_TRACE(setup);
        const CliRun input = Cli(dir, {"analyze", "--format", "json", "-"}, setup);
        EXPECT_EQ(input.status, 0) << input.err;
        auto document = nlohmann::ordered_json::parse(input.out).at(0);
        const auto expected = nlohmann::ordered_json::parse(file.out).at(0);
        EXPECT_EQ(document["file"], "-");
        // The file name is the one value that has to differ. Once it is made equal, the two
        // documents can be compared whole.
        document["file"] = expected["file"];
        EXPECT_EQ(document, expected);
    }
}

// Builds a chain with 100 joints, one over the limit, and 99 members, each joining joint m to
// joint m + 1.
TEST(CliAnalyze, TrimsAFileSavedBeforeTheLimitCheck) {
    ScratchDir dir;
    std::string text = "GANTRYWORK DATA FILE\r\n99 100 1 1 117\r\n";
    for (int j = 1; j <= 100; ++j) text += std::to_string(j) + " " + std::to_string(30 + 5 * j) + " 200 0 1 1\r\n";
    for (int m = 1; m <= 99; ++m) text += std::to_string(m) + " " + std::to_string(m) + " " + std::to_string(m + 1) + " 0 0 1 260\r\n";
    for (int j = 1; j <= 100; ++j) text += "3 " + std::to_string(j) + " 0 -1 0\r\n";
    WriteFileBytes(dir / "full.gwd", text);
    const CliRun run = Cli(dir, {"analyze", "--format", "json", "full.gwd"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "gantrywork-cli: full.gwd: Maximum Number of Joints Exceeded - Deleting Joint(s)\n");
    const auto document = nlohmann::ordered_json::parse(run.out).at(0);
    EXPECT_EQ(document["joints"].size(), 99u);
    // Only one member is lost, which fits a joint taken from an end of the chain. Removing an
    // inner joint would cost two members and leave 97.
    EXPECT_EQ(document["members"].size(), 98u);
}

TEST(CliData, PrintsTheDataReportWithThePath) {
    ScratchDir dir;
    CopyExample(dir, "warren-truss.gwd");
    const CliRun run = Cli(dir, {"data", "warren-truss.gwd"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The path is printed as it was given on the command line, not made absolute, so the expected
    // text does not depend on the scratch folder.
    EXPECT_EQ(run.out.rfind("Gantrywork - Numerical Data\r\n \r\nFile Path  - warren-truss.gwd\r\n", 0), 0u);
    EXPECT_NE(run.out.find("\r\n 019    011    006     BAL4D1"), std::string::npos);
    EXPECT_NE(run.out.find("\r\n 001       1.00       1.00         ,1 ,10 \r\n"), std::string::npos);
}

TEST(CliDxf, WritesTheDrawingWithTheExtensionRule) {
    ScratchDir dir;
    CopyExample(dir, "glued-frame.gwd");
    // The name asks for .txt, but the drawing is read back as frame.dxf below: a different
    // extension is replaced. The later run gives no extension and has .dxf added.
    CliRun run = Cli(dir, {"dxf", "glued-frame.gwd", "-o", "frame.txt"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string dxf = ReadFileBytes(dir / "frame.dxf");
    EXPECT_EQ(dxf.rfind("0\r\nSECTION\r\n2\r\nHEADER\r\n", 0), 0u);
    size_t lines = 0;
    // Moving on by one character after each hit keeps the search from finding the same line again
    // for ever.
    for (size_t at = 0; (at = dxf.find("\r\nLINE\r\n8\r\nMODEL\r\n", at)) != std::string::npos; ++at) ++lines;
    EXPECT_EQ(lines, 16u);   // four members, four lines each
    EXPECT_TRUE(dxf.ends_with("0\r\nENDSEC\r\n0\r\nEOF\r\n"));

    run = Cli(dir, {"dxf", "glued-frame.gwd", "-o", "no-such-folder/frame"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("gantrywork-cli: no-such-folder/frame.dxf: cannot create a file in no-such-folder", 0), 0u)
        << run.err;
}

TEST(CliUsage, UsageErrorsExitTwoAndHelpDocumentsEverything) {
    ScratchDir dir;
    const std::vector<std::vector<std::string>> usageErrors = {
        {}, {"analyze"}, {"analyze", "--format", "xml", "a.gwd"}, {"analyze", "--frobnicate", "a.gwd"},
        {"dxf", "a.gwd"}, {"render-everything"}};
    // None of the files named in these cases exists in the scratch folder. Status 2 rather than 1
    // therefore shows that the command line is judged before a file is opened.
    for (const auto &arguments : usageErrors) {
        // The first case has no words at all, so its first element must not be read.
        SCOPED_TRACE(arguments.empty() ? "(none)" : arguments[0] + " ...");
        const CliRun run = Cli(dir, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
    // Help that was asked for is a normal result: status 0 and text on standard output, where
    // usage errors leave that stream empty.
    CliRun run = Cli(dir, {"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *word : {"analyze", "data", "dxf", "Exit status"}) EXPECT_NE(run.out.find(word), std::string::npos) << word;
    run = Cli(dir, {"analyze", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *word : {"--no-maximum", "--no-self-weight", "--format", "json", "csv", "governing_mode"}) {
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    }
}

TEST(CliRender, WritesTheWindowPictureWithTheChosenOverlays) {
    ScratchDir dir;
    CopyExample(dir, "pratt-truss.gwd");
    CliRun run = Cli(dir, {"render", "pratt-truss.gwd", "-o", "pratt.png", "--member-numbers", "--joint-numbers",
                           "--triangles", "--no-grid"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The same picture composed here from the same file.
    auto model = std::make_unique<Model>();
    std::string reason;
    ASSERT_EQ(ReadStructureFile(*model, SourcePath("examples/pratt-truss.gwd").string(), &reason), 0) << reason;
    // The triangles and the grid are settings, so they are changed before the redraw. The member
    // and joint numbers are drawn by calls of their own, on top of the finished picture.
    model->settings.ShowTriangles = 1;
    model->settings.ShowGrid = 0;
    auto drawing = std::make_unique<Drawing>();
    RecordingPlatform platform;
    FullRedraw(*drawing, *model, platform);
    DrawMemberNumbers(*drawing, *model, platform);
    DrawJointNumbers(*drawing, *model, platform);
    const Image written = ReadPng((dir / "pratt.png").string());
    EXPECT_EQ(written.Width(), 634);
    EXPECT_EQ(written.Height(), 436);
    // The comparison is exact, pixel by pixel, so a change in the order or the set of drawing
    // steps on either side fails here.
    EXPECT_TRUE(written == drawing->WindowSurface);
}

TEST(CliRender, StressLevelsNeedAnAnalysisAndFailuresExitOne) {
    ScratchDir dir;
    CopyExample(dir, "warren-truss.gwd");
    CliRun plain = Cli(dir, {"render", "warren-truss.gwd", "-o", "plain.png"});
    CliRun stressed = Cli(dir, {"render", "warren-truss.gwd", "-o", "stress.png", "--stress-levels"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(stressed.status, 0) << stressed.err;
    // Shows only that the option changes the picture. What the stress colours look like is not
    // tested here.
    EXPECT_FALSE(ReadPng((dir / "plain.png").string()) == ReadPng((dir / "stress.png").string()));

    WriteFileBytes(dir / "loose.gwd", Unsupported);
    // The overlay needs results, which a refused structure does not have. The picture is still
    // written and the status stays 0, while the reason goes to the error stream so that it is not
    // lost.
    CliRun refused = Cli(dir, {"render", "loose.gwd", "-o", "loose.png", "--broken-members"});
    EXPECT_EQ(refused.status, 0);
    EXPECT_NE(refused.err.find("There are no supports on the structure!"), std::string::npos) << refused.err;
    EXPECT_EQ(ReadPng((dir / "loose.png").string()).Width(), 634);

    EXPECT_EQ(Cli(dir, {"render", "missing.gwd", "-o", "x.png"}).status, 1);
    CliRun unwritable = Cli(dir, {"render", "warren-truss.gwd", "-o", "no/such/folder/x.png"});
    EXPECT_EQ(unwritable.status, 1);
    EXPECT_NE(unwritable.err.find("no/such/folder/x.png"), std::string::npos) << unwritable.err;
}

TEST(CliRender, PutsABackgroundPictureBehindTheDrawingFadedOrNot) {
    ScratchDir dir;
    CopyExample(dir, "pratt-truss.gwd");
    // A picture in one flat colour makes the expected pixel the same wherever a test point falls
    // in it.
    MakePicture(dir / "photo.bmp", "-size 61x43 xc:red -type TrueColor", "BMP3");
    CliRun plain = Cli(dir, {"render", "pratt-truss.gwd", "-o", "plain.png", "--background", "photo.bmp"});
    CliRun faded = Cli(dir, {"render", "pratt-truss.gwd", "-o", "faded.png", "--background", "photo.bmp", "--fade"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(faded.status, 0) << faded.err;
    const Image a = ReadPng((dir / "plain.png").string()), b = ReadPng((dir / "faded.png").string());
    const Pixel red = MakePixel(255, 0, 0), grey = MakePixel(192, 192, 192);
    // (37, 215) lies on a minor grid line, which loading a background switches off.
    for (auto [x, y] : {std::pair{37, 215}, std::pair{100, 100}, std::pair{101, 101}, std::pair{600, 30}}) {
        SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
        EXPECT_EQ(a.At(x, y), red);
        // Fading keeps the picture only where both coordinates are odd, one pixel in four, and
        // makes the others grey. So (37, 215) and (101, 101) stay red, (100, 100) and (600, 30)
        // turn grey.
        EXPECT_EQ(b.At(x, y), x % 2 == 1 && y % 2 == 1 ? red : grey);
    }
    EXPECT_EQ(a.At(300, 433), WhitePixel);   // below the rulers, outside the DrawingArea
}

TEST(CliRender, WritesTheJpgTheExportWould) {
    ScratchDir dir;
    CopyExample(dir, "pratt-truss.gwd");
    // The fixed seed gives the same random-looking picture on every run, so the difference
    // measured below does not vary.
    MakePicture(dir / "photo.bmp", "-seed 5 -size 90x70 plasma:fractal -type Palette -colors 200 -compress None", "BMP3");
    CliRun png = Cli(dir, {"render", "pratt-truss.gwd", "-o", "pratt.png", "--background", "photo.bmp"});
    CliRun jpg = Cli(dir, {"render", "pratt-truss.gwd", "-o", "pratt.txt", "--background", "photo.bmp", "--format", "jpg"});
    ASSERT_EQ(png.status, 0) << png.err;
    ASSERT_EQ(jpg.status, 0) << jpg.err;
    EXPECT_FALSE(std::filesystem::exists(dir / "pratt.txt"));   // the export's extension rule
    const auto path = dir / "pratt.jpg";
    // The four figures are the format, the width, the height and the compression quality.
    EXPECT_EQ(RunImageMagick("identify", "-format '%m %w %h %Q' " + Quoted(path.string())), "JPEG 634 436 90");
    // JPEG loses detail, so the two pictures cannot be compared for equality. The PNG of the same
    // drawing serves as the reference and the mean difference per channel has to stay below 3.
    EXPECT_LT(MeanChannelDifference(ReadPictureWithImageMagick(path), ReadPng((dir / "pratt.png").string())), 3.0);
}

TEST(CliRender, RefusesABackgroundItCannotShow) {
    ScratchDir dir;
    CopyExample(dir, "pratt-truss.gwd");
    MakePicture(dir / "deep.bmp", UnshownDepths[2].arguments, UnshownDepths[2].format);
    // The file starts with the two letters that mark a bitmap, but no valid header follows, so it
    // gives the same message as a file that is missing.
    WriteFileBytes(dir / "broken.bmp", "BM nonsense");
    struct Case {
        const char *file, *message;
    };
    for (Case c : {Case{"deep.bmp", "Color Depth not supported."}, Case{"broken.bmp", "Error in reading file"},
                   Case{"missing.bmp", "Error in reading file"}}) {
        SCOPED_TRACE(c.file);
        CliRun run = Cli(dir, {"render", "pratt-truss.gwd", "-o", "out.png", "--background", c.file});
        EXPECT_EQ(run.status, 1);
        // The message names the background, not the structure file, so the user can tell which of
        // the two inputs was refused.
        EXPECT_EQ(run.err, std::string("gantrywork-cli: ") + c.file + ": " + c.message + "\n");
        EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
    }
    // Fading without a background to fade is a wrong command line, status 2, unlike the unreadable
    // backgrounds above with status 1.
    CliRun fadeAlone = Cli(dir, {"render", "pratt-truss.gwd", "-o", "out.png", "--fade"});
    EXPECT_EQ(fadeAlone.status, 2);
    CliRun badFormat = Cli(dir, {"render", "pratt-truss.gwd", "-o", "out.gif", "--format", "gif"});
    EXPECT_EQ(badFormat.status, 2);
}
