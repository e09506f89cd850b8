// What a press or release changes in the structure: members drawn, joints and the structure
// dropped, supports and loads placed, member ends pinned or glued.
#pragma once

#include "model/Model.h"

struct App;

// Move: false, and the drag ended, when the tick's limit check removed the dragged joint.
bool DraggedJointExists(Model &model);

// Add: a press begins a member, the release finishes it.
void BeginMember(App &app, Point click);
void EndMember(App &app, Point release);
// Move Structure: the snapped end of a drag, held back so that no joint leaves the drawing area
// (nor goes further out, for one already outside); the offset stays a multiple of the spacing.
Point LimitStructureDrag(const Model &model, Point end);
// A member begun by a press whose release never came is dropped before any command runs;
// the joint the press made stays.
void CancelPendingMember(App &app);
// A member being drawn, a joint or the structure being dragged: the moves the tick waits for.
bool GestureInProgress(const Settings &settings);
// Undo, Redo and Esc: the gesture in progress is dropped with what it changed so far, the
// structure as it stood before the press; true when there was one.
bool CancelGesture(App &app);
// Move and Move Structure: the release; a dragged joint stays inside the drawing area.
void DropJoint(App &app, Point release);
void DropStructure(App &app, Point release);
// The support and load modes, Pin Member End and Fix (Glue) Member End: the press.
void PlaceSupportAt(App &app, Point click);
void PlaceLoadAt(App &app, Point click);
void ChangeMemberEnd(App &app, Point click);
