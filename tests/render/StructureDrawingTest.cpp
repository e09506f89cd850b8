// Members, supports, loads and overlays: placements and colours counted by hand.
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/headless/RecordingPlatform.h"
#include "render/Refresh.h"
#include "render/StructureDrawing.h"
#include "render/ToolPreview.h"

namespace {

constexpr Pixel Red = MakePixel(255, 0, 0);
constexpr Pixel Green = MakePixel(0, 255, 0);

// The region of the picture equals the cell of the glyph, and nothing outside it changed.
void ExpectOnlyCellAt(const Image &picture, const Image &glyph, Rect cell, int left, int top) {
    // Scans the whole picture, not just the cell, so a stray pixel anywhere fails. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            // Maps a picture pixel back into the glyph strip: with left 85 and a cell starting at
            // column 0, picture column 100 reads glyph column 15. Outside the cell these indices
            // may be negative, which does no harm because the glyph is read only when inside is
            // true.
            const int gx = x - left + cell.left, gy = y - top + cell.top;
            const bool inside = x >= left && x < left + cell.Width() && y >= top && y < top + cell.Height();
            ASSERT_EQ(picture.At(x, y), inside ? glyph.At(gx, gy) : WhitePixel) << x << "," << y;
        }
}

}  // namespace

TEST(DrawStructure, EachSupportGlyphSitsOnItsAnchor) {
    struct Case {
        int16_t support;
        GlyphResource glyph;
        // Joint position minus the glyph's anchor: the hinge's anchor is (15, 7), so its corner is
        // (100 - 15, 200 - 7) = (85, 193).
        int left, top;   // for a joint at (100, 200)
    } cases[] = {
        {SupportNone, IDB_FJOINT, 98, 198},           {SupportHinge, IDB_HINGE, 85, 193},
        {SupportHorizontalRoller, IDB_ROLLER, 85, 189}, {SupportVerticalRoller, IDB_ROLLERRT, 85, 189},
        {SupportFixed, IDB_FIXED, 86, 189},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(GlyphResourceName(c.glyph));
        Model model;
        PutJoint(model, 100, 200, c.support);
        Drawing drawing;
        DrawStructure(drawing, model);
        // On white the masked glyph leaves exactly its plain picture.
        ExpectOnlyCellAt(drawing.BackBuffer, drawing.GlyphImages[c.glyph], GlyphCell(c.glyph, 0), c.left, c.top);
    }
}

// SupportNone still draws the free joint's dot, so an empty picture needs a code outside the named
// kinds, here 0. The count covers the whole buffer, so even one marked pixel fails.
TEST(DrawStructure, UnknownSupportCodeDrawsNoMarker) {
    Model model;
    PutJoint(model, 100, 200, 0);
    Drawing drawing;
    DrawStructure(drawing, model);
    EXPECT_EQ(CountPixels(drawing.BackBuffer, WholeBufferClip, WhitePixel), BackBufferWidth * BackBufferHeight);
}

TEST(DrawLoads, ArrowsUseTheirCellsAndCornersForEveryDirection) {
    struct Case {
        float fx, fy;
        GlyphResource glyph;
        // Written out by hand instead of taken from GlyphCell, so the cell sizes are checked
        // independently: 9 x 40 for the vertical arrows, 40 x 9 for the horizontal ones.
        Rect plainCell;
        // The dot's place inside the cell follows from these corners: down (4, 3), up (4, 36),
        // right (3, 4), left (36, 4). Negative fy points down the screen and negative fx to the
        // left.
        int left, top;   // for a joint at (200, 200)
    } cases[] = {
        {0, -1, IDB_LOADVD, {0, 0, 9, 40}, 196, 197},
        {0, 1, IDB_LOADVU, {0, 0, 9, 40}, 196, 164},
        {1, 0, IDB_LOADHR, {0, 0, 40, 9}, 197, 196},
        {-1, 0, IDB_LOADHL, {0, 0, 40, 9}, 164, 196},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(GlyphResourceName(c.glyph));
        Model model;
        const int16_t j = PutJoint(model, 200, 200, 0);
        model.LoadTable[j].fx = c.fx;
        model.LoadTable[j].fy = c.fy;
        Drawing drawing;
        // Both passes run for every case, so the one whose load component is zero must leave the
        // buffer untouched, or the stray pixels fail the comparison below.
        DrawVerticalLoads(drawing, model);
        DrawHorizontalLoads(drawing, model);
        ExpectOnlyCellAt(drawing.BackBuffer, drawing.GlyphImages[c.glyph], c.plainCell, c.left, c.top);
        // The dot of every arrow lies on the joint.
        EXPECT_EQ(drawing.BackBuffer.At(200, 200), Red);
    }
}

