// Derived member values: end order, length, angle, weight, pixel ends and the drawn outline.
#pragma once

#include <cstdint>

#include "model/Model.h"

// The longest effective length the Member Properties dialog stores and a data file may give, in inches.
constexpr float EffectiveLengthCap = 10000.0f;
// The shortest: the data file's six decimals would write anything shorter as 0.
constexpr float ShortestEffectiveLength = 0.000001f;

// Sets pixelStart and pixelEnd from the end joints' pixels.
void CopyMemberPixelEnds(Model &model, int16_t member);
// Puts the left joint first; of a vertical member the lower one on screen. fixity stays as it is.
void OrderMemberEnds(Model &model, int16_t member);
// Sets pixelLength, angle, weight and, unless KeepFileEffectiveLengths, effectiveLength.
void ComputeMemberGeometry(Model &model, int16_t member);
// Sets outline from the pixel ends, angle, drawWidth, drawExtension and DrawingSizeFactor.
void ComputeMemberOutline(Model &model, int16_t member);

// The whole derived-value sequence of a new, read or re-typed member: AssignMaterial of its
// materialId (doubled when isDouble), OrderMemberEnds, ComputeMemberGeometry,
// CopyMemberPixelEnds, ComputeMemberOutline.
void DeriveMember(Model &model, int16_t member);
