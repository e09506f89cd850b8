// The structure as the user builds it: members, joints, supports, loads and their overlays.
#pragma once

#include <cstdint>

#include "model/Model.h"
#include "platform/Platform.h"
#include "render/Drawing.h"

enum class LoadDirection { Down, Up, Right, Left };

// Red for a broken member while broken members are shown, else the stress colour while
// stress levels are shown, else the section colour; the first two only with valid results.
Pixel MemberFillColour(const Model &model, int16_t member);

// Triangles (when ShowTriangles), every member and every joint marker or support glyph.
void DrawStructure(Drawing &drawing, const Model &model);
// Green triangles of every three mutually connected joints.
void DrawTriangles(Drawing &drawing, const Model &model);
void DrawVerticalLoads(Drawing &drawing, const Model &model);
void DrawHorizontalLoads(Drawing &drawing, const Model &model);
// One arrow at the joint whatever its load, then WindowCopy.
void DrawLoadArrow(Drawing &drawing, const Model &model, Platform &platform, int16_t joint, LoadDirection direction);
// The member with a blue outline 2 pixels wide over its section colour.
void HighlightMember(Drawing &drawing, const Model &model, int16_t member);
// The member with a blue outline 2 pixels wide over the fill it is drawn with.
void OutlineMember(Drawing &drawing, const Model &model, int16_t member);
// Overlays into the BackBuffer, each followed by WindowCopy.
void DrawMemberNumbers(Drawing &drawing, const Model &model, Platform &platform);
void DrawMaterialLabels(Drawing &drawing, const Model &model, Platform &platform);
void DrawFixityMarks(Drawing &drawing, const Model &model, Platform &platform);
void DrawLoadMagnitudes(Drawing &drawing, const Model &model, Platform &platform);
// Joint numbers on the window surface only; they last until the next copy over them.
void DrawJointNumbers(Drawing &drawing, const Model &model, Platform &platform);
// The structure shifted by MoveCurrent - MoveStart over fresh layers, then AreaCopy.
void DrawMovePreview(Drawing &drawing, const Model &model, Platform &platform);

// The centres of the fixity markers near the start and the end of a member.
struct FixityMarkCentres {
    CanvasPoint start, end;
};
FixityMarkCentres FixityMarkPositions(const Model &model, int16_t member);
