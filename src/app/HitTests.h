// Grid snapping and the hit tests that find the joint, member or member end under the pointer.
#pragma once

#include <cstdint>

#include "model/Model.h"

// Grid point at or up-left of the pointer inside the DrawingArea; the quotient truncates
// toward zero, so left of or above the origin (27, 10) the point moves toward the origin.
Point SnapToGrid(const Settings &settings, Point p);

// The grid's points from (27, 10) to (627, 410), the bounds included: where a member may begin
// or end and a dragged joint or structure may go.
bool InsideDrawingArea(Point p);
// The point inside those bounds nearest to p.
Point ClampToDrawingArea(Point p);

// The joint within 7 pixels in x and y; the lowest number wins. While a joint is dragged it
// is passed over unless it is the only hit. 0 when none.
int16_t FindJointAt(const Model &model, Point p);

// The first member whose drawn band holds the point, 2 pixels clear of either end; members
// of a dragged joint and the member being drawn never hit. 0 when none.
int16_t FindMemberAt(const Model &model, Point p);

// The first joint within 10 pixels of its displayed position (worldX, worldY while results
// are shown). 0 when none.
int16_t FindDisplacedJointAt(const Model &model, Point p);

// The first member whose displayed chord (worldX, worldY) passes within 6 pixels of the point
// while the displaced shape is shown (DisplacementsValid), else FindMemberAt. 0 when none.
int16_t FindDisplayedMemberAt(const Model &model, Point p);

// 1 when the point lies in the start's half of the member along its dominant axis, else 2.
int16_t PickMemberEnd(const Model &model, int16_t member, Point p);
