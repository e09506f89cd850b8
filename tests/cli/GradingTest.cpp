// gantrywork-cli analyze as a teacher grades with it: one result per input in every format,
// pass or fail at a required load, and the same bytes whatever the number of jobs.
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CliRun.h"
#include "support/TestSupport.h"

namespace {

// Runs the analyze command on example designs and on small files written here, then reads its CSV,
// JSON or report output back and compares it with expected results. Lines and Fields take the CSV
// apart, and the tests address its 17 columns by position, so a change in the column order affects
// many of them. MakeClass lays out a folder of good and bad inputs, and Frame writes variants of
// one structure for the look-alike test. Each test works in its own scratch folder, and files must
// be written before the run that names them.
void CopyExample(const std::filesystem::path &to, const std::string &name) {
    std::filesystem::create_directories(to.parent_path());
    WriteFileBytes(to, ReadFileBytes(SourcePath("examples/" + name)));
}

// A line break at the end gives no extra empty entry, so the size is the number of lines printed.
std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// The fields of a CSV line, quoted ones unquoted.
std::vector<std::string> Fields(const std::string &line) {
    // Starts with one empty field, so an empty line gives one field and a comma at the end gives a
    // last empty one. Lines has already split the text, so a quoted field must not hold a line
    // break.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        // Two quotes inside a quoted field stand for one. This must be tested before the single
        // quote, which would end the field: "a ""b"", c" becomes the one field a "b", c.
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// The results report's clock line may tick between two runs.
std::string WithoutTimes(const std::string &text) {
    // Lines are joined again with a plain line break, so both sides of a comparison have to go
    // through here.
    std::string kept;
    for (const std::string &line : Lines(text)) {
        if (!line.starts_with("Time: ")) kept += line + "\n";
    }
    return kept;
}

// No supports: refused by the checks.
const std::string Unsupported =
    "GANTRYWORK DATA FILE\r\n1 2 1 1 117\r\n1 67 370 0 0 0\r\n2 147 370 0 0 0\r\n"
    "1 1 2 0 0.015625 2.000000 260\r\n3 1 0 0 0\r\n3 2 0 -1 0\r\n4";
const std::string Broken = "GANTRYWORK DATA FILE 1 2 1 1 117 1 67 370 0 1 1 2 187 370 0 1 0 1 1 2 7";

// class/ holds two designs, a broken file, a text file and a folder with a third design.
void MakeClass(const ScratchDir &dir) {
    // The capital P and the .GWD ending are deliberate: the tests expect this file to be found
    // like the others and to come before broken.gwd, as capitals sort before small letters.
    CopyExample(dir / "class/warren.gwd", "warren-truss.gwd");
    CopyExample(dir / "class/Pratt.GWD", "pratt-truss.gwd");
    WriteFileBytes(dir / "class/broken.gwd", Broken);
    // Must not turn up in any result, because of its ending.
    WriteFileBytes(dir / "class/notes.txt", "not a design");
    CopyExample(dir / "class/late/frame.gwd", "glued-frame.gwd");
}

}  // namespace

// Unreadable and missing inputs keep their place in the results and make the status 1, but do not
// stop the inputs after them.
TEST(CliGrading, EveryInputGivesOneResultInEveryFormatInInputOrder) {
    ScratchDir dir;
    MakeClass(dir);
    CopyExample(dir / "single.gwd", "si-bridge.gwd");
    // A folder is replaced by its designs at its place among the arguments; the one in class/late
    // is absent because folders are not entered without --recursive.
    const std::vector<std::string> flat = {"single.gwd", "class/Pratt.GWD", "class/broken.gwd", "class/warren.gwd",
                                           "missing.gwd"};
    // With --recursive the subfolder's file is sorted in by its path, between broken and warren.
    // The argument "class/" must not lead to a doubled slash in the names.
    const std::vector<std::string> deep = {"class/Pratt.GWD", "class/broken.gwd", "class/late/frame.gwd",
                                           "class/warren.gwd"};
    const std::string reasons = "gantrywork-cli: class/broken.gwd: line 1, \"7\": the fixity of member line 1 must be 0..3\n";
    struct Case {
        std::vector<std::string> arguments;
        std::vector<std::string> files;
        std::string err;
    };
    const Case cases[] = {
        {{"single.gwd", "class", "missing.gwd"}, flat,
         reasons + "gantrywork-cli: missing.gwd: cannot open: No such file or directory\n"},
        {{"--recursive", "class/"}, deep, reasons},
    };
    for (const Case &c : cases) {
        for (const std::string format : {"csv", "json", "jsonl"}) {
            SCOPED_TRACE(format + " " + c.arguments[0]);
            std::vector<std::string> arguments = {"analyze", "--format", format};
            arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
            const CliRun run = Cli(dir, arguments);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err, c.err);
            std::vector<nlohmann::ordered_json> results;
            std::vector<std::string> lines = Lines(run.out);
            // The three formats are brought to one list of objects: json is a single array, jsonl
            // has a document on each line, and csv has a header line that is dropped first.
            if (format == "json") {
                for (const auto &element : nlohmann::ordered_json::parse(run.out)) results.push_back(element);
            } else if (format == "jsonl") {
                for (const std::string &line : lines) results.push_back(nlohmann::ordered_json::parse(line));
            } else {
                ASSERT_FALSE(lines.empty());
                lines.erase(lines.begin());
                for (const std::string &line : lines) {
                    const auto fields = Fields(line);
                    // Only the first two columns are carried over, which is why the closer checks
                    // below leave csv out.
                    results.push_back({{"file", fields[0]}, {"outcome", fields[1]}});
                }
            }
            // Has to stop the test on a mismatch, since the checks after it index both lists by
            // the same position.
            ASSERT_EQ(results.size(), c.files.size()) << run.out;
            for (size_t i = 0; i < results.size(); ++i) {
                EXPECT_EQ(results[i]["file"], c.files[i]);
                const bool unreadable = c.files[i] == "class/broken.gwd" || c.files[i] == "missing.gwd";
                EXPECT_EQ(results[i]["outcome"], unreadable ? "unreadable" : "analysed") << c.files[i];
            }
            if (format != "csv") {
                // The leading single.gwd moves both files one place on in the flat list: broken is
                // at 2 and pratt at 1, against 1 and 0 in the deep one.
                const auto &broken = results[c.files == flat ? 2 : 1];
                EXPECT_EQ(broken["message"], "line 1, \"7\": the fixity of member line 1 must be 0..3");
                EXPECT_TRUE(broken["efficiency"].is_null());
                const auto &pratt = results[c.files == flat ? 1 : 0];
                EXPECT_GT(pratt["efficiency"].get<double>(), 0);
                EXPECT_EQ(pratt["governingMode"], "buckling");
                double largest = 0;
                for (const auto &member : pratt["members"]) largest = std::max(largest, member["ratio"].get<double>());
                // Members are numbered from 1, hence the - 1. The ratios are compared, not the
                // member numbers, so two members with an equal largest ratio do not matter.
                EXPECT_EQ(pratt["members"].at(pratt["governingMember"].get<size_t>() - 1)["ratio"].get<double>(), largest);
            }
        }
    }

