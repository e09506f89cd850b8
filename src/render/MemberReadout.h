// The read-out of Show Member Forces: one member's forces, capacities, ratio and failure mode.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"

// Every text of the read-out, in one place so a language can give its own.
struct MemberReadoutTexts {
    const char *number;                    // member
    const char *force;                     // force, unit, then tension or compression
    const char *tension, *compression;
    const char *moment;                    // moment, unit
    const char *capacities;                // Tu, Cu, Mu
    const char *ratio;                     // ratio, then ", " and the governing mode when stressed
    const char *pounds, *inchPounds, *newtons, *newtonCentimetres;
};

extern const MemberReadoutTexts EnglishMemberReadout;

// The lines, top to bottom, in the units of the drawing.
std::vector<std::string> MemberReadoutLines(const Model &model, int16_t member,
                                            const MemberReadoutTexts &texts = EnglishMemberReadout);
