// The displaced structure of an analysis: members straight or bent, supports and loads.
#pragma once

#include <cstdint>

#include "model/Model.h"
#include "render/Drawing.h"

// The layers every animation frame starts with: DrawingArea cleared, background image, fade
// screen and grid, each as its setting says.
void DrawFrameLayers(Drawing &drawing, const Settings &settings);

// The member as a straight bar between its displayed joints.
void DrawDeformedMember(Drawing &drawing, const Model &model, int16_t member);
// The member bent by its startBend and endBend (a 64-point polygon).
void DrawBentMember(Drawing &drawing, const Model &model, int16_t member);
// The support glyph of every supported joint at its displayed position.
void DrawDisplayedSupports(Drawing &drawing, const Model &model);
// The load arrows of every joint at its displayed position.
void DrawDisplayedLoads(Drawing &drawing, const Model &model);
// One complete displaced picture for the current LoadFraction, into the BackBuffer.
void DrawDisplacedStructure(Drawing &drawing, Model &model);
