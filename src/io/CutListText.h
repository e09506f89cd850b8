// The cut list as text (the cutlist command, the template's last page) and as CSV rows, and
// the lengths a user gives for the stock and the kerf.
#pragma once

#include <optional>
#include <string>

#include "model/CutList.h"
#include "model/Model.h"

// Sticks of 36 inches or 914 mm, cut with a 1/32 inch or 1 mm kerf, unless the user says otherwise.
double DefaultStockLength(CutUnit unit);
double DefaultKerf(CutUnit unit);

const char *CutUnitName(CutUnit unit);   // "in", "mm"
// Inches in sixteenths and smaller binary fractions ("35 15/16", "1/32"), else up to three
// decimals; millimetres whole, else up to two decimals.
std::string FormatCutLength(double length, CutUnit unit);

// "36in", "914mm", "91.4cm", "1/32in", "1-1/2in", '36"' in the cut unit; a length needs its
// unit. Nothing, with the reason, for any other text, a negative length or one beyond a km.
std::optional<double> ParseCutLength(const std::string &text, CutUnit unit, std::string *reason);

// CR LF lines. SectionLength must be current (ComputeMaterialTotals): each section's total
// is printed as the data report's bill of materials prints it.
std::string CutListText(const Model &model, const CutList &cuts, const std::string &filePath);

// One row per piece, LF line ends: section,member,doubled,piece,cut_length,unit,stick,too_long.
std::string CutListCsv(const Model &model, const CutList &cuts);
