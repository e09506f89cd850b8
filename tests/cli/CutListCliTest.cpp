// gantrywork-cli cutlist on the examples, checked against their data reports.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>

#include "CliRun.h"
#include "support/TestSupport.h"

namespace {

// Checks the cut list by reducing two separate outputs of the program, the data report and the cut
// list, to maps keyed by section and comparing them. The text is first split into lines with any
// carriage return removed, which the column tests in the report parser rely on. The cut list is
// read both as text and as CSV, because the CSV gives rounded single pieces and the text exact
// totals. Further tests cover units, usage errors, help and the limit on template sheets.
std::vector<std::string> TextLines(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// From the data report: the bill of materials' non-zero totals by section description
// ("1/8 Balsa D2") and the number of sticks each section name's members need (2BAL4D2 counts two).
struct DataReportFigures {
    // Kept as printed text, so that the two outputs must agree to the last digit and no conversion
    // can hide a difference.
    std::map<std::string, std::string> totals;
    std::map<std::string, int> pieces;
};

// Reads the report in one pass with a single switch: up to the heading of the member table lines
// may be materials, after it they may be members. A changed heading would leave the pieces empty.
DataReportFigures ReadDataReport(const std::string &report) {
    DataReportFigures figures;
    bool members = false;
    for (const std::string &line : TextLines(report)) {
        std::istringstream words(line);
        std::string size, wood, grade, total;
        // The exact length and the wood's name at column 8 pick out the material rows. With a
        // carriage return still at the end the length would be 29 and no row would match.
        if (!members && line.size() == 28 && (line.find("Balsa") == 8 || line.find("Bass") == 8)) {
            words >> size >> wood >> grade >> total;
            // The report also lists sections that are not used, with a total of 0.00. The cut list
            // has no entry for them, so they must be left out for the maps to be equal.
            if (total != "0.00") figures.totals[size + " " + wood + " " + grade] = total;
        }
        if (line.rfind(" no.     Jt.", 0) == 0) members = true;
        std::string number, start, end, section;
        // Once all four words have been read, the number has at least one character to test. The
        // digit test drops headings and other text below the table's start.
        if (members && (words >> number >> start >> end >> section) && std::isdigit(static_cast<unsigned char>(number[0]))) {
            // A doubled section is two sticks side by side: 2BAL4D2 adds 2 to BAL4D2, the name
            // under which the cut list counts it.
            if (section[0] == '2') figures.pieces[section.substr(1)] += 2;
            else figures.pieces[section] += 1;
        }
    }
    return figures;
}

}  // namespace

TEST(CliCutList, EveryExampleAgreesWithItsDataReport) {
    ScratchDir dir;
    for (const char *name : {"glued-frame.gwd", "pratt-truss.gwd", "si-bridge.gwd", "warren-truss.gwd"}) {
        SCOPED_TRACE(name);
        WriteFileBytes(dir / name, ReadFileBytes(SourcePath(std::string("examples/") + name)));
        const CliRun data = Cli(dir, {"data", name});
        const CliRun text = Cli(dir, {"cutlist", name});
        const CliRun csv = Cli(dir, {"cutlist", name, "--format", "csv"});
        ASSERT_EQ(text.status, 0) << text.err;
        ASSERT_EQ(csv.status, 0) << csv.err;
        const DataReportFigures expected = ReadDataReport(data.out);
        // Two empty maps would compare equal, so the test stops here if the report could not be
        // parsed.
        ASSERT_FALSE(expected.totals.empty());

        // "1/8 Balsa D2 (BAL4D2): 13 pieces totalling 82.25 in, 3 sticks"
        std::map<std::string, std::string> totals;
        std::map<std::string, int> pieces;
        for (const std::string &line : TextLines(text.out)) {
            // A section line has all three marks. In the example the text before the first is "1/8
            // Balsa D2", the name between the first two is BAL4D2, and 13 follows the second.
            // Other lines are skipped.
            const size_t open = line.find(" ("), close = line.find("): "), totalling = line.find(" totalling ");
            if (open == std::string::npos || close == std::string::npos || totalling == std::string::npos) continue;
            // 11 is the length of " totalling " with both its spaces, so reading starts at the
            // total and stops before the unit.
            std::istringstream rest(line.substr(totalling + 11));
            std::string total;
            rest >> total;
            totals[line.substr(0, open)] = total;
            pieces[line.substr(open + 2, close - open - 2)] = std::stoi(line.substr(close + 3));
        }
        EXPECT_EQ(totals, expected.totals);
        EXPECT_EQ(pieces, expected.pieces);

        // The CSV's rounded pieces add up to the total within half a step each.
        std::map<std::string, double> sums;
        std::map<std::string, int> rows;
        std::string unit;
        for (const std::string &line : TextLines(csv.out)) {
            if (line.rfind("section,", 0) == 0) continue;
            std::vector<std::string> fields;
            std::istringstream row(line);
            for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
            ASSERT_GE(fields.size(), 7u) << line;
            sums[fields[0]] += std::stod(fields[4]);
            // The CSV has one row for each piece, so counting rows must give the same numbers as
            // the report's members.
            rows[fields[0]] += 1;
            unit = fields[5];
            EXPECT_FALSE(fields[6].empty()) << line;   // every example's pieces fit the default stock
        }
        EXPECT_EQ(rows, expected.pieces);
        EXPECT_EQ(unit, std::string(name) == "si-bridge.gwd" ? "mm" : "in");
        double reportTotal = 0, csvTotal = 0;
        int pieceCount = 0;
        // The report's totals are keyed by description and the CSV's by section name, so only the
        // sums over all sections are compared.
        for (const auto &[description, total] : expected.totals) reportTotal += std::stod(total);
        for (const auto &[section, sum] : sums) csvTotal += sum, pieceCount += rows[section];
        if (unit == "mm") csvTotal /= 10;   // the data report gives centimetres
        // Pieces are rounded to a whole millimetre or a sixteenth of an inch. Half of that is 0.05
        // cm, since the sum is now in centimetres, or 1/32 in. For 13 pieces in inches the limit
        // is 13/32 + 0.01, about 0.416.
        const double halfStep = unit == "mm" ? 0.05 : 1.0 / 32;
        EXPECT_LE(std::fabs(csvTotal - reportTotal), pieceCount * halfStep + 0.01);
    }
}

TEST(CliCutList, StockAndKerfTakeTheirUnitsAndBadLengthsAreUsageErrors) {
    ScratchDir dir;
    WriteFileBytes(dir / "pratt.gwd", ReadFileBytes(SourcePath("examples/pratt-truss.gwd")));
    // 6 11/16 in diagonals do not fit a 6 in stick; the 3 in and 6 in pieces do.
    CliRun run = Cli(dir, {"cutlist", "pratt.gwd", "--stock-length", "152.4mm", "--kerf", "0in"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Stock sticks 6 in long, 0 in kerf between cuts."), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("      24: 6 11/16 *"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  * longer than a stock stick: 6 pieces on no stick"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  Stick 1 (0 in left): 15\r\n"), std::string::npos) << run.out;

    // In turn: a length without a unit, a negative kerf, a stock length of zero and an unknown
    // format. A kerf of zero is allowed, as the run above shows.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"cutlist", "pratt.gwd", "--stock-length", "36"},
          {"cutlist", "pratt.gwd", "--kerf", "-1mm"},
          {"cutlist", "pratt.gwd", "--stock-length", "0in"},
          {"cutlist", "pratt.gwd", "--format", "xml"}}) {
        SCOPED_TRACE(arguments[2] + " " + arguments[3]);
        run = Cli(dir, arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
    run = Cli(dir, {"cutlist", "missing.gwd"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err.rfind("gantrywork-cli: missing.gwd: ", 0), 0u) << run.err;
}

TEST(CliCutList, HelpDocumentsTheOptionsAndTheTemplate) {
    ScratchDir dir;
    CliRun run = Cli(dir, {"cutlist", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *word : {"--stock-length", "--kerf", "--format", "first-fit decreasing", "too_long"})
        EXPECT_NE(run.out.find(word), std::string::npos) << word;
    run = Cli(dir, {"print", "--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *word : {"template", "--paper", "LC_PAPER", "a4"}) EXPECT_NE(run.out.find(word), std::string::npos) << word;
    // The file does not exist, yet the status is 2: the unknown paper name is rejected before the
    // file is opened.
    run = Cli(dir, {"print", "x.gwd", "--what", "template", "--paper", "legal", "-o", "t.pdf"});
    EXPECT_EQ(run.status, 2);
}

TEST(CliCutList, ATemplateOfTooManySheetsIsRefusedAndWritesNothing) {
    ScratchDir dir;
    // One member to a joint 30000 pixels along: 750 inches, more than a hundred sheets.
    WriteFileBytes(dir / "far.gwd", "GANTRYWORK DATA FILE\r\n1 2 1 1 117\r\n1 67 370 0 0 0\r\n2 30000 370 0 0 0\r\n"
                                    "1 1 2 0 0.015625 2.000000 260\r\n3 1 0 0 0\r\n3 2 0 0 0\r\n");
    const CliRun run = Cli(dir, {"print", "far.gwd", "--what", "template", "-o", "far.pdf"});
    EXPECT_EQ(run.status, 1);
    // 750 inches over sheets with 7.2 inches each past the overlap: 104 or so.
    const std::string prefix = "gantrywork-cli: far.gwd: The template needs ";
    // Stops the test if the message is a different one, because the number is cut out right behind
    // this prefix.
    ASSERT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    EXPECT_GT(std::stoi(run.err.substr(prefix.size())), 100);
    EXPECT_TRUE(run.err.ends_with(" sheets; at most 100 are printed.\n")) << run.err;
    // A refused template must not leave an empty or partly written file behind.
    EXPECT_FALSE(std::filesystem::exists(dir / "far.pdf"));
}
