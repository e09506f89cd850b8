// Geometry of the displaced structure for one load step: displayed joints, member chords,
// bend angles and the outlines of straight and bent members.
#pragma once

#include <array>
#include <cstdint>

#include "model/Model.h"
#include "model/Truncate.h"

// Displacements are drawn at 40 pixels per inch whatever the drawing size.
constexpr float DisplayScale = 40.0f;
// Extra exaggeration of the load steps while the collapse is to be shown.
constexpr float CollapseExaggeration = 1.25f;
constexpr float VerticalChordAngle = 1.5708f;

// Exaggerate Deflection's Auto: the largest displacement is drawn this many pixels long.
constexpr float AutoDeflectionPixels = 20.0f;

// The factor Exaggerate Deflection draws displacements with: 1, 10 or 100, or for Auto the one
// that draws MaxDisplacement at AutoDeflectionPixels (1 when nothing moved).
float DeflectionFactor(const Model &model);

// worldX, worldY of every joint := its displayed position in pixels for the current LoadFraction.
void ComputeDisplayedJoints(Model &model);

// The chord of a displayed member from drawStart (A) to drawEnd (B), y upwards.
struct Chord {
    float XA = 0, YA = 0;   // A's displayed position, screen pixels
    float L = 0;            // pixels
    float theta = 0;        // radians, upwards positive; 0 when A and B coincide
};
Chord ComputeChord(const Model &model, int16_t member);

// Member coordinates (u along the chord from A, w across it, upwards) to a screen pixel:
// add 0.5 and truncate toward zero.
PixelPoint PlaceOnChord(const Chord &chord, double u, double w);

// Fill of a member in the displaced picture: red when broken at full load (with Show Broken
// Members), the stress colour at full load (with Show Stress Levels and no collapse), else the
// section colour.
Colour DisplayedMemberColour(const Model &model, int16_t member);

// startBend, endBend of the member for the current LoadFraction (end-moment beam rotations).
void ComputeBendAngles(Model &model, int16_t member);

// The four corners of the member drawn straight between its displayed joints.
std::array<PixelPoint, 4> DeformedMemberPolygon(const Model &model, int16_t member);

// The 64 points of the member drawn bent by startBend and endBend. A member whose displayed
// ends coincide has no curve; it gets the straight outline at angle 0, repeated to 64 points.
std::array<PixelPoint, 64> BentMemberPolygon(const Model &model, int16_t member);