TEST(DrawLoadArrow, DrawsTheArrowOfTheDirectionWhateverTheLoadThenShowsIt) {
    Model model;
    PutJoint(model, 200, 200, 0);   // no load held
    Drawing drawing;
    RecordingPlatform platform;
    DrawLoadArrow(drawing, model, platform, 1, LoadDirection::Left);
    ExpectOnlyCellAt(drawing.BackBuffer, drawing.GlyphImages[IDB_LOADHL], {0, 0, 40, 9}, 164, 196);
    // The test makes no copy of its own, so the window can match only if DrawLoadArrow presents
    // the buffer itself.
    EXPECT_EQ(platform.window, drawing.BackBuffer);
}

TEST(DrawLoads, JointWithDownAndLeftLoadsShowsBothArrowsAndBothValues) {
    Model model;
    const int16_t j = PutJoint(model, 300, 200);
    model.LoadTable[j].fy = -2.5f;
    model.LoadTable[j].fx = -12.25f;
    Drawing drawing;
    RecordingPlatform platform;
    DrawVerticalLoads(drawing, model);
    DrawHorizontalLoads(drawing, model);
    // Starts at row 204, below the dot, and is counted before the magnitudes are written, because
    // the "12.25" box (columns 286 to 325) crosses this arrow's columns.
    EXPECT_GT(CountPixels(drawing.BackBuffer, {296, 204, 305, 237}, Red), 20);   // the down arrow's shaft and head
    // Stops before column 296, where the down arrow's cell begins, so none of that arrow's red is
    // counted here.
    EXPECT_GT(CountPixels(drawing.BackBuffer, {264, 196, 296, 205}, Red), 20);   // the left arrow
    Drawing expected;
    DrawLoadMagnitudes(drawing, model, platform);
    Canvas canvas(expected.BackBuffer);
    // The texts carry no sign and are padded to five characters: -2.5 gives " 2.50". Their offsets
    // from the joint at (300, 200) are (10, 28) for the vertical load and (-14, 10) for the
    // horizontal one.
    DrawText(canvas, expected.DrawingFont, 310, 228, " 2.50");
    DrawText(canvas, expected.DrawingFont, 286, 210, "12.25");
    // Only the text boxes are compared, since the expected picture has no arrows. Each is 5
    // characters of 8 pixels wide and 14 high. The second box crosses the down arrow's cell, so a
    // match also needs the number to be written over the arrow on a white ground.
    for (Rect r : {Rect{310, 228, 350, 242}, Rect{286, 210, 326, 224}})
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ASSERT_EQ(drawing.BackBuffer.At(x, y), expected.BackBuffer.At(x, y));
    EXPECT_EQ(platform.window, drawing.BackBuffer);
}

TEST(MemberFillColour, BrokenThenStressThenSectionColour) {
    struct Case {
        float ratio;
        int16_t broken, stress, valid;
        Pixel expected;
    } cases[] = {
        {1.2f, 1, 0, 1, Red},
        {1.2f, 1, 1, 1, Red},
        {0.5f, 1, 1, 1, MakePixel(0, 0, 224)},   // the section colour of BAL4D1 is 235, 211, 134
        {1.2f, 1, 0, 0, MakePixel(235, 211, 134)},   // after an edit the results no longer count
        {1.2f, 0, 0, 1, MakePixel(235, 211, 134)},
        {1.0f, 1, 0, 1, MakePixel(235, 211, 134)},
        {1.2f, 0, 1, 1, MakePixel(0, 0, 224)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.ratio << " broken " << c.broken << " stress " << c.stress << " valid " << c.valid);
        Model model;
        PutJoint(model, 100, 200);
        PutJoint(model, 200, 200);
        const int16_t m = PutMember(model, 1, 2, {.materialId = 260});
        // Set after PutMember, which starts from a blank record and would wipe both results.
        model.MemberTable[m].ratio = c.ratio;
        model.MemberTable[m].stressColour = PaletteRgb(0, 0, 224);
        model.settings.ShowBrokenMembers = c.broken;
        model.settings.ShowStressLevels = c.stress;
        model.settings.ResultsValid = c.valid;
        EXPECT_EQ(MemberFillColour(model, m), c.expected);
        Drawing drawing;
        DrawStructure(drawing, model);
        // Checks that the drawing uses the colour the function returns: (150, 200) is the middle
        // of the member's axis, and four pixels above it lies the edge.
        EXPECT_EQ(drawing.BackBuffer.At(150, 200), c.expected);
        EXPECT_EQ(drawing.BackBuffer.At(150, 196), BlackPixel);   // the outline
    }
}

