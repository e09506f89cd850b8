// The displaced picture: supports and loads at displayed joints, members on the layers, goldens.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "analysis/AnalysisRun.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/CollapseAnimation.h"
#include "render/DisplacedShape.h"
#include "render/Glyphs.h"
#include "render/Refresh.h"
#include "render/ResultDisplays.h"
#include "render/StressLegend.h"

namespace {

constexpr Pixel Red = MakePixel(255, 0, 0);

// The smallest rectangle holding every pixel that differs from white, or an empty one.
Rect InkedBox(const Image &image) {
    Rect box{image.Width(), image.Height(), 0, 0};
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            if (image.At(x, y) != WhitePixel) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// One joint displayed at (worldX, worldY).
Model OneJoint(int16_t support, float worldX, float worldY) {
    Model model;
    const int16_t j = PutJoint(model, 300, 200, support);
    model.JointTable[j].worldX = worldX;
    model.JointTable[j].worldY = worldY;
    return model;
}

// The restraint flags that go with each support kind, which the analysis reads.
void SetRestraints(Model &model) {
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        Joint &joint = model.JointTable[j];
        joint.restrainX = joint.support == SupportHinge || joint.support == SupportVerticalRoller || joint.support == SupportFixed;
        joint.restrainY = joint.support == SupportHinge || joint.support == SupportHorizontalRoller || joint.support == SupportFixed;
        joint.restrainRot = joint.support == SupportFixed;
    }
}

// A portal of glued basswood on two fixed feet, loaded down and sideways at its top corners.
Model Portal() {
    Model model;
    model.settings.CalculateMaximum = 1;
    const int16_t a = PutJoint(model, 187, 370, SupportFixed);
    const int16_t b = PutJoint(model, 187, 170);
    const int16_t c = PutJoint(model, 467, 170);
    const int16_t d = PutJoint(model, 467, 370, SupportFixed);
    PutMember(model, a, b, {.materialId = 262});
    PutMember(model, b, c, {.materialId = 262});
    PutMember(model, c, d, {.materialId = 262});
    model.LoadTable[b].fy = -1.0f;
    model.LoadTable[c].fy = -1.0f;
    model.LoadTable[b].fx = 0.5f;
    SetRestraints(model);
    return model;
}

// Keeps the pictures the window is given.
class Frames : public RecordingPlatform {
public:
    std::vector<Image> pictures;
    void CopyToWindow(const Image &surface, Rect area) override {
        RecordingPlatform::CopyToWindow(surface, area);
        pictures.push_back(window);
    }
};

}  // namespace

TEST(DrawDisplayedSupports, GlyphAtTheTruncatedDisplayedPosition) {
    struct Case { int16_t support; int corner; int dy; };   // corner: left offset; dy: top offset
    for (Case c : {Case{SupportHinge, 15, 7}, Case{SupportHorizontalRoller, 15, 11},
                   Case{SupportVerticalRoller, 15, 11}, Case{SupportFixed, 14, 11}}) {
        SCOPED_TRACE(c.support);
        Model model = OneJoint(c.support, 203.9f, 305.7f);   // drawn as if at (203, 305)
        Drawing drawing;
        DrawDisplayedSupports(drawing, model);
        const Rect box = InkedBox(drawing.BackBuffer);
        ASSERT_LT(box.left, box.right);
        EXPECT_GE(box.left, 203 - c.corner);
        EXPECT_GE(box.top, 305 - c.dy);
        EXPECT_LE(box.right, 203 - c.corner + 30);
        EXPECT_LE(box.bottom, 305 - c.dy + 30);
        EXPECT_NE(drawing.BackBuffer.At(203, 305), WhitePixel);   // the anchor is on the joint
    }
    Model none = OneJoint(SupportNone, 203.9f, 305.7f);
    Drawing drawing;
    DrawDisplayedSupports(drawing, none);
    EXPECT_EQ(InkedBox(drawing.BackBuffer).right, 0);   // no joint dot in the displaced picture
}

TEST(DrawDisplayedLoads, ArrowsStartWithTheirDotOnTheDisplayedJoint) {
    struct Case { float fx, fy; Rect box; };
    const Case cases[] = {
        {0, -1, {199, 302, 208, 342}},   // down from (X - 4, Y - 3)
        {0, 1, {199, 269, 208, 309}},    // up from (X - 4, Y - 36)
        {1, 0, {200, 301, 240, 310}},    // right from (X - 3, Y - 4)
        {-1, 0, {167, 301, 207, 310}},   // left from (X - 36, Y - 4)
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.fx << "," << c.fy);
        Model model = OneJoint(SupportNone, 203.9f, 305.7f);
        model.LoadTable[1].fx = c.fx;
        model.LoadTable[1].fy = c.fy;
        Drawing drawing;
        DrawDisplayedLoads(drawing, model);
        const Rect box = InkedBox(drawing.BackBuffer);
        ASSERT_LT(box.left, box.right);
        EXPECT_GE(box.left, c.box.left);
        EXPECT_GE(box.top, c.box.top);
        EXPECT_LE(box.right, c.box.right);
        EXPECT_LE(box.bottom, c.box.bottom);
        EXPECT_EQ(drawing.BackBuffer.At(203, 305), Red);   // the arrow's dot
    }
}

