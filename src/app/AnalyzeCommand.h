// The Analyze command: the analysis run shown in the drawing, from the checks to the summary.
#pragma once

#include <string>
#include <vector>

#include "model/AssignmentRules.h"
#include "model/Model.h"
#include "render/Drawing.h"

struct App;

// Menu command 122: wait cursor, mode marks cleared, checks and their messages, ten load steps
// (one at delay 0), cracks and collapse of a failed structure (View Results enabled), the
// summary, the cheer; then the normal cursor, and valid results kept for the results window.
// Every wait goes through the platform's clock.
void AnalyzeCommand(App &app);

// The verdict, the load totals or the breaking load, the weight, the member that fails
// first and, with assignment rules, whether the design keeps them, drawn at x = 40.
void ShowResultsSummary(Drawing &drawing, Model &model, const AssignmentRules *rules = nullptr);

// The lines of the summary as drawn, top to bottom, with their colours.
struct SummaryLine {
    int y;
    std::string text;
    Pixel colour;
};
std::vector<SummaryLine> ResultsSummaryLines(Model &model, const AssignmentRules *rules = nullptr);

// The read-out of one load step while Calculate Maximum is on, drawn at (40, 15).
std::string AppliedLoadText(const Model &model);
