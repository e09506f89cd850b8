// The Analyze command: the headless run, then its messages, animation, collapse and summary.
#include "app/AnalyzeCommand.h"

#include "analysis/AnalysisRun.h"
#include "analysis/Governing.h"
#include "analysis/StrengthEvaluation.h"
#include "app/App.h"
#include "app/AssignmentRulesCommand.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/CrackSounds.h"
#include "app/ReportWindows.h"
#include "app/RulesCheck.h"
#include "model/PrintfText.h"
#include "model/Totals.h"
#include "model/UnitFactors.h"
#include "render/CollapseAnimation.h"
#include "render/FramePacing.h"
#include "render/LiveReadout.h"
#include "render/Refresh.h"
#include "render/ResultDisplays.h"
#include "render/StressLegend.h"
#include "render/StructureDrawing.h"

namespace {

constexpr Pixel RedPixel = MakePixel(255, 0, 0);
constexpr Pixel DarkGreenPixel = MakePixel(0, 128, 0);
constexpr int MessageX = 40, MessageY = 20;
constexpr int LineSpacing = 14;   // between the summary's lines and below a message
constexpr uint32_t AfterCollapsePause = 2000;

template <typename... Values>
std::string Format(const char *format, Values... values) { return PrintfText(format, values...); }

// The text goes into the back buffer, so the caller has to copy the drawing to the window before
// it can be seen.
void DrawTextLine(Drawing &drawing, int x, int y, const std::string &text, Pixel colour = BlackPixel) {
    Canvas canvas = BackBufferCanvas(drawing);
    DrawText(canvas, drawing.DrawingFont, x, y, text, colour, WhitePixel);
}

// The frame, 3 pixels wide and 3 high, of the elliptic region bounded by the box: the region's
// pixels that do not stay inside it when moved 3 pixels left, right, up or down.
void FrameEllipse(Drawing &drawing, Rect box, Pixel colour) {
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
    // Pixels are tested at their centres, hence the 0.5. For a joint at x = 100 the ring's box
    // runs from 83 to 117, with centre 100 and radius 17. On the middle row x = 83, 84 and 85 are
    // inside while the pixel 3 to their left is not, so they are painted; x = 86 has 83 inside and
    // stays clear.
    auto inside = [&](int x, int y) {
        const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    Canvas canvas = BackBufferCanvas(drawing);
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x)
            if (inside(x, y) && !(inside(x - 3, y) && inside(x + 3, y) && inside(x, y - 3) && inside(x, y + 3)))
                PlotPixel(canvas, x, y, colour);
}

// The large-displacement ring, around the joint where it is drawn, not where it moved.
void RingJoint(Drawing &drawing, const Joint &joint) {
    FrameEllipse(drawing, Rect{joint.x - 17, joint.y - 17, joint.x + 17, joint.y + 17}, RedPixel);
}

// Draws the structure at rising fractions of its load, each picture copied to the window before
// the wait. A delay of zero or less gives a single picture at full load, otherwise the fractions
// run from 0.1 to 1.0.
void AnimateLoadSteps(Model &model, Drawing &drawing, Platform &platform) {
    const uint32_t delay = static_cast<uint32_t>(model.settings.AnimationDelay > 0 ? model.settings.AnimationDelay : 0);
    model.LoadFraction = delay == 0 ? 1.0f : 0.1f;
    // Adding 0.1 repeatedly in floating point does not land exactly on 1.0. The limit of 1.01
    // still lets the tenth step through and stops before 1.1.
    while (model.LoadFraction < 1.01f) {
        // The tick is noted before drawing, so the time spent on the picture counts towards the
        // delay.
        const uint32_t noted = platform.TickCount();
        DrawDisplacedStructure(drawing, model);
        if (ShowsBreakingLoad(model)) DrawTextLine(drawing, 40, 15, AppliedLoadText(model));
        AreaCopy(drawing, platform);
        model.LoadFraction += 0.1f;
        WaitUntilPast(platform, noted, delay);
    }
}

// Runs only for a failed structure. The results are marked available before the pause, and
// settings refers to the model's own settings, so changes made on the way are seen here.
void CrackAndCollapse(App &app) {
    Model &model = app.model;
    Drawing &drawing = app.drawing;
    Platform &platform = app.platform;
    const Settings &settings = model.settings;
    PlayCrackSounds(model, platform);
    if (settings.ShowCollapse == 1) RunCollapseAnimation(drawing, model, platform);
    MarkResultsAvailable(app);
    Pause(platform, AfterCollapsePause);
    if (settings.ShowCollapse == 1) {
        // After a collapse the structure is drawn anew over the animation's last picture, with the
        // displacements marked invalid beforehand. Whatever the caller adds to the drawing must
        // therefore come after this function.
        model.settings.DisplacementsValid = 0;
        FullRedraw(drawing, model, platform);
    }
}

}  // namespace