TEST(DrawDisplacedStructure, SupportsLieOverTheMembersAndTheGridUnderThem) {
    Model model = PrattTruss();
    model.LoadFraction = 1.0f;   // no displacements: the displaced picture is the drawn one
    Drawing drawing;
    DrawDisplacedStructure(drawing, model);
    // The hinge bolt at joint 1 (107, 330) is drawn over the members that meet there.
    Drawing hingeOnly;
    Model hinge = OneJoint(SupportHinge, 107, 330);
    DrawDisplayedSupports(hingeOnly, hinge);
    for (int y = 327; y < 334; ++y)
        for (int x = 104; x < 111; ++x)
            if (hingeOnly.BackBuffer.At(x, y) != WhitePixel) {
                EXPECT_EQ(drawing.BackBuffer.At(x, y), hingeOnly.BackBuffer.At(x, y)) << x << "," << y;
            }
    EXPECT_EQ(drawing.BackBuffer.At(47, 20), LightGreyPixel);   // a minor grid line, x = 47
    // Drawn ends were re-ordered from the start joints (left ends first).
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        EXPECT_LE(model.JointTable[member.drawStart].worldX, model.JointTable[member.drawEnd].worldX);
    }
}

TEST(ResultDisplaysGolden, BentPortalAtFullLoadAndACollapseFrame) {
    SolverWorkspace workspace;
    Model model = Portal();
    ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
    Drawing drawing;
    Frames frames;
    FullRedraw(drawing, model, frames);
    model.LoadFraction = 0.1f;
    for (int i = 0; i < 9; ++i) model.LoadFraction += 0.1f;
    DrawDisplacedStructure(drawing, model);
    ExpectMatchesGolden(drawing.BackBuffer, "bent-portal");

    frames.pictures.clear();
    RunCollapseAnimation(drawing, model, frames);
    ASSERT_EQ(frames.pictures.size(), 10u);
    ExpectMatchesGolden(frames.pictures[3], "portal-collapse-frame-4");
}

TEST(ResultDisplaysGolden, PrattTrussCollapse) {
    SolverWorkspace workspace;
    Model model = PrattTruss();
    SetRestraints(model);
    ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
    Drawing drawing;
    Frames frames;
    FullRedraw(drawing, model, frames);
    model.LoadFraction = 1.0f;
    DrawDisplacedStructure(drawing, model);
    ExpectMatchesGolden(drawing.BackBuffer, "pratt-breaking-load");
    frames.pictures.clear();
    RunCollapseAnimation(drawing, model, frames);
    ExpectMatchesGolden(frames.pictures[1], "pratt-collapse-frame-2");
}

TEST(ExaggerateDeflection, DrawsDisplacementsLargerByTheFactorOrAtTwentyPixels) {
    // A joint 0.1 inch down and 0.05 inch right at full load, without the collapse's 1.25.
    Model model;
    const int16_t j = PutJoint(model, 300, 200);
    model.JointTable[j].dispX = 0.05f;
    model.JointTable[j].dispY = -0.1f;
    model.MaxDisplacement = 0.1f;
    model.settings.ShowCollapse = 0;
    model.LoadFraction = 1.0f;
    const struct { int16_t setting; float x, y; } cases[] = {
        {1, 302, 204}, {10, 320, 240}, {100, 500, 600}, {0, 310, 220},   // Auto: 0.1 in. at 20 pixels
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        model.settings.DeflectionExaggeration = c.setting;
        ComputeDisplayedJoints(model);
        EXPECT_NEAR(model.JointTable[j].worldX, c.x, 1e-3);
        EXPECT_NEAR(model.JointTable[j].worldY, c.y, 1e-3);
    }
    model.MaxDisplacement = 0;   // nothing moved: Auto draws as x1
    EXPECT_EQ(DeflectionFactor(model), 1.0f);
}

TEST(ResultDisplaysGolden, PrattTrussExaggeratedTenTimesAndItsStressLegend) {
    SolverWorkspace workspace;
    Model model = PrattTruss();
    SetRestraints(model);
    model.settings.DeflectionExaggeration = 10;
    model.settings.ShowCollapse = 0;
    model.settings.ShowStressLevels = 1;
    model.settings.ShowBrokenMembers = 1;
    ASSERT_EQ(RunAnalysis(model, workspace).outcome, AnalysisOutcome::Analysed);
    Drawing drawing;
    RecordingPlatform platform;
    FullRedraw(drawing, model, platform);
    model.LoadFraction = 1.0f;
    DrawDisplacedStructure(drawing, model);
    const Rect legend = DrawStressLegend(drawing, model);
    EXPECT_EQ(legend.right, 623);
    EXPECT_EQ(legend.top, 15);
    ExpectMatchesGolden(drawing.BackBuffer, "pratt-x10-stress-legend");

    // The legend is an overlay: a redraw leaves it out, so the redrawn picture is as before.
    model.settings.DeflectionExaggeration = 1;
    FullRedraw(drawing, model, platform);
    EXPECT_NE(drawing.BackBuffer.At(legend.left + 2, legend.top), BlackPixel);   // its frame is gone
}