TEST(DrawTriangles, BracedSquarePanelShowsTwoTrianglesUnbracedNone) {
    for (bool braced : {true, false}) {
        SCOPED_TRACE(braced);
        Model model;
        const int16_t a = PutJoint(model, 100, 300), b = PutJoint(model, 200, 300);
        const int16_t c = PutJoint(model, 200, 200), d = PutJoint(model, 100, 200);
        PutMember(model, a, b);
        PutMember(model, b, c);
        PutMember(model, c, d);
        PutMember(model, d, a);
        // The diagonal closes two rings of three members, a-b-c and a-c-d. Without it the four
        // sides hold no three joints that are all connected to each other.
        if (braced) PutMember(model, a, c);
        model.settings.ShowTriangles = 1;
        Drawing drawing;
        DrawStructure(drawing, model);
        // Between the members: one point in each half of the panel.
        EXPECT_EQ(drawing.BackBuffer.At(170, 270), braced ? Green : WhitePixel);
        // The diagonal runs along x + y = 400. This point sums to 360 and lies in the upper left
        // half; (170, 270) sums to 440 and lies in the lower right half.
        EXPECT_EQ(drawing.BackBuffer.At(130, 230), braced ? Green : WhitePixel);
        EXPECT_EQ(CountPixels(drawing.BackBuffer, WholeBufferClip, Green) > 0, braced);
    }
}

TEST(DrawFixityMarks, VerticalMemberMarkersSitEightPixelsFromEachJoint) {
    for (int16_t fixity : {FixityFF, FixityPF, FixityFP, FixityPP}) {
        SCOPED_TRACE(fixity);
        Model model;
        PutJoint(model, 100, 200);   // upper
        PutJoint(model, 100, 300);   // lower: becomes the start
        // Joint 1 is passed as the start although it is the upper one, so the centres below also
        // check that the ends are swapped: the start mark sits at 300 - 8 = 292, the end mark at
        // 200 + 8 = 208.
        const int16_t m = PutMember(model, 1, 2, {.materialId = 260, .fixity = fixity});
        const FixityMarkCentres centres = FixityMarkPositions(model, m);
        EXPECT_EQ(centres.start, (CanvasPoint{100, 292}));
        EXPECT_EQ(centres.end, (CanvasPoint{100, 208}));
        Drawing drawing;
        RecordingPlatform platform;
        DrawFixityMarks(drawing, model, platform);
        // Bit 0 of the fixity pins the start and bit 1 the end, counted after the ends are
        // swapped.
        const bool startPinned = fixity & 1, endPinned = fixity & 2;
        // A 6 x 6 circle: columns 97..102, rows cy-3..cy+2, white inside a black ring.
        EXPECT_EQ(CountPixels(drawing.BackBuffer, {97, 289, 103, 295}, BlackPixel) > 0, startPinned);
        EXPECT_EQ(CountPixels(drawing.BackBuffer, {97, 205, 103, 211}, BlackPixel) > 0, endPinned);
        // The two boxes must account for all the black in the buffer. This works because
        // DrawStructure is not called, so no outlines are there to be counted.
        EXPECT_EQ(CountPixels(drawing.BackBuffer, WholeBufferClip, BlackPixel),
                  CountPixels(drawing.BackBuffer, {97, 289, 103, 295}, BlackPixel) +
                      CountPixels(drawing.BackBuffer, {97, 205, 103, 211}, BlackPixel));
    }
}

