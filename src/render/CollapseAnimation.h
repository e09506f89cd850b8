// The collapse of a failed structure: ten frames of members hanging from their joints.
#pragma once

#include <cstdint>

#include "model/Model.h"
#include "platform/Platform.h"
#include "render/CollapsePieces.h"
#include "render/Drawing.h"

// Runs the whole animation from the last load step's displayed shape; returns after the last
// frame with LoadFraction at about 1.1 and the joints at their last collapse positions.
void RunCollapseAnimation(Drawing &drawing, Model &model, Platform &platform);

// Resets the pieces, sets LoadFraction to 0.1, re-orders every member's drawn ends by the
// displayed positions and records its baseAngle.
void BeginCollapse(Model &model, CollapsePieceTable &pieces);

// Computes and draws the first piece of the member.
void DrawFirstPiece(Drawing &drawing, const Model &model, CollapsePieceTable &pieces, int16_t member);
// Computes and draws the second half of a member broken in two.
void DrawSecondPiece(Drawing &drawing, const Model &model, CollapsePieceTable &pieces, int16_t member);
