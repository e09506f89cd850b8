// The drawing sizes and the Pratt truss of the drawing tests, and the comparison with golden pictures.
#pragma once

#include <cstdint>
#include <string>

#include "model/Model.h"
#include "render/Image.h"
#include "support/StructureBuilder.h"

// The settings the New command gives a drawing size: 117, 118 (English), 156, 157 (SI).
Settings SizeSettings(int16_t code);

// A six-panel Pratt truss on a hinge and a roller with two downward loads and one sideways.
Model PrattTruss();

// Compares exactly with tests/render/golden/NAME.png; on a difference (or with no golden yet)
// writes NAME.out.png and NAME.diff.png into the build's render-golden folder and fails.
void ExpectMatchesGolden(const Image &image, const std::string &name);

int CountPixels(const Image &image, Rect area, Pixel colour);
