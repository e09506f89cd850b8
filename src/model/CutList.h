// The sticks to buy for a structure: every member's pieces at their cut length, per section,
// packed onto stock sticks first-fit decreasing with the saw's kerf between cuts.
#pragma once

#include <cstdint>
#include <vector>

#include "model/Model.h"

// Inches to the nearest 1/16 for English structures, millimetres to the nearest 1 for SI.
enum class CutUnit : int16_t { Inch, Millimetre };

struct CutPiece {
    int16_t member = 0;
    int16_t copy = 0;      // 0: a single member; 1 and 2: the two sticks of a doubled one
    double length = 0;     // cut unit, rounded
    int stick = -1;        // index into the section's sticks; -1: longer than the stock
};

struct StockStick {
    std::vector<int> pieces;   // indices into the section's pieces, in the order they were placed
    double used = 0;           // the pieces and one kerf between each two of them
};

struct SectionCuts {
    int16_t legendNumber = 0;       // 1..13, the order of the bill of materials
    std::vector<CutPiece> pieces;   // member order
    std::vector<StockStick> sticks;
    int tooLong = 0;                // pieces that no stock stick holds
};

struct CutList {
    CutUnit unit = CutUnit::Inch;
    double stockLength = 0;   // cut unit
    double kerf = 0;          // cut unit
    std::vector<SectionCuts> sections;   // legend order; only sections some member uses
};

CutUnit CutUnitOf(const Settings &settings);
// A length between joint centres in the cut unit, rounded to 1/16 inch or 1 millimetre.
double RoundedCutLength(double length, CutUnit unit);
// The member's length between joint centres in the cut unit, as the data report computes
// it (single precision, 40 pixels to the inch or to 2.5 cm, times the drawing size factor).
double MemberCutLength(const Model &model, const Member &member);

// Stock length and kerf in the cut unit; the stock length is above 0 and the kerf not below.
// A piece fits a stick when the stick's pieces, the new one and a kerf between each two
// of them add up to at most the stock length: the last piece may take the stick's end.
CutList ComputeCutList(const Model &model, double stockLength, double kerf);
