// Live results on the drawing: the members in the stress-level colours of the latest analysis
// and the one-line read-out of its verdict, or its message when it stopped.
#pragma once

#include <string>

#include "analysis/AnalysisRun.h"
#include "model/Model.h"
#include "render/Drawing.h"

// Every word of the read-out, so that another language can give its own.
struct LiveReadoutWords {
    const char *breakingLoad = "Breaking load";
    const char *held = "Held";
    const char *failed = "Failed";
    const char *member = "member";
    const char *pounds = "lbs";
    const char *newtons = "N";
    const char *grams = "g";
    const char *gramsPerGram = "g/g";
    // The governing modes as Governing names them, then as the read-out shows them.
    const char *modes[4][2] = {{"tension", "tension"}, {"crushing", "crushing"},
                               {"buckling", "buckling"}, {"bending", "bending"}};
};
inline constexpr LiveReadoutWords EnglishReadoutWords{};

// Where the read-out stands: where the Analyze command writes a stopped analysis's message.
constexpr int LiveReadoutX = 40, LiveReadoutY = 20;

// "Breaking load 13.14 lbs   16.27 g   366 g/g   member 16 buckling" (newtons in SI units),
// "Held ..." or "Failed ..." with Calculate Maximum off, or the message of a stopped analysis.
std::string LiveReadoutText(const Model &analysed, const AnalysisResult &result,
                            const LiveReadoutWords &words = EnglishReadoutWords);

// The view of an analysed copy of the structure: Show Stress Levels' colours, red for a broken
// member while Calculate Maximum is off; the section colours when the analysis stopped.
void ShowLiveResults(Drawing &drawing, const Model &analysed, const AnalysisResult &result);
void HideLiveResults(Drawing &drawing);

// The member's fill on the drawing: the live one while shown, else the member fill colour rule.
Pixel DrawnMemberFill(const Drawing &drawing, const Model &model, int16_t member);
// The read-out into the BackBuffer while live results are shown.
void DrawLiveReadout(Drawing &drawing);
