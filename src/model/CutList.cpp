// Cut lengths and first-fit-decreasing packing of the pieces onto stock sticks.
#include "model/CutList.h"

#include <algorithm>
#include <cmath>

#include "model/Materials.h"

namespace {

// Lengths come from user text ("0.8mm", "1/32in"); a fit to within this is a fit.
constexpr double FitTolerance = 1e-9;

// Only the index list is sorted, so the pieces stay in member order and each gets its stick number
// written back. With stock 36 and kerf 0.125, lengths 20, 16 and 15.875 go like this: 20 opens
// stick 0, 16 would make 36.125 and opens stick 1, and 15.875 brings stick 0 to exactly 36.
void PackSection(SectionCuts &section, double stockLength, double kerf) {
    std::vector<int> order(section.pieces.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Longest first; equal lengths in member order, so the result never depends on the sort.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return section.pieces[static_cast<size_t>(a)].length > section.pieces[static_cast<size_t>(b)].length;
    });
    for (int index : order) {
        CutPiece &piece = section.pieces[static_cast<size_t>(index)];
        // An overlong piece keeps stick -1 and is only counted, so no stick is opened for it.
        if (piece.length > stockLength + FitTolerance) {
            ++section.tooLong;
            continue;
        }
        size_t s = 0;
        for (; s < section.sticks.size(); ++s) {
            const StockStick &stick = section.sticks[s];
            // The kerf is added without a test because a stick in the list already holds at least
            // one piece.
            if (stick.used + kerf + piece.length <= stockLength + FitTolerance) break;
        }
        if (s == section.sticks.size()) section.sticks.emplace_back();
        StockStick &stick = section.sticks[s];
        // The first piece costs no kerf, so this must run before the piece is appended below.
        stick.used += (stick.pieces.empty() ? 0.0 : kerf) + piece.length;
        stick.pieces.push_back(index);
        piece.stick = static_cast<int>(s);
    }
}

}  // namespace

CutUnit CutUnitOf(const Settings &settings) {
    return settings.EnglishUnits == 1 ? CutUnit::Inch : CutUnit::Millimetre;
}

double RoundedCutLength(double length, CutUnit unit) {
    const double steps = unit == CutUnit::Inch ? 16.0 : 1.0;
    // A length of 5.28 inches is 84.48 sixteenths, rounds to 84 and gives 5.25.
    return std::round(length * steps) / steps;
}

double MemberCutLength(const Model &model, const Member &member) {
    const bool english = model.settings.EnglishUnits == 1;
    const float unitFactor = english ? 1.0f : 2.5f;
    // At 100 pixels and size factor 2 this gives 5 inches, or 12.5 cm, which is returned as 125
    // mm.
    const float centimetresOrInches = static_cast<float>(member.pixelLength) *
                                      static_cast<float>(model.settings.DrawingSizeFactor) * unitFactor / 40.0f;
    return english ? centimetresOrInches : static_cast<double>(centimetresOrInches) * 10.0;
}

CutList ComputeCutList(const Model &model, double stockLength, double kerf) {
    Require(stockLength > 0 && kerf >= 0, "cut list stock and kerf");
    CutList list;
    list.unit = CutUnitOf(model.settings);
    list.stockLength = stockLength;
    list.kerf = kerf;
    // The catalogue is the outer loop, so the sections follow its order, and a member whose
    // material matches no entry is left out.
    for (const MaterialSpec &spec : MaterialCatalogue()) {
        SectionCuts section;
        section.legendNumber = spec.legendNumber;
        for (int16_t m = 1; m <= model.MemberCount; ++m) {
            const Member &member = model.MemberTable[m];
            if (member.materialId != spec.id) continue;
            // Rounding comes before packing, so the sticks are filled with the lengths the list
            // reports.
            const double length = RoundedCutLength(MemberCutLength(model, member), list.unit);
            // The two sticks of a doubled member are packed independently and may land on
            // different stock.
            if (member.isDouble == 1) {
                section.pieces.push_back({m, 1, length, -1});
                section.pieces.push_back({m, 2, length, -1});
            } else {
                section.pieces.push_back({m, 0, length, -1});
            }
        }
        if (section.pieces.empty()) continue;
        PackSection(section, stockLength, kerf);
        list.sections.push_back(std::move(section));
    }
    return list;
}
