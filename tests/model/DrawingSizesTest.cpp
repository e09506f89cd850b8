// The drawing sizes and the support restraints, each looked up both ways.
#include <gtest/gtest.h>

#include "model/DrawingSizes.h"
#include "model/Settings.h"
#include "model/Supports.h"

TEST(DrawingSizes, EachNewCommandsSizeHasItsUnitsScaleSnapAndHeight) {
    // Heights as the New menu names them: 15" x 10", 30" x 20", 35 cm x 25 cm, 70 cm x 50 cm.
    const DrawingSize expected[] = {{117, 1, 1, 10, 10}, {118, 1, 2, 10, 20}, {156, 0, 1, 8, 25}, {157, 0, 2, 8, 50}};
    for (const DrawingSize &want : expected) {
        SCOPED_TRACE(want.code);
        const DrawingSize *size = FindDrawingSize(want.code);
        ASSERT_NE(size, nullptr);
        EXPECT_EQ(size->englishUnits, want.englishUnits);
        EXPECT_EQ(size->factor, want.factor);
        EXPECT_EQ(size->snap, want.snap);
        EXPECT_EQ(size->height, want.height);
        EXPECT_EQ(IsMetricSize(want.code), want.englishUnits == 0);

        Settings settings;
        settings.DrawingSizeCode = 0;
        SetDrawingSize(settings, *size);
        EXPECT_EQ(settings.DrawingSizeCode, want.code);
        EXPECT_EQ(settings.EnglishUnits, want.englishUnits);
        EXPECT_EQ(settings.DrawingSizeFactor, want.factor);
        EXPECT_EQ(settings.SnapSpacing, want.snap);
    }
    for (int16_t code : {0, 116, 119, 155, 158, -117}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FindDrawingSize(code), nullptr);
        EXPECT_FALSE(IsMetricSize(code));
    }
}

TEST(Supports, EachKindHoldsItsRestraintsAndIsFoundFromThem) {
    struct Case {
        int16_t kind;
        SupportRestraints restraints;   // rotation, vertical, horizontal
    } cases[] = {{159, {0, 1, 1}}, {160, {0, 1, 0}}, {335, {0, 0, 1}}, {133, {1, 1, 1}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        const SupportRestraints *restraints = RestraintsOfSupport(c.kind);
        ASSERT_NE(restraints, nullptr);
        EXPECT_EQ(*restraints, c.restraints);
        EXPECT_EQ(SupportOfRestraints(c.restraints), c.kind);
    }
    EXPECT_EQ(RestraintsOfSupport(119), nullptr);   // no support: nothing to set
    EXPECT_EQ(RestraintsOfSupport(222), nullptr);
    EXPECT_EQ(SupportOfRestraints({0, 0, 0}), 119);
    // Rotation held without both movements is no support the program has.
    for (SupportRestraints odd : {SupportRestraints{1, 0, 0}, {1, 1, 0}, {1, 0, 1}}) EXPECT_EQ(SupportOfRestraints(odd), 0);
}
