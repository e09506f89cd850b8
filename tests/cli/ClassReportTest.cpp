// gantrywork-cli report: the class page of a folder with broken files, the same bytes on any
// number of jobs, and its usage and write errors.
#include <gtest/gtest.h>

#include <regex>

#include "cli/CliRun.h"

namespace {

// Runs the report command on a small class folder and judges the HTML page by searching it and
// counting its parts. The folder mixes readable designs with a broken file, so a run over all of
// it ends with status 1 and still writes its page. Pages from separate runs are compared only
// after their date and time are replaced.
size_t Count(const std::string &text, const std::string &part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A class: the four examples, a copy of one and a file that is no structure.
void PutClass(const ScratchDir &dir) {
    std::filesystem::create_directory(dir / "class");
    for (const char *name : {"glued-frame", "pratt-truss", "si-bridge", "warren-truss"}) {
        std::filesystem::copy_file(SourcePath(std::string("examples/") + name + ".gwd"),
                                   dir / ("class/" + std::string(name) + ".gwd"));
    }
    // The same bytes as warren-truss.gwd, which gives the report two designs that look alike.
    std::filesystem::copy_file(SourcePath("examples/warren-truss.gwd"), dir / "class/copy.gwd");
    WriteFileBytes(dir / "class/broken.gwd", "not a structure\r\n");
}

std::string WithoutDate(const std::string &html) {
    // Two runs may fall in different seconds, so the stamp would make otherwise equal pages
    // differ.
    return std::regex_replace(html, std::regex("Date: [0-9/]+  Time: [0-9:]+"), "DATE");
}

}  // namespace

TEST(CliClassReport, EveryInputHasARowAndTheFigures) {
    ScratchDir dir;
    PutClass(dir);
    WriteFileBytes(dir / "rules.toml", "title = \"Spring term\"\nmax_members = 20\n");
    const CliRun run = Cli(dir, {"report", "class", "missing.gwd", "--rules", "rules.toml", "--required-load", "20",
                                 "-o", "class.html"});
    EXPECT_EQ(run.status, 1) << "two inputs are unreadable";
    EXPECT_NE(run.err.find("gantrywork-cli: class/broken.gwd: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("gantrywork-cli: missing.gwd: "), std::string::npos) << run.err;
    const std::string html = ReadFileBytes(dir / "class.html");
    // Six files in the folder and the one missing name make seven inputs: five readable and two
    // not.
    EXPECT_EQ(Count(html, "<tr"), 1u + 7u) << "the heading row and one per input";
    EXPECT_EQ(Count(html, "<tr class=\"unreadable fails\">"), 2u);
    EXPECT_EQ(Count(html, "data:image/png;base64,"), 5u) << "a picture of each readable design";
    EXPECT_EQ(Count(html, "<rect class=\"bar\""), 5u);
    EXPECT_NE(html.find("<title>Spring term</title>"), std::string::npos);
    // The Pratt truss has 29 members (over 20) and breaks at 13.14 lbs, under 20: it fails both.
    EXPECT_NE(html.find("<td class=\"long\">members 29 over 20</td>"), std::string::npos);
    EXPECT_NE(html.find("<li><b>3</b>pass at 20.00 lbs</li>"), std::string::npos) << "the two Warren trusses (27.02 lbs) and the frame (29.37)";
    EXPECT_NE(html.find("<li><b>2</b>look like another</li>"), std::string::npos);
}

TEST(CliClassReport, JobsGiveTheSameBytes) {
    ScratchDir dir;
    PutClass(dir);
    // Status 1 is expected here because of broken.gwd; the page is written all the same.
    ASSERT_EQ(Cli(dir, {"report", "class", "--jobs", "1", "-o", "one.html"}).status, 1);
    ASSERT_EQ(Cli(dir, {"report", "class", "--jobs", "6", "-o", "six.html"}).status, 1);
    EXPECT_EQ(WithoutDate(ReadFileBytes(dir / "one.html")), WithoutDate(ReadFileBytes(dir / "six.html")));
}

TEST(CliClassReport, ABadRulesFileOrAnUnwritablePageIsAnError) {
    ScratchDir dir;
    PutClass(dir);
    WriteFileBytes(dir / "rules.toml", "max_weight = 25\n");
    CliRun run = Cli(dir, {"report", "class", "--rules", "rules.toml", "-o", "class.html"});
    EXPECT_EQ(run.status, 2);
    // The rules are refused before any output, so not even an empty page may appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "class.html"));
    // The output names a file that is an input only through its folder, so the check has to cover
    // the files found there, not just the arguments.
    run = Cli(dir, {"report", "class", "-o", "class/copy.gwd"});
    EXPECT_EQ(run.status, 2) << "an input is never overwritten";
    EXPECT_EQ(ReadFileBytes(dir / "class/copy.gwd"), ReadFileBytes(SourcePath("examples/warren-truss.gwd")));
    // Reads a single good design, so the write error is the first message. The rfind from position
    // 0 tests that the error text starts with it.
    run = Cli(dir, {"report", "class/copy.gwd", "-o", "no-such-folder/class.html"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("gantrywork-cli: no-such-folder/class.html: ", 0), 0u) << run.err;
}