std::string AppliedLoadText(const Model &model) {
    // LoadFraction is the step being drawn: a load factor of 2.5, 4 load components and a fraction
    // of 0.3 read 3 pounds.
    const float applied = model.LoadFactor * model.LoadFraction * static_cast<float>(model.LoadComponentCount);
    if (model.settings.EnglishUnits == 1) return Format(" Applied Load = %5.3f lbs. ", static_cast<double>(applied));
    return Format(" Applied Load = %5.3f N (%5.3f lbs.)", applied * NewtonsPerPound, static_cast<double>(applied));
}

namespace {

// The verdict and totals, then the member that breaks first when any member is stressed.
std::vector<SummaryLine> WithFirstToFail(const Model &model, std::vector<SummaryLine> lines) {
    // Reads the last line's y, so lines must not be empty; VerdictLines returns at least two. The
    // added line lands at 43 below a breaking load and at 71 below the load totals.
    if (const int m = GoverningMember(model); m != 0)
        lines.push_back({lines.back().y + LineSpacing,
                         Format(" First to fail: member %d, %s ", m, GoverningMode(model.MemberTable[m])), BlackPixel});
    return lines;
}

std::vector<SummaryLine> VerdictLines(Model &model) {
    const bool english = model.settings.EnglishUnits == 1;
    const double grams = model.TotalWeight * GramsPerPound;
    // With a breaking load the list ends here with two lines: the verdict and the load totals are
    // left out, and the totals are not computed.
    if (ShowsBreakingLoad(model)) {
        const float breaking = model.LoadFactor * static_cast<float>(model.LoadComponentCount);
        const double pounds = breaking;
        return {{15, english ? Format(" Breaking Load  = %5.3f lbs. ", pounds)
                             : Format(" Breaking Load  = %5.3f N (%5.3f lbs.)", pounds * NewtonsPerPound, pounds),
                 BlackPixel},
                {29, Format(" Structure Wt.  = %5.3f grams ", grams), BlackPixel}};
    }
    // This writes the totals into the model just before they are read, which is why the summary
    // functions take a model they can change.
    ComputeLoadTotals(model);
    const double horizontal = model.TotalHorizontalLoad, vertical = model.TotalVerticalLoad;
    return {model.StructureFailed == 1 ? SummaryLine{15, " Structure failed! ", RedPixel}
                                       : SummaryLine{15, " Structure held! ", DarkGreenPixel},
            {29, Format(english ? " Total Horz. Load = %5.3f lbs. " : " Total Horz. Load = %5.3f N. ", horizontal),
             BlackPixel},
            {43, Format(english ? " Total Vert. Load = %5.3f lbs. " : " Total Vert. Load = %5.3f N. ", vertical),
             BlackPixel},
            {57, Format(" Structure Weight = %5.3f grams ", grams), BlackPixel}};
}

}  // namespace

std::vector<SummaryLine> ResultsSummaryLines(Model &model, const AssignmentRules *rules) {
    std::vector<SummaryLine> lines = WithFirstToFail(model, VerdictLines(model));
    // A null pointer means no rules are in use and adds no line. Otherwise the rules are checked
    // on each call and the line follows whatever came before it, at 85 when the load totals and a
    // first member to fail are shown.
    if (rules != nullptr) {
        const std::vector<std::string> broken = CheckRules(model, *rules);
        std::string text = " ";
        text.append(RulesSummaryText(broken)).append(" ");
        lines.push_back({lines.back().y + LineSpacing, text, broken.empty() ? DarkGreenPixel : RedPixel});
    }
    return lines;
}

