// Rows, sorting and the text forms of the member table.
#include "io/MemberTable.h"

#include <algorithm>
#include <cmath>

#include "analysis/Governing.h"
#include "io/ResultsReport.h"
#include "io/SectionName.h"
#include "io/TextFormat.h"
#include "model/UnitFactors.h"

// Turns the model's members into rows that can be sorted and written as text. BuildMemberTable
// converts each value to the drawing's units and stores it twice, as a sort key and as a shown
// cell; SortMemberTable reorders the rows in place, and the tab and CSV forms print them in their
// current order. Headings, keys and cells all follow the order of MemberColumn, so a new or moved
// column must be changed in each of them.
const MemberTableTexts EnglishMemberTable = {
    .englishHeadings = {"No.", "Section", "L (in)", "F (lbs.)", "M (in-lbs.)", "Tu (lbs.)", "Cu (lbs.)",
                        "Mu (in-lbs.)", "Ratio", "Mode", "Broken"},
    .siHeadings = {"No.", "Section", "L (cm)", "F (N)", "M (N-cm)", "Tu (N)", "Cu (N)", "Mu (N-cm)", "Ratio", "Mode",
                   "Broken"},
    .broken = "yes",
};

namespace {

// The keys of Section and Mode are only 0 placeholders, so these columns have to be sorted by
// their cells.
bool IsTextColumn(MemberColumn column) {
    return column == MemberColumn::Section || column == MemberColumn::Mode || column == MemberColumn::Broken;
}

// Removes leading blanks only; a text of nothing but blanks becomes empty.
std::string Trimmed(const std::string &text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// A number as the results report prints it, without the column's padding.
std::string Shown(double value, int decimals) { return Trimmed(FormatFixed(value, 1, decimals)); }

// The headings pass through the same field function as the cells, so they are quoted by the same
// rule in CSV. Every line ends in a line feed, the last one included.
std::string Joined(const MemberTableData &table, char separator, std::string (*field)(const std::string &)) {
    std::string text;
    auto line = [&](const std::vector<std::string> &cells) {
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            text += field(cells[i]);
        }
        text += '\n';
    };
    line(table.headings);
    for (const MemberTableRow &row : table.rows) line(row.cells);
    return text;
}

std::string Plain(const std::string &value) { return value; }

}  // namespace

MemberTableData BuildMemberTable(const Model &model, const MemberTableTexts &texts) {
    const bool english = model.settings.EnglishUnits == 1;
    const double length = english ? 1.0 : CentimetresPerInch;
    const double force = english ? 1.0 : NewtonsPerPound;
    const double moment = english ? 1.0 : NewtonCentimetresPerInchPound;
    MemberTableData table;
    for (const char *heading : english ? texts.englishHeadings : texts.siHeadings) table.headings.emplace_back(heading);
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        const double ratio = ReportedRatio(member);
        // Tested on the stored ratio, not on the reported one: exactly 1 is not broken, anything
        // above it is.
        const bool broken = member.ratio > 1.0f;
        MemberTableRow row;
        // Keys keep the converted value unrounded, so 10.001 and 10.004 still sort apart though
        // both show as 10.00.
        row.keys = {static_cast<double>(m), 0, member.length * length, member.axialForce * force,
                    member.maxMoment * moment, member.Tu * force, member.Cu * force, member.Mu * moment,
                    ratio, 0, broken ? 1.0 : 0.0};
        row.cells = {std::to_string(m),
                     Trimmed(ReportedSectionName(member)),
                     Shown(row.keys[2], 2),
                     Shown(row.keys[3], 2),
                     Shown(row.keys[4], 2),
                     Shown(row.keys[5], 1),
                     Shown(row.keys[6], 1),
                     Shown(row.keys[7], 1),
                     Shown(ratio, 2),
                     member.ratio > 0 ? GoverningMode(member) : "",
                     broken ? texts.broken : ""};
        table.rows.push_back(std::move(row));
    }
    return table;
}

// Descending order swaps the operands instead of reversing the result, so ties keep their earlier
// order in both directions. Sorting by Ratio and then by Section therefore leaves each section's
// members in ratio order. Text is compared character by character, which puts a name starting 1/4
// before one starting 1/8.
void SortMemberTable(MemberTableData &table, MemberColumn column, bool descending) {
    const size_t c = static_cast<size_t>(column);
    std::stable_sort(table.rows.begin(), table.rows.end(), [&](const MemberTableRow &a, const MemberTableRow &b) {
        if (IsTextColumn(column)) return descending ? b.cells[c] < a.cells[c] : a.cells[c] < b.cells[c];
        return descending ? b.keys[c] < a.keys[c] : a.keys[c] < b.keys[c];
    });
}

std::string MemberTableTabText(const MemberTableData &table) { return Joined(table, '\t', Plain); }

std::string MemberTableCsvText(const MemberTableData &table) { return Joined(table, ',', CsvField); }
