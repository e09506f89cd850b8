// The materials catalogue and AssignMaterial.
#include "model/Materials.h"

#include <cstring>

namespace {

// Balsa colours follow the grade, the last digit of the name, and not the size: BAL4D1, BAL6D1 and
// BAL8D1 share one.
constexpr Colour BalsaGrade1 = PaletteRgb(235, 211, 134);
constexpr Colour BalsaGrade2 = PaletteRgb(189, 166, 107);
constexpr Colour BalsaGrade3 = PaletteRgb(158, 128, 59);
constexpr Colour Basswood = PaletteRgb(227, 199, 168);
constexpr Colour BasswoodThinGrade2 = PaletteRgb(206, 163, 115);

// clang-format off
const std::array<MaterialSpec, SectionCount> Catalogue{{
    // id   name     legend colour           ext  width density    area      inertia       halfDepth  modulus     tensile  bending  compr.   crush
    {260, "BAL4D1",  1, BalsaGrade1,         4,   8, 0.006944f, 0.015625f, 0.000020345f, 0.0625f,   400000.0f,  1000.0f, 2500.0f, 1000.0f, 2.27f},
    {261, "BAL4D2",  2, BalsaGrade2,         4,   8, 0.010417f, 0.015625f, 0.000020345f, 0.0625f,   700000.0f,  3200.0f, 6100.0f, 2300.0f, 1.98f},
    {257, "BAL4D3",  3, BalsaGrade3,         4,   8, 0.013889f, 0.015625f, 0.000020345f, 0.0625f,  1200000.0f,  5300.0f, 8800.0f, 3500.0f, 2.1f},
    {296, "BAL6D1",  4, BalsaGrade1,         4,  12, 0.006944f, 0.035156f, 0.000102997f, 0.09375f,  400000.0f,  1000.0f, 2500.0f, 1000.0f, 3.4f},
    {297, "BAL6D2",  5, BalsaGrade2,         4,  12, 0.010417f, 0.035156f, 0.000102997f, 0.09375f,  700000.0f,  3200.0f, 6100.0f, 2300.0f, 2.97f},
    {298, "BAL6D3",  6, BalsaGrade3,         4,  12, 0.013889f, 0.035156f, 0.000102997f, 0.09375f, 1200000.0f,  5300.0f, 8800.0f, 3500.0f, 3.1f},
    {265, "BAL8D1",  7, BalsaGrade1,         6,  16, 0.006944f, 0.0625f,   0.00032552f,  0.125f,    400000.0f,  1000.0f, 2500.0f, 1000.0f, 4.5f},
    {266, "BAL8D2",  8, BalsaGrade2,         6,  16, 0.010417f, 0.0625f,   0.00032552f,  0.125f,    700000.0f,  3200.0f, 6100.0f, 2300.0f, 3.96f},
    {267, "BAL8D3",  9, BalsaGrade3,         6,  16, 0.013889f, 0.0625f,   0.00032552f,  0.125f,   1200000.0f,  5300.0f, 8800.0f, 3500.0f, 4.2f},
    {262, "BAS3D1", 10, Basswood,            4,   8, 0.016204f, 0.008789f, 0.000006437f, 0.046875f, 800000.0f,  5100.0f, 5100.0f, 3300.0f, 1.32f},
    {279, "BAS3D2", 11, BasswoodThinGrade2,  4,   8, 0.020833f, 0.008789f, 0.000006437f, 0.046875f,1200000.0f,  8100.0f,11500.0f, 5800.0f, 1.22f},
    {136, "BAS4D1", 12, Basswood,            4,   8, 0.016204f, 0.015625f, 0.000020345f, 0.0625f,   800000.0f,  5100.0f, 5100.0f, 3300.0f, 1.76f},
    {280, "BAS4D2", 13, Basswood,            4,   8, 0.020833f, 0.015625f, 0.000020345f, 0.0625f,  1200000.0f,  8100.0f,11500.0f, 5800.0f, 1.63f},
}};
// clang-format on

}  // namespace

// The rows stand in legend order, 1 to 13, not in order of id. Each describes one square stick
// whose side is twice halfDepth, so the figures must change together: BAL4D1's 0.0625 gives a side
// of 0.125, an area of 0.015625 and an inertia of 0.125^4 / 12 = 0.000020345.
const std::array<MaterialSpec, SectionCount> &MaterialCatalogue() { return Catalogue; }

// The ids are unsorted, so the rows are searched one by one. The pointer leads into the constant
// table and stays valid while the program runs; an unknown id gives null.
const MaterialSpec *FindMaterial(int16_t id) {
    for (const MaterialSpec &spec : Catalogue) {
        if (spec.id == id) return &spec;
    }
    return nullptr;
}

// Copies the catalogue values into the member, so later changes to them affect that member alone.
// The caller stores materialId and sets isDouble beforehand; neither is written here.
void AssignMaterial(Model &model, int16_t member, int16_t sectionId) {
    Member &m = model.MemberTable[member];
    if (const MaterialSpec *spec = FindMaterial(sectionId)) {
        // Zeroing the whole field and copying at most one character less than its size keeps the
        // name terminated and leaves nothing of a longer earlier name.
        std::memset(m.materialName, 0, sizeof m.materialName);
        std::strncpy(m.materialName, spec->name, sizeof m.materialName - 1);
        m.materialNumber = spec->legendNumber;
        m.modulus = spec->modulus;
        m.area = spec->area;
        m.inertia = spec->inertia;
        m.halfDepth = spec->halfDepth;
        m.density = spec->density;
        m.drawWidth = spec->drawWidth;
        m.drawExtension = spec->drawExtension;
        m.colour = spec->colour;
        m.bendingStrength = spec->bendingStrength;
        m.tensileStrength = spec->tensileStrength;
        m.compressiveStrength = spec->compressiveStrength;
        m.crushLength = spec->crushLength;
    }
    // Two sticks side by side: twice the area and inertia, the same half-depth.
    if (m.isDouble == 1) {
        // For a section in the catalogue the single-stick values have just been reloaded, so a
        // repeated call does not double them twice. A double BAL4D1 gets an area of 0.03125 and an
        // inertia of 0.00004069 each time.
        m.area *= 2.0f;
        m.inertia *= 2.0f;
    }
}
