// "-o -": each single output (DXF, PNG, JPG, PDF, the class page) goes to standard output with
// the bytes it has as a file, and a failed write there is an error.
#include <gtest/gtest.h>

#include <regex>

#include "cli/CliRun.h"

namespace {

std::string Warren() { return SourcePath("examples/warren-truss.gwd").string(); }

std::string WithoutDate(const std::string &text) {
    return std::regex_replace(text, std::regex("Date: [0-9/]+  Time: [0-9:]+"), "DATE");
}

}  // namespace

TEST(CliStandardOutput, EachSingleOutputHasTheBytesOfItsFile) {
    struct Case {
        std::vector<std::string> arguments;   // the output's name follows
        const char *file;
    };
    const Case cases[] = {
        {{"dxf", Warren(), "-o"}, "w.dxf"},
        {{"render", Warren(), "--stress-levels", "-o"}, "w.png"},
        {{"render", Warren(), "--format", "jpg", "-o"}, "w.jpg"},
        {{"report", Warren(), "-o"}, "w.html"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        ScratchDir dir;
        std::vector<std::string> toFile = c.arguments, toStandard = c.arguments;
        toFile.push_back(c.file);
        toStandard.push_back("-");
        const CliRun written = Cli(dir, toFile), shown = Cli(dir, toStandard);
        ASSERT_EQ(written.status, 0) << written.err;
        ASSERT_EQ(shown.status, 0) << shown.err;
        EXPECT_EQ(shown.err, "");
        const std::string bytes = ReadFileBytes(dir / c.file);
        EXPECT_GT(bytes.size(), 100u);
        EXPECT_EQ(WithoutDate(shown.out), WithoutDate(bytes));
        EXPECT_FALSE(std::filesystem::exists(dir / "-")) << "no file named -";
        EXPECT_FALSE(std::filesystem::exists(dir / "-.dxf"));
    }
    // A PDF carries the time it was made, so only its frame is compared.
    ScratchDir dir;
    const CliRun pdf = Cli(dir, {"print", Warren(), "--what", "results", "-o", "-"});
    ASSERT_EQ(pdf.status, 0) << pdf.err;
    EXPECT_EQ(pdf.out.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.out.find("%%EOF", pdf.out.size() - 8), std::string::npos);
}

TEST(CliStandardOutput, AFailedWriteIsAnErrorWithItsReason) {
    ScratchDir dir;
    // A file-size limit of one block on standard output's file: the picture cannot all go.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"render", Warren(), "-o", "-"}, {"dxf", Warren(), "-o", "-"},
          {"print", Warren(), "-o", "-"}, {"report", Warren(), "-o", "-"}}) {
        SCOPED_TRACE(arguments[0]);
        const CliRun run = Cli(dir, arguments, "ulimit -f 1; ");
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, "gantrywork-cli: write error: File too large\n");
        EXPECT_LE(run.out.size(), 1024u);
    }
}
