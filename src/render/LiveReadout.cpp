// The live read-out and the member fills of live results.
#include "render/LiveReadout.h"

#include <cstdio>
#include <cstring>

#include "analysis/ResultFigures.h"
#include "model/UnitFactors.h"
#include "render/StructureDrawing.h"

namespace {

// Keeps a snapshot of the latest analysis in drawing.Live and draws from it. ShowLiveResults fills
// the snapshot with the read-out text, its colour and one fill for each member; DrawnMemberFill
// and DrawLiveReadout consult it until HideLiveResults switches it off. The analysed model is
// needed only while the snapshot is made.
constexpr Pixel RedPixel = MakePixel(255, 0, 0);
constexpr Pixel DarkGreenPixel = MakePixel(0, 128, 0);

// snprintf is bounded by the buffer, so text longer than 47 characters would be cut, not overrun
// it.
void AppendNumber(std::string &text, const char *format, double value) {
    char number[48];
    std::snprintf(number, sizeof number, format, value);
    text += number;
}

// Compares the text of the names, not their pointers. A mode without an entry is shown under its
// own name.
const char *ShownMode(const LiveReadoutWords &words, const char *mode) {
    for (const auto &pair : words.modes)
        if (std::strcmp(pair[0], mode) == 0) return pair[1];
    return mode;
}

}  // namespace

// Builds the line from left to right and leaves out figures that have no value. A stopped analysis
// returns its message before any figures are computed.
std::string LiveReadoutText(const Model &analysed, const AnalysisResult &result, const LiveReadoutWords &words) {
    if (result.outcome != AnalysisOutcome::Analysed) return result.message;
    const ResultFigures figures = ComputeResultFigures(analysed, result);
    const bool english = analysed.settings.EnglishUnits == 1;
    std::string text;
    if (figures.breakingLoadLbs) {
        const float pounds = *figures.breakingLoadLbs;
        text.append(words.breakingLoad).append(" ");
        AppendNumber(text, "%.2f", english ? pounds : static_cast<float>(pounds * NewtonsPerPound));
        text.append(" ").append(english ? words.pounds : words.newtons);
    } else {
        text.append(analysed.StructureFailed == 1 ? words.failed : words.held);
    }
    text.append("   ");
    AppendNumber(text, "%.2f", figures.weightGrams);
    text.append(" ").append(words.grams);
    if (figures.efficiency) {
        text.append("   ");
        AppendNumber(text, "%.0f", *figures.efficiency);
        text.append(" ").append(words.gramsPerGram);
    }
    // Member numbers start at 1, so 0 stands for no governing member.
    if (figures.governingMember != 0) {
        text.append("   ").append(words.member).append(" ").append(std::to_string(figures.governingMember));
        text.append(" ").append(ShownMode(words, figures.governingMode));
    }
    return text;
}

void ShowLiveResults(Drawing &drawing, const Model &analysed, const AnalysisResult &result) {
    LiveView &view = drawing.Live;
    view.shown = 1;
    view.readout = LiveReadoutText(analysed, result);
    view.memberFills.clear();
    view.readoutColour = BlackPixel;
    // By now the old fills are gone, so after a stopped analysis DrawnMemberFill falls back to the
    // section colours instead of showing stale results.
    if (result.outcome != AnalysisOutcome::Analysed) return;
    // Show Stress Levels' rule with Show Broken Members as Calculate Maximum off implies it.
    const bool brokenShown = analysed.settings.CalculateMaximum == 0;
    // One entry more than there are members, so that a member number is its own index; entry 0 is
    // only filler.
    view.memberFills.assign(static_cast<size_t>(analysed.MemberCount) + 1, BlackPixel);
    for (int16_t m = 1; m <= analysed.MemberCount; ++m) {
        const Member &member = analysed.MemberTable[m];
        view.memberFills[static_cast<size_t>(m)] =
            brokenShown && member.ratio > 1.0f ? RedPixel : ColourToPixel(member.stressColour);
    }
    // A verdict without a breaking load reads in the summary's colours.
    if (analysed.settings.CalculateMaximum == 1 && analysed.BreakingLoadFound == 1) return;
    view.readoutColour = analysed.StructureFailed == 1 ? RedPixel : DarkGreenPixel;
}

// Clearing shown is what turns the view off; readoutColour may stay, as ShowLiveResults sets it
// again.
void HideLiveResults(Drawing &drawing) {
    drawing.Live.shown = 0;
    drawing.Live.memberFills.clear();
    drawing.Live.readout.clear();
}

Pixel DrawnMemberFill(const Drawing &drawing, const Model &model, int16_t member) {
    const LiveView &view = drawing.Live;
    if (view.shown != 1) return MemberFillColour(model, member);
    // The drawn model may have more members than the analysed one: 12 analysed members give 13
    // entries, so member 13 is out of range and takes its section colour.
    if (static_cast<size_t>(member) < view.memberFills.size()) return view.memberFills[static_cast<size_t>(member)];
    return ColourToPixel(model.MemberTable[member].colour);
}

void DrawLiveReadout(Drawing &drawing) {
    const LiveView &view = drawing.Live;
    if (view.shown != 1 || view.readout.empty()) return;
    Canvas canvas = BackBufferCanvas(drawing);
    DrawText(canvas, drawing.DrawingFont, LiveReadoutX, LiveReadoutY, view.readout, view.readoutColour, WhitePixel);
}
