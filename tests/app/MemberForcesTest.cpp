// Show Member Forces and Exaggerate Deflection: the read-out of a clicked member after an
// analysis, the menu greying and the factor chosen.
#include <gtest/gtest.h>

#include "MouseTestSupport.h"
#include "app/AnalyzeCommand.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/TimerTick.h"
#include "render/Canvas.h"
#include "render/MemberReadout.h"
#include "render/Rulers.h"
#include "support/StructureBuilder.h"

namespace {

// A 3-inch BAL4D1 bar from a hinge (100, 300) to a horizontal roller (220, 300), pulled at the
// roller by 10 pounds: 10 lbs. of tension against Tu = 15.625, ratio 0.64.
void PulledBar(Model &model) {
    model = PlainLoadModel();
    model.settings.AnimationDelay = 0;
    model.settings.ShowCollapse = 0;   // no extra 1.25 on the drawn displacements
    model.settings.ShowDisplacements = 1;
    PutJoint(model, 100, 300, SupportHinge);
    PutJoint(model, 220, 300, SupportHorizontalRoller);
    PutMember(model, 1, 2);
    PutLoad(model, 2, 10.0f, 0);
}

}  // namespace

TEST_F(MouseTest, ShowMemberForcesReadsTheClickedMemberAfterAnAnalysis) {
    PulledBar(model);
    ApplyMenuGreying(app);
    EXPECT_FALSE(IsMenuItemEnabled(app.menus, Language::English, CmdShowMemberForces));
    RunCommand(app, CmdAnalyze);
    ApplyMenuGreying(app);
    EXPECT_TRUE(IsMenuItemEnabled(app.menus, Language::English, CmdShowMemberForces));
    RunCommand(app, CmdShowMemberForces);
    EXPECT_EQ(settings.EditMode, CmdShowMemberForces);
    EXPECT_TRUE(IsMenuItemChecked(app.menus, Language::English, CmdShowMemberForces));

    const Member &bar = model.MemberTable[1];
    ASSERT_NEAR(bar.ratio, 0.64f, 1e-5);
    const std::vector<std::string> lines = MemberReadoutLines(model, 1);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Memb.: 1");
    EXPECT_EQ(lines[1], "F = 10.000 lbs. tension");
    EXPECT_EQ(lines[2], "M = 0.000 in-lbs.");
    EXPECT_EQ(lines[3].rfind("Tu = 15.62, Cu = ", 0), 0u) << lines[3];   // 15.625 rounds to even
    EXPECT_EQ(lines[4], "Ratio = 0.640, tension");

    Click(160, 301);   // on the bar, as displaced
    Image expected = app.drawing.BackBuffer;
    Canvas canvas(expected);
    for (size_t line = 0; line < lines.size(); ++line)
        DrawText(canvas, app.drawing.DrawingFont, 165, 287 + 14 * static_cast<int>(line), lines[line]);
    // The drawing area as shown, where the analysis left the window; the rulers aside.
    auto shownAs = [&](const Image &picture) {
        for (int y = DrawingAreaClip.top; y < DrawingAreaClip.bottom; ++y)
            for (int x = DrawingAreaClip.left; x < DrawingAreaClip.right; ++x)
                if (platform.window.At(x, y) != picture.At(x, y)) return false;
        return true;
    };
    EXPECT_TRUE(shownAs(expected));
    Click(400, 100);   // a miss erases the read-out
    EXPECT_TRUE(shownAs(app.drawing.BackBuffer));

    // In SI the same bar reads in newtons.
    settings.EnglishUnits = 0;
    EXPECT_EQ(MemberReadoutLines(model, 1)[1], "F = 44.482 N tension");
}

TEST_F(MouseTest, ExaggerateDeflectionIsOneChoiceOfFourAndTheReadOutSaysIt) {
    const int16_t choices[] = {CmdExaggerate1, CmdExaggerate10, CmdExaggerate100, CmdExaggerateAuto};
    EXPECT_EQ(settings.DeflectionExaggeration, 1);
    EXPECT_TRUE(IsMenuItemChecked(app.menus, Language::English, CmdExaggerate1));
    const struct { int16_t id, factor; } cases[] = {{CmdExaggerate100, 100}, {CmdExaggerateAuto, 0}, {CmdExaggerate10, 10}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        RunCommand(app, c.id);
        EXPECT_EQ(settings.DeflectionExaggeration, c.factor);
        for (int16_t id : choices) EXPECT_EQ(IsMenuItemChecked(app.menus, Language::English, id), id == c.id) << id;
    }

    // Analysed at x10, the bar's roller is drawn ten times as far along; the read-out says so.
    PulledBar(model);
    settings.DeflectionExaggeration = 10;
    RunCommand(app, CmdAnalyze);
    const Joint &roller = model.JointTable[2];
    EXPECT_NEAR(roller.worldX - 220.0f, 10 * 40 * roller.dispX, 1e-3);
    EXPECT_EQ(ExaggerationReadoutLine(model), "Drawn x10");
    settings.DeflectionExaggeration = 0;
    // Auto: PL/EA = 10 x 3 / (400000 x 0.015625) = 0.0048 in., drawn at 20 pixels: x104.2.
    EXPECT_EQ(ExaggerationReadoutLine(model), "Drawn x104 (Auto)");
}
