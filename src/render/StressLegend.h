// The colour legend shown while the members carry their stress colours: the five shades of
// tension and of compression, lightest to darkest, and red for broken.
#pragma once

#include "model/Model.h"
#include "render/Drawing.h"

// Every text of the legend, in one place so a language can give its own.
struct StressLegendTexts {
    const char *title;
    const char *tension, *compression, *broken;
    const char *largest;   // the largest ratio of the row's members
    const char *overOne;   // what the broken swatch means
    const char *none;      // a row without members
};

extern const StressLegendTexts EnglishStressLegend;

// Members are drawn in their stress colours: Show Stress Levels is on and the results valid.
bool StressColoursShown(const Model &model);

// The legend in the upper right corner of the drawing area, into the BackBuffer; its area.
Rect DrawStressLegend(Drawing &drawing, const Model &model, const StressLegendTexts &texts = EnglishStressLegend);
