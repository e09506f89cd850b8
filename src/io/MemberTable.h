// The member table: one row per member of the last analysis, its numbers in the drawing's
// units, sortable by any column, as tab-separated text for a spreadsheet and as CSV.
#pragma once

#include <string>
#include <vector>

#include "model/Model.h"

enum class MemberColumn { Number, Section, Length, Force, Moment, Tu, Cu, Mu, Ratio, Mode, Broken };
constexpr int MemberColumnCount = 11;

// Every text of the table, in one place so a language can give its own.
struct MemberTableTexts {
    const char *englishHeadings[MemberColumnCount];
    const char *siHeadings[MemberColumnCount];
    const char *broken;   // the Broken column of a broken member; empty otherwise
};

extern const MemberTableTexts EnglishMemberTable;

struct MemberTableRow {
    std::vector<std::string> cells;   // as shown, numbers with the results report's decimals
    std::vector<double> keys;         // what a numeric column sorts by
};

struct MemberTableData {
    std::vector<std::string> headings;
    std::vector<MemberTableRow> rows;
};

// The rows of members 1..MemberCount from the rated values held in the model.
MemberTableData BuildMemberTable(const Model &model, const MemberTableTexts &texts = EnglishMemberTable);
// Stable: equal keys keep the member order. Text columns sort by their text.
void SortMemberTable(MemberTableData &table, MemberColumn column, bool descending);
// One header row, then a row per member; cells separated by tabs, rows by line feeds.
std::string MemberTableTabText(const MemberTableData &table);
// The same as comma-separated values, a field with a comma or quote quoted.
std::string MemberTableCsvText(const MemberTableData &table);