TEST(DrawFixityMarks, MarkersOfSlopedMembersLieOnTheMember) {
    // 3-4-5 members: k = 8 cos(0.75) = 5.853 for the shallow one, 8 cos(0.75) for the steep one too.
    Model model;
    PutJoint(model, 100, 300);
    PutJoint(model, 180, 240);   // dx 80, dy -60
    PutJoint(model, 160, 220);   // dx 60, dy -80
    const int16_t shallow = PutMember(model, 1, 2, {.materialId = 260, .fixity = FixityPP});
    const int16_t steep = PutMember(model, 1, 3, {.materialId = 260, .fixity = FixityPP});
    FixityMarkCentres c = FixityMarkPositions(model, shallow);
    // Centres are cut to whole pixels, not rounded: 105.853 becomes 105 and 295.61 becomes 295.
    // The offset along the shorter side is 5.853 * 60 / 80 = 4.39.
    EXPECT_EQ(c.start, (CanvasPoint{105, 295}));   // 100 + 5.853, 300 - 4.39
    EXPECT_EQ(c.end, (CanvasPoint{174, 244}));     // 180 - 5.853, 240 + 4.39
    c = FixityMarkPositions(model, steep);
    // The steep member swaps the two offsets, the larger one now going to y: 104.39 and 294.147
    // give (104, 294).
    EXPECT_EQ(c.start, (CanvasPoint{104, 294}));   // ys > ye: 100 + 4.39, 300 - 5.853
    EXPECT_EQ(c.end, (CanvasPoint{155, 225}));     // 160 - 4.39, 220 + 5.853
}

TEST(DrawMemberNumbers, WrittenFourPixelsFurtherLeftFromAHundredMembers) {
    for (int members : {99, 100}) {
        SCOPED_TRACE(members);
        Model model;
        PutJoint(model, 100, 200);
        PutJoint(model, 200, 200);
        // PutMember accepts repeated joint pairs, which lets two joints carry a hundred members.
        for (int i = 0; i < members; ++i) PutMember(model, 1, 2);
        Drawing drawing, expected;
        RecordingPlatform platform;
        DrawMemberNumbers(drawing, model, platform);
        // All members share one midpoint (150, 200): the last number drawn is on top.
        Canvas canvas(expected.BackBuffer);
        // The text starts 8 pixels left of the midpoint for up to 99 members and 12 from 100 on.
        // The whole buffers are compared, so the last number must also cover every number written
        // before it.
        DrawText(canvas, expected.DrawingFont, members > 99 ? 138 : 142, 192, std::to_string(members));
        EXPECT_EQ(drawing.BackBuffer, expected.BackBuffer);
    }
}

TEST(DrawJointNumbers, GoOnTheWindowOnlyAndVanishAtTheNextCopy) {
    Model model;
    PutJoint(model, 100, 200);
    Drawing drawing;
    RecordingPlatform platform;
    DrawJointNumbers(drawing, model, platform);
    EXPECT_EQ(CountPixels(drawing.BackBuffer, WholeBufferClip, WhitePixel), BackBufferWidth * BackBufferHeight);
    EXPECT_GT(CountPixels(platform.window, {88, 192, 96, 206}, BlackPixel), 5);   // "1" at (88, 192)
    // The copy brings over the back buffer, which never received the numbers, and so wipes them
    // from the window.
    AreaCopy(drawing, platform);
    EXPECT_EQ(CountPixels(platform.window, {88, 192, 96, 206}, BlackPixel), 0);
}

