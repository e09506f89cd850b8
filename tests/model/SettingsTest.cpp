// The settings and state a program starts with, and the change marking.
#include <gtest/gtest.h>

#include "model/Settings.h"

namespace {

TEST(Settings, StartValues) {
    const Settings s;
    // English units, 15 in x 10 in, snap 10
    EXPECT_EQ(s.EnglishUnits, 1);
    EXPECT_EQ(s.DrawingSizeCode, 117);
    EXPECT_EQ(s.DrawingSizeFactor, 1);
    EXPECT_EQ(s.SnapSpacing, 10);
    // BAL4D1, both ends glued, single members, load magnitude 1.0
    EXPECT_EQ(s.DefaultMaterial, 260);
    EXPECT_EQ(s.DefaultFixity, 0);
    EXPECT_EQ(s.UseDoubleMember, 0);
    EXPECT_EQ(s.DefaultLoadMagnitude, 1.0f);
    EXPECT_EQ(s.CalculateMaximum, 1);
    EXPECT_EQ(s.IncludeMemberWeight, 1);
    EXPECT_EQ(s.SoundOn, 0);
    EXPECT_EQ(s.AnimationDelay, 400);
    // Grid, rulers, collapse and bent members on; everything else off
    EXPECT_EQ(s.ShowGrid, 1);
    EXPECT_EQ(s.ShowRulers, 1);
    EXPECT_EQ(s.ShowCollapse, 1);
    EXPECT_EQ(s.ShowBentMembers, 1);
    EXPECT_EQ(s.ShowDisplacements, 0);
    EXPECT_EQ(s.ShowBrokenMembers, 0);
    EXPECT_EQ(s.ShowStressLevels, 0);
    EXPECT_EQ(s.ShowTriangles, 0);
    EXPECT_EQ(s.BackgroundShown, 0);
    EXPECT_EQ(s.BackgroundFaded, 0);
    EXPECT_EQ(s.ShownMember, 1);
    EXPECT_EQ(s.ShownJoint, 1);
    // Saved, no results, Add mode, no drag
    EXPECT_EQ(s.SavedFlag, 1);
    EXPECT_EQ(s.ResultsValid, 0);
    EXPECT_EQ(s.DisplacementsValid, 0);
    EXPECT_EQ(s.EditMode, 119);
    EXPECT_EQ(s.PointerPosition, (Point{0, 0}));
    EXPECT_EQ(s.DrawingMember, 0);
    EXPECT_EQ(s.AnchorPoint, (Point{0, 0}));
    EXPECT_EQ(s.MovingJoint, 0);
    EXPECT_EQ(s.MovedJoint, 0);
    EXPECT_EQ(s.MovingStructure, 0);
    EXPECT_EQ(s.MoveStart, (Point{0, 0}));
    EXPECT_EQ(s.MoveCurrent, (Point{0, 0}));
    EXPECT_EQ(s.Measuring, 0);
}

TEST(Settings, MarkStructureChangedClearsSavedAndBothResultFlagsOnly) {
    Settings s;
    s.ResultsValid = 1;
    s.DisplacementsValid = 1;
    s.ShowGrid = 0;
    MarkStructureChanged(s);
    EXPECT_EQ(s.SavedFlag, 0);
    EXPECT_EQ(s.ResultsValid, 0);
    EXPECT_EQ(s.DisplacementsValid, 0);
    EXPECT_EQ(s.ShowGrid, 0);
    EXPECT_EQ(s.EditMode, 119);
}

}  // namespace
