// Whole pictures compared with their golden PNGs: the truss, each overlay, sizes and units.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Layers.h"
#include "render/Refresh.h"
#include "render/StructureDrawing.h"
#include "render/ToolPreview.h"

namespace {

// Each test, and each overlay case, makes its own set, so ink left by one cannot reach the picture
// of another. Settings are changed before the drawing call that should show them.
struct Fixture {
    Model model = PrattTruss();
    Drawing drawing;
    RecordingPlatform platform;
};

}  // namespace

TEST(GoldenPictures, PrattTruss) {
    Fixture f;
    FullRedraw(f.drawing, f.model, f.platform);
    ExpectMatchesGolden(f.drawing.BackBuffer, "pratt-truss");
    // The window kept by the platform must equal the back buffer, so a redraw that is not copied
    // out fails even when its golden matches.
    EXPECT_EQ(f.platform.window, f.drawing.BackBuffer);
}

TEST(GoldenPictures, EachOverlay) {
    struct Case {
        const char *name;
        void (*draw)(Drawing &, const Model &, Platform &);
    } cases[] = {
        {"pratt-member-numbers", DrawMemberNumbers},
        {"pratt-section-labels", DrawMaterialLabels},
        {"pratt-fixity-marks", DrawFixityMarks},
        {"pratt-load-magnitudes", DrawLoadMagnitudes},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Made afresh for each case: on a shared back buffer the second golden would also hold the
        // first overlay.
        Fixture f;
        FullRedraw(f.drawing, f.model, f.platform);
        c.draw(f.drawing, f.model, f.platform);
        ExpectMatchesGolden(f.drawing.BackBuffer, c.name);
    }
}

TEST(GoldenPictures, JointNumbersOnTheWindow) {
    Fixture f;
    FullRedraw(f.drawing, f.model, f.platform);
    DrawJointNumbers(f.drawing, f.model, f.platform);
    // Unlike the overlays above, these numbers are looked for on the window surface, not in the
    // back buffer.
    ExpectMatchesGolden(f.drawing.WindowSurface, "pratt-joint-numbers");
}

TEST(GoldenPictures, TrianglesAndHighlight) {
    Fixture f;
    f.model.settings.ShowTriangles = 1;
    FullRedraw(f.drawing, f.model, f.platform);
    ExpectMatchesGolden(f.drawing.BackBuffer, "pratt-triangles");
    AreaRedraw(f.drawing, f.model, f.platform);
    HighlightMember(f.drawing, f.model, 7);
    // Both highlights go onto the same back buffer with no redraw between them, so the one golden
    // shows members 7 and 20 together.
    HighlightMember(f.drawing, f.model, 20);
    ExpectMatchesGolden(f.drawing.BackBuffer, "pratt-highlight");
}

TEST(GoldenPictures, SizesAndUnits) {
    for (int16_t code : {118, 156, 157}) {
        SCOPED_TRACE(code);
        Model model;
        // The settings go in before any member is put, because the outlines depend on the size
        // factor.
        model.settings = SizeSettings(code);
        const Model truss = PrattTruss();
        // The same joints drawn at this size: the outlines follow the size factor.
        for (int16_t j = 1; j <= truss.JointCount; ++j) {
            // Joints are added in table order to an empty model, so they keep their numbers. The
            // loads at index j and the members' start and end joints below rely on that.
            PutJoint(model, truss.JointTable[j].x, truss.JointTable[j].y, truss.JointTable[j].support);
            model.LoadTable[j] = truss.LoadTable[j];
        }
        for (int16_t m = 1; m <= truss.MemberCount; ++m) {
            const Member &member = truss.MemberTable[m];
            PutMember(model, member.startJoint, member.endJoint, {.materialId = member.materialId, .fixity = member.fixity, .isDouble = member.isDouble});
        }
        Drawing drawing;
        RecordingPlatform platform;
        FullRedraw(drawing, model, platform);
        ExpectMatchesGolden(drawing.BackBuffer, "pratt-size-" + std::to_string(code));
    }
}

