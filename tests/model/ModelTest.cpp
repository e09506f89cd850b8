// The model's codes, scale and fresh state.
#include <gtest/gtest.h>

#include "model/Model.h"

// Checks what a fresh Model holds, how WorldScale turns the settings into a scale, and which label
// each fixity code gets.
TEST(Model, StartsEmptyWithTheStartSettings) {
    Model model;
    EXPECT_EQ(model.JointCount, 0);
    EXPECT_EQ(model.MemberCount, 0);
    EXPECT_EQ(model.settings.EditMode, 119);
    EXPECT_EQ(model.settings.SavedFlag, 1);
    EXPECT_EQ(model.LoadFactor, 1.0f);
}

TEST(Model, WorldScaleIsInchesPerPixel) {
    Settings english, si;
    si.EnglishUnits = 0;
    EXPECT_FLOAT_EQ(WorldScale(english), 0.025f);
    si.DrawingSizeFactor = 2;
    EXPECT_FLOAT_EQ(WorldScale(si), 2.0f / 40.64f);
}

TEST(Model, FixityLabels) {
    EXPECT_STREQ(FixityLabel(0), "F--F");
    EXPECT_STREQ(FixityLabel(1), "P--F");
    EXPECT_STREQ(FixityLabel(2), "F--P");
    EXPECT_STREQ(FixityLabel(3), "P--P");
    // A code past 3 gives an empty string and not a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(FixityLabel(4), "");
}
