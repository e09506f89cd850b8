// The EditMode values the model, the drawing and the data file use; each is the id of the menu
// command that selects the mode, and the support modes are the SupportKind codes.
#pragma once

#include <cstdint>

constexpr int16_t ModeAdd = 119;       // selected by 166 and 167, by New and by reading a file
constexpr int16_t ModeResults = 122;   // set by the Analyze command when it ends
constexpr int16_t ModeAbout = 179;
constexpr int16_t ModeMeasure = 333;

// The load modes; the id also gives the direction of the load the mode places.
constexpr int16_t LoadUp = 195;
constexpr int16_t LoadDown = 196;
constexpr int16_t LoadLeft = 197;
constexpr int16_t LoadRight = 198;