TEST(GoldenPictures, GridAndRulersOff) {
    Fixture f;
    f.model.settings.ShowGrid = 0;
    f.model.settings.ShowRulers = 0;
    FullRedraw(f.drawing, f.model, f.platform);
    ExpectMatchesGolden(f.drawing.BackBuffer, "pratt-plain");
}

TEST(GoldenPictures, StressLevelsAndBrokenMembers) {
    Fixture f;
    const Colour levels[] = {PaletteRgb(0, 0, 224), PaletteRgb(0, 0, 192), PaletteRgb(0, 0, 160),
                             PaletteRgb(0, 224, 0), PaletteRgb(0, 192, 0), PaletteRgb(0, 160, 0)};
    for (int16_t m = 1; m <= f.model.MemberCount; ++m) {
        // The six colours repeat along the member table: member 1 takes levels[1], member 6 wraps
        // round to levels[0].
        f.model.MemberTable[m].stressColour = levels[m % 6];
        // Only members 3 and 17 are over capacity (1.4 against 1); the rest stay at half.
        f.model.MemberTable[m].ratio = m == 3 || m == 17 ? 1.4f : 0.5f;
    }
    // The ratios and colours were put in by hand without an analysis, so the results have to be
    // marked valid by hand too.
    f.model.settings.ResultsValid = 1;
    f.model.settings.ShowStressLevels = 1;
    f.model.settings.ShowBrokenMembers = 1;
    FullRedraw(f.drawing, f.model, f.platform);
    ExpectMatchesGolden(f.drawing.BackBuffer, "pratt-stress-broken");
}

TEST(GoldenPictures, MovePreviewAndToolPreviews) {
    Fixture f;
    FullRedraw(f.drawing, f.model, f.platform);
    f.model.settings.MoveStart = {300, 300};
    // The structure is previewed 40 pixels left and 30 down from where it stands.
    f.model.settings.MoveCurrent = {260, 330};
    DrawMovePreview(f.drawing, f.model, f.platform);
    // Every placing mode's glyph along the top of the window surface.
    const int16_t modes[] = {119, SupportHinge, SupportHorizontalRoller, SupportVerticalRoller, SupportFixed, 196, 195, 198, 197};
    int x = 60, row = 0;
    for (int16_t mode : modes) {
        f.model.settings.EditMode = mode;
        // Nine glyphs stand 60 pixels apart from x = 60 to x = 540, at y = 60 and y = 110 in turn,
        // so neighbours do not crowd each other.
        DrawToolPreview(f.drawing, f.drawing.WindowSurface, f.model.settings, x, 60 + 50 * row);
        x += 60;
        row = 1 - row;
    }
    ExpectMatchesGolden(f.drawing.WindowSurface, "pratt-move-and-tools");
}

TEST(GoldenPictures, BentBarWithCrossingEdgesShowsHoles) {
    // A 64-point outline of a bar bent round more than a full turn: where its end lies over
    // its start the area is covered twice, and even-odd filling leaves it open.
    std::vector<CanvasPoint> outline;
    auto point = [](double radius, int i) {
        // Dividing by 31 makes i = 0 and i = 31 the two ends of the bar. The last angle is 2.3 pi,
        // or 414 degrees, so the final 54 degrees lie over the start. At radius 150 the points run
        // from (470, 210) to (408, 88).
        const double angle = i / 31.0 * 2.3 * 3.14159265;
        return CanvasPoint{static_cast<int>(320 + radius * std::cos(angle)), static_cast<int>(210 - radius * std::sin(angle))};
    };
    for (int i = 0; i < 32; ++i) outline.push_back(point(150, i));
    // The inner edge is walked backwards so that the outline turns at the far end and closes at
    // the start; walked forwards, the joining lines would cut across the ring.
    for (int i = 31; i >= 0; --i) outline.push_back(point(110, i));
    Drawing drawing;
    Canvas canvas = BackBufferCanvas(drawing);
    DrawPolygon(canvas, outline, BlackPixel, 1, MakePixel(206, 163, 115));
    ExpectMatchesGolden(drawing.BackBuffer, "bent-bar-64");
}
