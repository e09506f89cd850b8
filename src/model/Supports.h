// The restraints each support kind puts on its joint, both ways round.
#pragma once

#include <cstdint>

#include "model/Model.h"

// 1: the joint's rotation, vertical or horizontal movement is held.
struct SupportRestraints {
    int16_t rot = 0, y = 0, x = 0;
    friend bool operator==(const SupportRestraints &, const SupportRestraints &) = default;
};

struct SupportRow {
    int16_t kind;
    SupportRestraints restraints;
};

inline constexpr SupportRow SupportRows[] = {
    {SupportHinge, {0, 1, 1}},
    {SupportHorizontalRoller, {0, 1, 0}},   // moves along x
    {SupportVerticalRoller, {0, 0, 1}},     // moves along y
    {SupportFixed, {1, 1, 1}},
};

// The restraints of a support kind; nullptr for SupportNone and for codes that are no support.
constexpr const SupportRestraints *RestraintsOfSupport(int16_t kind) {
    for (const SupportRow &row : SupportRows)
        if (row.kind == kind) return &row.restraints;
    return nullptr;
}

// The kind that holds exactly these restraints: SupportNone for none held, 0 when no kind does.
constexpr int16_t SupportOfRestraints(SupportRestraints restraints) {
    if (restraints == SupportRestraints{}) return SupportNone;
    for (const SupportRow &row : SupportRows)
        if (row.restraints == restraints) return row.kind;
    return 0;
}