    // An empty folder is said on standard error; an empty call still makes an array.
    std::filesystem::create_directories(dir / "empty");
    // The folder was asked for but yields nothing to grade, so the status is 1 even though the
    // output is a valid empty array.
    const CliRun empty = Cli(dir, {"analyze", "--format", "json", "empty"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.out, "[]\n");
    EXPECT_EQ(empty.err, "gantrywork-cli: empty: the folder holds no .gwd files\n");
}

// Breaking load B of the Warren truss, read from the plain CSV; the cases around it worked by hand.
TEST(CliGrading, RequiredLoadPassesAndMarginsWorkedByHand) {
    ScratchDir dir;
    CopyExample(dir / "warren.gwd", "warren-truss.gwd");
    WriteFileBytes(dir / "loose.gwd", Unsupported);
    WriteFileBytes(dir / "broken.gwd", Broken);
    const CliRun plain = Cli(dir, {"analyze", "--format", "csv", "warren.gwd"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // Kept as the printed text too, so that one case can ask for exactly this value and test that
    // a margin of 1 passes.
    const std::string breaking = Fields(Lines(plain.out).at(1)).at(4);
    const double b = std::stod(breaking);
    ASSERT_GT(b, 1.0);
    // Nine significant digits, because the default six would round the load by more than the
    // margin's tolerance allows for some values.
    const auto text = [](double value) {
        std::ostringstream out;
        out.precision(9);
        out << value;
        return out.str();
    };
    struct Case {
        std::vector<std::string> options;
        std::string file;
        std::string passes;
        double margin;   // 0: empty
    };
    // The load must be the last option of a case, since the loop takes it from there to check the
    // required load column.
    const Case cases[] = {
        {{"--required-load", text(b / 2)}, "warren.gwd", "1", 2.0},
        {{"--required-load", breaking}, "warren.gwd", "1", 1.0},   // reaching it is enough
        {{"--required-load", text(b * 1.25)}, "warren.gwd", "0", 0.8},
        {{"--required-load-n", text(b * 4.4482216152605)}, "warren.gwd", "1", 1.0},
        // Drawn loads only: the truss holds its 1 lb, so it passes whatever the load asked.
        {{"--no-maximum", "--required-load", text(b * 10)}, "warren.gwd", "1", 0},
        {{"--required-load", "1"}, "loose.gwd", "0", 0},
        {{"--required-load", "1"}, "broken.gwd", "0", 0},
    };
    for (const Case &c : cases) {
        std::vector<std::string> arguments = {"analyze", "--format", "csv"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(c.file);
        SCOPED_TRACE(c.file + " " + c.options[0] + " " + c.options.back());
        const CliRun run = Cli(dir, arguments);
        // The status is not checked here, as the cases mix readable and unreadable files; what
        // matters is that each gives a row with a grade.
        const auto fields = Fields(Lines(run.out).at(1));
        ASSERT_EQ(fields.size(), 17u);
        // The column is in pounds whichever unit was given, so a load in newtons is divided by
        // 4.4482216152605 before comparing.
        EXPECT_NEAR(std::stod(fields[10]), std::stod(c.options.back()) / (c.options[0] == "--required-load-n" ? 4.4482216152605 : 1),
                    1e-4);
        EXPECT_EQ(fields[11], c.passes);
        if (c.margin == 0) {
            EXPECT_EQ(fields[12], "");
        } else {
            EXPECT_NEAR(std::stod(fields[12]), c.margin, 1e-5);
        }
    }
    // Without a required load the columns stay empty; with both units it is a usage error.
    EXPECT_TRUE(Lines(plain.out).at(1).ends_with(",,,,,"));
    const CliRun both = Cli(dir, {"analyze", "--required-load", "1", "--required-load-n", "4", "warren.gwd"});
    EXPECT_EQ(both.status, 2);
    // In JSON the missing margin of the unsupported design is null, where the CSV has an empty
    // field.
    const CliRun json = Cli(dir, {"analyze", "--format", "json", "--required-load", breaking, "warren.gwd", "loose.gwd"});
    const auto documents = nlohmann::ordered_json::parse(json.out);
    EXPECT_EQ(documents[0]["passes"], true);
    EXPECT_EQ(documents[1]["passes"], false);
    EXPECT_TRUE(documents[1]["margin"].is_null());
}

// Forty files of different kinds are graded with one job, with seven and with the default number;
// results and messages must come out in the same order each time.
TEST(CliGrading, JobsGiveTheSameBytesInInputOrder) {
    ScratchDir dir;
    const char *examples[] = {"warren-truss.gwd", "pratt-truss.gwd", "glued-frame.gwd", "si-bridge.gwd"};
    for (int i = 0; i < 40; ++i) {
        // The letter comes first, so a26 sorts between a0 and b1 and the order of the names is not
        // the order in which the files are written.
        const std::string name = "class/" + std::string(1, static_cast<char>('a' + i % 26)) + std::to_string(i) + ".gwd";
        // Six files are broken: 3, 10, 17, 24, 31 and 38. File 38 would also meet the next
        // condition, so only 5, 16 and 27 are unsupported.
        if (i % 7 == 3) {
            WriteFileBytes(dir / name, Broken);
        } else if (i % 11 == 5) {
            WriteFileBytes(dir / name, Unsupported);
        } else {
            CopyExample(dir / name, examples[i % 4]);
        }
    }
    for (const std::string format : {"csv", "json", "jsonl", "report"}) {
        SCOPED_TRACE(format);
        const CliRun one = Cli(dir, {"analyze", "--format", format, "--jobs", "1", "class", "--required-load", "2"});
        const CliRun many = Cli(dir, {"analyze", "--format", format, "--jobs", "7", "class", "--required-load", "2"});
        const CliRun cores = Cli(dir, {"analyze", "--format", format, "class", "--required-load", "2"});
        // The broken files make the status 1; the other runs are compared with this one.
        EXPECT_EQ(one.status, 1);
        if (format != "report") {
            EXPECT_NE(one.out.find("unreadable"), std::string::npos);
        }
        for (const CliRun *run : {&many, &cores}) {
            EXPECT_EQ(run->status, one.status);
            // Only the report has clock lines to drop, but the same comparison serves the other
            // formats.
            EXPECT_TRUE(WithoutTimes(run->out) == WithoutTimes(one.out));
            EXPECT_EQ(run->err, one.err);
        }
    }
    EXPECT_EQ(Cli(dir, {"analyze", "--jobs", "0", "class"}).status, 2);
}

TEST(CliGrading, VersionIsTheCompanionsName) {
    ScratchDir dir;
    const CliRun run = Cli(dir, {"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "gantrywork-cli 1.77\n");
}

// The Warren truss: 11 joints, 19 members (1 to 9 BAL4D2, the rest BAL4D1), none doubled, 2.32 g, 10 in wide between
// its two supports, in a 15x10 drawing; breaking load 27.02 lbs.
TEST(CliGrading, RulesGiveTheViolationsWorkedByHand) {
    ScratchDir dir;
    CopyExample(dir / "warren.gwd", "warren-truss.gwd");
    std::string everySection;
    // The nine BAL4D2 members each get their own entry, joined by "; " in member order, as the
    // violations column has them.
    for (int m = 1; m <= 9; ++m) everySection += (m > 1 ? "; member " : "member ") + std::to_string(m) + ": section BAL4D2 not allowed";
    const std::pair<std::string, std::string> cases[] = {
        {"title = \"Spring term\"\nmax_weight_g = 2.5\nmax_joints = 11\nmax_members = 19\nsections = [\"BAL4D1\", \"BAL4D2\"]\n"
         "allow_double = false\nmax_width_in = 10\nmax_height_in = 10\nspan_in = 10.1\nspan_tolerance_in = 0.125\n"
         "drawing_size = \"15x10\"\n",
         ""},
        {"max_weight_g = 2.0", "weight 2.32 g over 2.00 g"},
        {"max_joints = 10\nmax_members = 18", "joints 11 over 10; members 19 over 18"},
        {"sections = [\"BAL4D1\"]", everySection},
        {"max_width_in = 9.5", "width 10.00 in over 9.50 in"},
        {"max_width_cm = 25", "width 25.40 cm over 25.00 cm"},
        {"span_in = 10.2\nspan_tolerance_in = 0.125", "span 10.00 in not 10.20 in within 0.125 in"},
        {"span_cm = 25.4", ""},
        {"drawing_size = \"30x20\"", "drawing size 15x10 not 30x20"},
    };
    // The first set of rules meets its limits exactly with 11 joints, 19 members and 10 in, and
    // passes, so a limit itself is allowed. Its span of 10.1 in is 0.1 off and within 0.125, while
    // 10.2 is 0.2 off and is not.
    for (const auto &[rules, violations] : cases) {
        SCOPED_TRACE(rules);
        WriteFileBytes(dir / "rules.toml", rules);
        // Breaking a rule is a result and not a failure of the command, so the status stays 0 for
        // each set of rules.
        const CliRun run = Cli(dir, {"analyze", "--format", "csv", "--rules", "rules.toml", "warren.gwd"});
        ASSERT_EQ(run.status, 0) << run.err;
        const auto fields = Fields(Lines(run.out).at(1));
        ASSERT_EQ(fields.size(), 17u);
        EXPECT_EQ(fields[13], violations.empty() ? "1" : "0");
        EXPECT_EQ(fields[14], violations);
        EXPECT_EQ(fields[11], "");   // no required load in these rules
    }

    // The rules' required load grades unless the command line gives one.
    WriteFileBytes(dir / "rules.toml", "required_load_lbs = 28\n");
    // The truss breaks at 27.02 lbs, so it fails at 28 and passes at the 27 given on the command
    // line. The required load is graded apart from the other rules, hence rulesOk stays true with
    // no violations.
    CliRun run = Cli(dir, {"analyze", "--format", "jsonl", "--rules", "rules.toml", "warren.gwd"});
    auto document = nlohmann::ordered_json::parse(run.out);
    EXPECT_EQ(document["passes"], false);
    EXPECT_EQ(document["rulesOk"], true);
    EXPECT_EQ(document["violations"], nlohmann::ordered_json::array());
    run = Cli(dir, {"analyze", "--format", "jsonl", "--rules", "rules.toml", "--required-load", "27", "warren.gwd"});
    EXPECT_EQ(nlohmann::ordered_json::parse(run.out)["passes"], true);

    // The line number counts empty lines too, as the sections case shows. Mixing inches and
    // centimetres involves two lines, so its message names none.
    const std::pair<std::string, std::string> refusals[] = {
        {"title = \"x\"\nmax_weigth_g = 25", "line 2: max_weigth_g is not a rule"},
        {"max_joints = \"forty\"", "line 1: max_joints must be a whole number of 0 or more"},
        {"max_weight_g = -3", "line 1: max_weight_g must be a number above 0"},
        {"\nsections = [\"BAL4D1\", 4]", "line 2: sections must hold section names such as \"BAL4D1\""},
        {"drawing_size = \"20x10\"", "line 1: drawing_size must be 15x10, 30x20, 35x25 or 70x50"},
        {"allow_double = 1", "line 1: allow_double must be true or false"},
        {"max_width_in = 10\nspan_cm = 20", "lengths must all be in inches (_in) or all in centimetres (_cm)"},
    };
    // Faulty rules end the command with status 2 before any design is reported, so standard output
    // must be empty.
    for (const auto &[rules, error] : refusals) {
        SCOPED_TRACE(rules);
        WriteFileBytes(dir / "rules.toml", rules);
        const CliRun refused = Cli(dir, {"analyze", "--rules", "rules.toml", "warren.gwd"});
        EXPECT_EQ(refused.status, 2);
        EXPECT_EQ(refused.out, "");
        EXPECT_EQ(refused.err, "gantrywork-cli: rules.toml: " + error + "\n");
    }
    const CliRun missing = Cli(dir, {"analyze", "--rules", "none.toml", "warren.gwd"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "gantrywork-cli: none.toml: cannot read the rules file\n");
}

namespace {

// The glued frame with its joints in `order`, moved by (dx, dy), mirrored about x = 227 or not.
std::string Frame(const std::vector<int> &order, int dx, int dy, bool mirror, int member2Material = 267, float push = 0.5f) {
    // Indexed by the frame's own joint number less 1, whatever number the joint gets in the file.
    // Joints 1 and 5 are the fixed feet, and the side push acts on joint 2.
    const int xs[] = {107, 107, 227, 347, 347}, ys[] = {370, 210, 210, 210, 370};
    const int restrained[] = {1, 0, 0, 0, 1};
    const float fx[] = {0, push, 0, 0, 0}, fy[] = {0, 0, -1, 0, 0};
    // The inverse of `order`, which must hold each of 1 to 5 once; slot 0 is unused. For {3, 1, 5,
    // 2, 4} joint 3 becomes number 1 and joint 1 becomes number 2, so members can still find their
    // ends.
    std::vector<int> number(6);   // joint of the frame -> number in the file
    for (size_t i = 0; i < order.size(); ++i) number[order[i]] = static_cast<int>(i) + 1;
    std::ostringstream text;
    text << "GANTRYWORK DATA FILE\r\n4 5 1 1 117\r\n";
    for (size_t i = 0; i < order.size(); ++i) {
        const int j = order[i] - 1;
        // Mirroring about 227 takes x to 454 - x, so 107 becomes 347 and 227 stays. The horizontal
        // forces further down must change sign with it, or the copy would be a different load
        // case.
        const int x = (mirror ? 454 - xs[j] : xs[j]) + dx;
        const int r = restrained[j];
        text << i + 1 << " " << x << " " << ys[j] + dy << " " << r << " " << r << " " << r << "\r\n";
    }
    // Ends in the frame's own numbers, turned into file numbers through `number`. Only the second
    // member, the left half of the beam, can get another material.
    const int ends[4][2] = {{1, 2}, {2, 3}, {3, 4}, {5, 4}};
    for (int m = 0; m < 4; ++m) {
        text << m + 1 << " " << number[ends[m][0]] << " " << number[ends[m][1]] << " 0 0.062500 4.000000 "
             << (m == 1 ? member2Material : 267) << "\r\n";
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const int j = order[i] - 1;
        text << "3 " << i + 1 << " 0 " << fy[j] << " " << (mirror ? -fx[j] : fx[j]) << "\r\n";
    }
    text << "4";
    return text.str();
}

}  // namespace

// Copies a to d are one design. Pushing the other way is not the same as mirroring: the mirrored
// frame is pushed inward at its other corner, while f is pushed outward at the same corner.
TEST(CliGrading, SameAsPairsRenumberedMovedAndMirroredCopiesOnly) {
    ScratchDir dir;
    const std::vector<int> inOrder = {1, 2, 3, 4, 5}, reversed = {5, 4, 3, 2, 1};
    const std::pair<std::string, std::string> files[] = {
        {"a.gwd", Frame(inOrder, 0, 0, false)},
        {"b-renumbered.gwd", Frame(reversed, 0, 0, false)},
        {"c-moved.gwd", Frame({3, 1, 5, 2, 4}, 40, -60, false)},
        {"d-mirrored.gwd", Frame(inOrder, 0, 0, true)},
        {"e-other-section.gwd", Frame(inOrder, 0, 0, false, 260)},
        {"f-pushed-the-other-way.gwd", Frame(inOrder, 0, 0, false, 267, -0.5f)},
        {"g-other-section-moved.gwd", Frame(reversed, 20, 0, false, 260)},
    };
    std::vector<std::string> arguments = {"analyze", "--format", "csv"};
    for (const auto &[name, text] : files) {
        WriteFileBytes(dir / name, text);
        arguments.push_back(name);
    }
    // This makes eight inputs and, with the header, nine lines.
    arguments.push_back("a.gwd");   // the same file twice is its own look-alike
    const CliRun run = Cli(dir, arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_TRUE(lines[0].ends_with(",violations,same_as,detail"));
    const std::string expected[] = {
        "b-renumbered.gwd; c-moved.gwd; d-mirrored.gwd; a.gwd",
        "a.gwd; c-moved.gwd; d-mirrored.gwd; a.gwd",
        "a.gwd; b-renumbered.gwd; d-mirrored.gwd; a.gwd",
        "a.gwd; b-renumbered.gwd; c-moved.gwd; a.gwd",
        "g-other-section-moved.gwd",
        "",
        "e-other-section.gwd",
        "a.gwd; b-renumbered.gwd; c-moved.gwd; d-mirrored.gwd",
    };
    // Each row lists its look-alikes in input order and leaves out only its own entry, so the
    // first row still names the second a.gwd at its end. The + 1 skips the header.
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto fields = Fields(lines[i + 1]);
        ASSERT_EQ(fields.size(), 17u) << lines[i + 1];
        EXPECT_EQ(fields[1], "analysed") << fields[0];
        EXPECT_EQ(fields[15], expected[i]) << fields[0];
    }
}