TEST(DrawMaterialLabels, LegendAndSectionNumbersOnCyanForDoubleMembers) {
    Model model;
    PutJoint(model, 100, 300);
    PutJoint(model, 200, 300);
    PutJoint(model, 300, 300);
    PutMember(model, 1, 2, {.materialId = 136});          // BAS4D1, legend 12
    PutMember(model, 2, 3, {.materialId = 260, .fixity = 0, .isDouble = 1});    // BAL4D1 doubled
    Drawing drawing, expected;
    RecordingPlatform platform;
    DrawMaterialLabels(drawing, model, platform);
    Canvas canvas(expected.BackBuffer, DrawingAreaClip);
    // Entry 11 is a section that neither member uses, so the legend is not limited to sections in
    // use. It stands 14 pixels, one text line, below the row at 10.
    DrawText(canvas, expected.DrawingFont, 280, 24, "11=BAS3D2");
    // A member shows its section's legend number, placed 3 pixels left of and 8 above its
    // midpoint: (150, 300) gives (147, 292).
    DrawText(canvas, expected.DrawingFont, 147, 292, "12");
    DrawText(canvas, expected.DrawingFont, 247, 292, "1", BlackPixel, MakePixel(0, 255, 255));
    for (Rect r : {Rect{280, 24, 352, 38}, Rect{147, 292, 163, 306}, Rect{247, 292, 255, 306}})
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ASSERT_EQ(drawing.BackBuffer.At(x, y), expected.BackBuffer.At(x, y));
    // The legend's top row lies on row 10, outside the standing clip.
    EXPECT_EQ(CountPixels(drawing.BackBuffer, {0, 10, BackBufferWidth, 11}, WhitePixel), BackBufferWidth);
    EXPECT_EQ(platform.window, drawing.BackBuffer);
}

TEST(DrawStructure, JointOnTheRightAndBottomBoundIsHalfClipped) {
    Model model;
    PutJoint(model, 627, 410);
    Drawing drawing;
    // The dot would fill columns 625 to 629 and rows 408 to 412. The clip leaves 2 x 2 pixels, one
    // of which is the dot's blank corner, hence 3 blue ones. The joint's own pixel is cut off.
    DrawStructure(drawing, model);
    // Only the top-left quarter of the 5 x 5 dot lies in columns ..626 and rows ..409.
    EXPECT_EQ(CountPixels(drawing.BackBuffer, WholeBufferClip, MakePixel(0, 0, 255)), 3);
    EXPECT_EQ(drawing.BackBuffer.At(626, 409), MakePixel(0, 0, 255));
}

TEST(DrawToolPreview, NothingOutsideTheDrawingAreaAndTheRightCopyInside) {
    Drawing drawing;
    Settings settings;
    // Each point misses a single bound by one pixel while its other coordinate is well inside, so
    // every bound is tested on its own.
    for (auto [x, y] : {std::pair{26, 100}, std::pair{628, 100}, std::pair{100, 9}, std::pair{100, 411}}) {
        Image surface(BackBufferWidth, BackBufferHeight, Red);
        DrawToolPreview(drawing, surface, settings, x, y);
        EXPECT_EQ(CountPixels(surface, WholeBufferClip, Red), BackBufferWidth * BackBufferHeight) << x << "," << y;
    }
    // The add-mode cursor is a plain copy: its white corners cover the red too.
    Image surface(BackBufferWidth, BackBufferHeight, Red);
    // This is the first accepted corner. The 5 x 5 cursor starts two pixels up and left, at (25,
    // 8), so the preview itself is not clipped to the drawing area. Its 21 red pixels vanish on
    // the red surface and only the four white corners lower the count.
    DrawToolPreview(drawing, surface, settings, 27, 10);
    EXPECT_EQ(surface.At(25, 8), WhitePixel);
    EXPECT_EQ(surface.At(27, 10), Red);
    EXPECT_EQ(CountPixels(surface, WholeBufferClip, Red), BackBufferWidth * BackBufferHeight - 4);
    // A support preview is an AND copy of the plain cell: on white it is that cell.
    settings.EditMode = SupportHinge;
    Image white(BackBufferWidth, BackBufferHeight);
    DrawToolPreview(drawing, white, settings, 100, 200);
    ExpectOnlyCellAt(white, drawing.GlyphImages[IDB_HINGE], GlyphCell(IDB_HINGE, 0), 85, 193);
    settings.EditMode = 198;   // load right: masked glyph with the stacked cells
    // A fresh surface, because the previous one already carries the hinge and would fail the check
    // for pixels outside the cell.
    Image loads(BackBufferWidth, BackBufferHeight);
    DrawToolPreview(drawing, loads, settings, 200, 200);
    ExpectOnlyCellAt(loads, drawing.GlyphImages[IDB_LOADHR], GlyphCell(IDB_LOADHR, 0), 197, 196);
}

