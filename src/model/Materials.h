// The thirteen wood sections, keyed by their menu command id, and their copy into a member.
#pragma once

#include <array>
#include <cstdint>

#include "model/Model.h"

struct MaterialSpec {
    int16_t id;                 // menu command id of the section
    const char *name;           // "BAL4D1": wood, side in 32nds of an inch, "D", density grade
    int16_t legendNumber;       // 1..13
    Colour colour;              // palette-relative
    float drawExtension;        // pixels beyond each joint at size factor 1
    float drawWidth;            // full drawn width in pixels at size factor 1
    float density;              // pounds per cubic inch
    float area;                 // square inches
    float inertia;              // inches^4
    float halfDepth;            // inches
    float modulus;              // psi
    float tensileStrength;      // psi
    float bendingStrength;      // psi
    float compressiveStrength;  // psi
    float crushLength;          // inches; above it Euler buckling governs
};

// The catalogue in legend order (entry i has legend number i + 1).
const std::array<MaterialSpec, SectionCount> &MaterialCatalogue();
// The section with this command id, or nullptr.
const MaterialSpec *FindMaterial(int16_t id);

// Copies the section's row into the member (not its materialId, which the caller stores),
// then doubles area and inertia once when the member is double. An unknown id copies
// nothing but still doubles.
void AssignMaterial(Model &model, int16_t member, int16_t sectionId);
