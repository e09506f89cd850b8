// Live results on the drawing: the member colours against Show Stress Levels after an analysis
// of the same structure, a stopped analysis, and a structure drag.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "analysis/LiveAnalysis.h"
#include "model/Editing.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/LiveReadout.h"
#include "render/Refresh.h"

namespace {

// The read-out's rows of the BackBuffer: the line and its white ground, as wide as the area.
bool InReadoutRows(int y) { return y >= LiveReadoutY && y < LiveReadoutY + BitmapFont::CellHeight; }

}  // namespace

TEST(LiveReadout, GoldenPicturesAndTheColoursOfShowStressLevels) {
    struct Case {
        int16_t calculateMaximum;
        const char *golden;
    } cases[] = {{1, "pratt-live"}, {0, "pratt-live-drawn-loads"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.golden);
        Model model = PrattTruss();
        model.settings.CalculateMaximum = c.calculateMaximum;
        RecordingPlatform platform;
        Drawing live;
        LiveAnalysis analysis;
        const Model &analysed = AnalyseCopy(analysis, model);
        ASSERT_EQ(analysis.result.outcome, AnalysisOutcome::Analysed);
        ShowLiveResults(live, analysed, analysis.result);
        FullRedraw(live, model, platform);
        ExpectMatchesGolden(live.BackBuffer, c.golden);
        EXPECT_EQ(model.settings.ResultsValid, 0);   // the drawn structure keeps no results

        // Analyze's own run on the structure, shown with Show Stress Levels (and Show Broken
        // Members, which Calculate Maximum off implies): every pixel but the read-out's rows.
        SolverWorkspace workspace;
        ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
        model.settings.ShowStressLevels = 1;
        model.settings.ShowBrokenMembers = c.calculateMaximum == 0 ? 1 : 0;
        Drawing shown;
        FullRedraw(shown, model, platform);
        int differing = 0, readoutInk = 0;
        for (int y = 0; y < BackBufferHeight; ++y)
            for (int x = 0; x < BackBufferWidth; ++x) {
                const bool same = live.BackBuffer.At(x, y) == shown.BackBuffer.At(x, y);
                if (InReadoutRows(y)) readoutInk += !same;
                else differing += !same;
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(readoutInk, 100);
    }
}

TEST(LiveReadout, StoppedAnalysisGivesItsMessageAndPlainColours) {
    Model model;
    PutLoadedTriangle(model);
    model.LoadTable[3].fy = 0;   // no loads
    Drawing drawing;
    LiveAnalysis analysis;
    const Model &analysed = AnalyseCopy(analysis, model);
    ShowLiveResults(drawing, analysed, analysis.result);
    EXPECT_EQ(drawing.Live.readout, "There are no load vectors on the structure!");
    EXPECT_EQ(drawing.Live.readoutColour, BlackPixel);
    for (int16_t m = 1; m <= model.MemberCount; ++m)
        EXPECT_EQ(DrawnMemberFill(drawing, model, m), ColourToPixel(model.MemberTable[m].colour));
    HideLiveResults(drawing);
    RecordingPlatform platform;
    FullRedraw(drawing, model, platform);
    Drawing plain;
    FullRedraw(plain, model, platform);
    EXPECT_EQ(drawing.BackBuffer, plain.BackBuffer);   // off: the drawing of before
}

TEST(LiveReadout, AStructureDragAnalysesWhereTheDropPutsIt) {
    Model model = PrattTruss();
    LiveAnalysis dragged, dropped;
    const Model &during = AnalyseCopy(dragged, model, 30, -40);
    for (int16_t j = 1; j <= model.JointCount; ++j) EXPECT_EQ(during.JointTable[j].x, model.JointTable[j].x + 30);
    Model moved = model;
    MoveStructure(moved, 30, -40);
    const Model &after = AnalyseCopy(dropped, moved);
    EXPECT_EQ(LiveReadoutText(during, dragged.result), LiveReadoutText(after, dropped.result));
    for (int16_t m = 1; m <= model.MemberCount; ++m) EXPECT_EQ(during.MemberTable[m].ratio, after.MemberTable[m].ratio);
    EXPECT_EQ(model.JointTable[1].x, PrattTruss().JointTable[1].x);   // the structure itself stays
}