void ShowResultsSummary(Drawing &drawing, Model &model, const AssignmentRules *rules) {
    for (const SummaryLine &line : ResultsSummaryLines(model, rules))
        DrawTextLine(drawing, 40, line.y, line.text, line.colour);
}

namespace {

// Takes one analysis from the cleared marks to the final picture. A run that gives no result
// leaves early with its message; otherwise the load steps, the collapse and the summary follow in
// that order. Both ways out copy the back buffer and restore the normal cursor, and a new way out
// must do the same.
void RunAnimatedAnalysis(App &app) {
    Model &model = app.model;
    Drawing &drawing = app.drawing;
    Platform &platform = app.platform;
    platform.SetCursor(CursorKind::Wait);
    HideLiveResults(drawing);   // the command's pictures are its own; the next redraw brings them back
    ClearModeMarks(app);
    WindowCopy(drawing, platform);

    const AnalysisResult result = RunAnalysis(model, app.solver);
    if (result.outcome != AnalysisOutcome::Analysed) {
        // The redraw has to come before the message and the rings, which are drawn on top of it
        // and would be wiped out by a later one.
        FullRedraw(drawing, model, platform);
        DrawTextLine(drawing, MessageX, MessageY, result.message);
        if (!result.detail.empty()) DrawTextLine(drawing, MessageX, MessageY + LineSpacing, result.detail);
        // The marked joints index the joint table as the run left it, so they are looked up only
        // now.
        for (int16_t j : result.markedJoints) RingJoint(drawing, model.JointTable[j]);
        WindowCopy(drawing, platform);
        platform.SetCursor(CursorKind::Normal);
        return;
    }

    AnimateLoadSteps(model, drawing, platform);
    model.settings.EditMode = ModeResults;
    // The collapse can end in a full redraw, so the outline, summary and legend are drawn after
    // it.
    if (model.StructureFailed == 1) CrackAndCollapse(app);
    if (const int m = GoverningMember(model); m != 0) OutlineMember(drawing, model, static_cast<int16_t>(m));
    // Points into the optional held by app, so it stays valid only while the loaded rules are not
    // replaced.
    const AssignmentRules *rules = app.rules.rules ? &*app.rules.rules : nullptr;
    ShowResultsSummary(drawing, model, rules);
    // The lines are built again only to find where the last one sits; the detail goes 14 pixels
    // below it, for example at 85 after a last line at 71.
    if (!result.detail.empty())   // the loaded joints the checks left out
        DrawTextLine(drawing, 40, ResultsSummaryLines(model, rules).back().y + LineSpacing, result.detail);
    // The displaced picture shows stress colours only without the collapse; after one, the
    // redrawn structure shows them.
    const bool redrawn = model.StructureFailed == 1 && model.settings.ShowCollapse == 1;
    // With ShowCollapse on, a structure that held gets no legend and one that collapsed does. With
    // it off, both get one, provided stress colours are shown.
    if (StressColoursShown(model) && (model.settings.ShowCollapse != 1 || redrawn)) DrawStressLegend(drawing, model);
    // The cheer is for a structure that held its given loads, so a search for the breaking load
    // stays silent.
    if (model.settings.CalculateMaximum != 1 && model.StructureFailed != 1 && model.settings.SoundOn == 1)
        platform.PlayWave(Wave::Cheers);
    AreaCopy(drawing, platform);
    platform.SetCursor(CursorKind::Normal);
}

}  // namespace

void AnalyzeCommand(App &app) {
    // A refused run also returns here normally, so the ResultsValid flag, not the outcome, decides
    // whether a report is kept.
    RunAnimatedAnalysis(app);
    // The report of these results, for the results window after the next edit.
    if (app.model.settings.ResultsValid == 1) KeepResultsReport(app);
}
