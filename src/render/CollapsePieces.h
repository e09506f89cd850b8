// The per-member state of the collapse animation and the geometry of its pieces.
#pragma once

#include <array>
#include <cstdint>

#include "model/Model.h"

constexpr float CollapsePi = 3.14159f;
constexpr float CollapsePiLessOne = 2.14159f;
constexpr float CollapseTwoPi = 6.28319f;
constexpr float BreakInTwoRatio = 0.6f;
constexpr float CompressionSwing = 1.0f;

struct CollapsePiece {
    int16_t pivotX = 0, pivotY = 0;   // pivot joint's displayed position; then the near end
    int16_t farX = 0, farY = 0;
    std::array<PixelPoint, 4> corners{};
    float startTurn = 0;     // radians, from startBend
    float baseAngle = 0;     // radians, 0..2pi, first to second drawn end at the start
    float pieceLength = 0;   // pixels
    int16_t pivotAtEnd = 0;  // 1: the first piece hangs from drawEnd
    float endTurn = 0;       // radians, from endBend
};

// One record per member number; entry 0 is unused.
using CollapsePieceTable = Table<CollapsePiece, MemberSlots>;

// Broken at ratio >= 1.0 here (not > 1.0 as in the displays and reports).
bool IsCollapseBroken(const Member &member);
bool IsBrokenInTwo(const Member &member);
bool FailedInCompression(const Member &member, const EndForces &forces);

// Moves the displayed joints further for the current LoadFraction and sets the turns.
void AdvanceCollapse(Model &model, CollapsePieceTable &pieces);

// The first piece of a member, hanging from the drawn end with the smaller end moment.
void ComputeFirstPiece(const Model &model, CollapsePieceTable &pieces, int16_t member);

// The second half of a member broken in two, hanging from its other drawn end.
void ComputeSecondPiece(const Model &model, CollapsePieceTable &pieces, int16_t member);