TEST(Glyphs, SizesAndCellsOfTheElevenImages) {
    const GlyphImageSet glyphs = LoadGlyphImages();
    struct Case {
        GlyphResource glyph;
        int width, height, cells;
    } cases[] = {
        {IDB_HINGE, 120, 30, 4},  {IDB_ROLLER, 120, 30, 4}, {IDB_ROLLERRT, 120, 30, 4}, {IDB_FIXED, 120, 30, 4},
        {IDB_LOADVD, 27, 40, 3},  {IDB_LOADVU, 27, 40, 3},  {IDB_LOADHR, 40, 27, 3},    {IDB_LOADHL, 40, 27, 3},
        {IDB_FJOINT, 15, 5, 3},   {IDB_CURSOR, 15, 5, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(GlyphResourceName(c.glyph));
        const Image &image = glyphs[c.glyph];
        ASSERT_EQ(image.Width(), c.width);
        ASSERT_EQ(image.Height(), c.height);
        // Cell 0 is the glyph on white, cell 1 its mask and cell 2 the glyph on black. The support
        // and dot strips lay them side by side; the horizontal arrows stack them, which gives 3 x
        // 9 = 27 rows.
        const Rect plain = GlyphCell(c.glyph, 0), mask = GlyphCell(c.glyph, 1), onBlack = GlyphCell(c.glyph, 2);
        int opaque = 0;
        for (int y = 0; y < plain.Height(); ++y)
            for (int x = 0; x < plain.Width(); ++x) {
                const Pixel m = image.At(mask.left + x, mask.top + y);
                ASSERT_TRUE(m == BlackPixel || m == WhitePixel);
                const Pixel p = image.At(plain.left + x, plain.top + y), b = image.At(onBlack.left + x, onBlack.top + y);
                // A black mask pixel marks the glyph, where both pictures must agree. Elsewhere
                // the plain cell is white and the other black, so ANDing the mask and then ORing
                // cell 2 leaves the background as it was.
                if (m == BlackPixel) {
                    ++opaque;
                    ASSERT_EQ(p, b);
                } else {
                    ASSERT_EQ(p, WhitePixel);
                    ASSERT_EQ(b, BlackPixel);
                }
            }
        // An all-white mask over blank cells would pass the loop above, so at least one glyph
        // pixel is required.
        EXPECT_GT(opaque, 0);
        // The anchor pixel is part of the glyph.
        const CanvasPoint anchor = GlyphAnchor(c.glyph);
        EXPECT_EQ(image.At(mask.left + anchor.x, mask.top + anchor.y), BlackPixel);
        if (c.cells == 4) {
            // The print form is dark on white: no colour, only black, white and greys.
            const Rect print = GlyphCell(c.glyph, 3);
            EXPECT_GT(CountPixels(image, print, BlackPixel), 50);
            // Black and white together must fill all 30 x 30 = 900 pixels.
            EXPECT_EQ(CountPixels(image, print, BlackPixel) + CountPixels(image, print, WhitePixel), 900);
        }
    }
    EXPECT_EQ(CountPixels(glyphs[IDB_FJOINT], GlyphCell(IDB_FJOINT, 2), MakePixel(0, 0, 255)), 21);
    // The printed drawing is turned a quarter turn and places the joint on these pixels of
    // the print form: the symbol's centre mark is there, and its ground lies on the right.
    struct Print {
        GlyphResource glyph;
        int x, y;
    } prints[] = {{IDB_HINGE, 7, 16}, {IDB_ROLLER, 12, 15}, {IDB_ROLLERRT, 12, 15}, {IDB_FIXED, 11, 16}};
    for (const Print &p : prints) {
        SCOPED_TRACE(GlyphResourceName(p.glyph));
        // The print form is the fourth 30-pixel cell, so it starts at column 90: the hinge's mark
        // is read at column 97, row 16.
        EXPECT_EQ(glyphs[p.glyph].At(90 + p.x, p.y), BlackPixel);
    }
    EXPECT_EQ(CountPixels(glyphs[IDB_HINGE], {90 + 21, 0, 90 + 23, 30}, BlackPixel), 2 * 26);   // the ground bar
    EXPECT_EQ(CountPixels(glyphs[IDB_CURSOR], GlyphCell(IDB_CURSOR, 0), Red), 21);
}
