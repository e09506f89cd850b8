// The default-magnitude and member properties dialogs: what they show, caps, beeps, SI.
#include <gtest/gtest.h>

#include <memory>

#include "app/App.h"
#include "app/EditorDialogs.h"
#include "platform/headless/RecordingPlatform.h"
#include "support/StructureBuilder.h"

namespace {

// Drives the load magnitude and member length dialogs through their open, OK and cancel functions
// against a recording platform, with no real window. A test opens a dialog, reads the texts held
// in app->dialogs, hands the typed text straight to the OK function and then checks the stored
// value, the open flag and the beep count. OK works on the text it is given, not on the field
// string. settings refers into the App's own model, so what a test writes there is what the
// dialogs read.
struct DialogTest : ::testing::Test {
    RecordingPlatform platform;
    std::unique_ptr<App> app = std::make_unique<App>(platform);
    Settings &settings = app->model.settings;

    // Sets the same three values that CmdNewSmallSi leaves behind, without emptying the structure.
    void UseSi() {
        settings.EnglishUnits = 0;
        settings.DrawingSizeCode = 156;
        settings.SnapSpacing = 8;
    }
};

TEST_F(DialogTest, MagnitudeDialogShowsTheValueAndOpensOnce) {
    settings.DefaultLoadMagnitude = 12.5f;
    OpenLoadMagnitudeDialog(*app);
    EXPECT_TRUE(app->dialogs.english.open);
    EXPECT_EQ(app->dialogs.english.field, "12.500");
    // A marker no formatted number can match: a second open that refilled the field would
    // overwrite it.
    app->dialogs.english.field = "typed";
    OpenLoadMagnitudeDialog(*app);   // already open: nothing happens
    EXPECT_EQ(app->dialogs.english.field, "typed");
    EXPECT_FALSE(app->dialogs.si.open);
    UseSi();
    // The English dialog is still open here, yet the SI one opens: each has its own open flag.
    settings.DefaultLoadMagnitude = 1.0f;
    OpenLoadMagnitudeDialog(*app);
    EXPECT_TRUE(app->dialogs.si.open);
    EXPECT_EQ(app->dialogs.si.field, "1.000");
}

TEST_F(DialogTest, MagnitudeIsCutToTheCapOfItsUnit) {
    struct Case {
        EditorDialogKind kind;
        const char *text;
        float stored;
    };
    const Case cases[] = {
        {EditorDialogKind::LoadEnglish, "2500", 2000.0f},  {EditorDialogKind::LoadSi, "7000", 5000.0f},
        {EditorDialogKind::LoadEnglish, "1999.5", 1999.5f}, {EditorDialogKind::LoadSi, "4999", 4999.0f},
        {EditorDialogKind::LoadEnglish, " 3.25lb", 3.25f},  {EditorDialogKind::LoadEnglish, "1e3", 1000.0f},
        // Numbers beyond a float, or beyond a double, are still above the cap.
        {EditorDialogKind::LoadEnglish, "1e39", 2000.0f},   {EditorDialogKind::LoadEnglish, "1e999", 2000.0f},
        {EditorDialogKind::LoadSi, "9999999999999999999999", 5000.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The cases switch units back and forth, and opening follows EnglishUnits, so the unit
        // must be set before the dialog opens and must agree with c.kind.
        if (c.kind == EditorDialogKind::LoadSi) UseSi();
        else settings.EnglishUnits = 1;
        OpenLoadMagnitudeDialog(*app);
        LoadMagnitudeDialogOk(*app, c.kind, c.text);
        EXPECT_FLOAT_EQ(settings.DefaultLoadMagnitude, c.stored);
        // A flag left open would make the next open of that dialog do nothing.
        EXPECT_FALSE(app->dialogs.english.open || app->dialogs.si.open);
    }
    // Cutting to the cap is silent; the beep is kept for input that gives no usable magnitude.
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(DialogTest, ZeroOrTextBeepsKeepsTheDialogAndTheOldValue) {
    settings.DefaultLoadMagnitude = 3.0f;
    OpenLoadMagnitudeDialog(*app);
    // "-5" is a number but not a positive one. "nan" and "inf" are words the C number functions
    // accept, so they need refusing on their own, while the overlong "1e999" counts as a large
    // number and is cut to the cap.
    for (const char *text : {"abc", "0", "-5", "", ".", "nan", "inf"}) {
        SCOPED_TRACE(text);
        int beeps = platform.beeps;
        // A refused OK leaves the dialog open, so the loop goes on without opening it again.
        LoadMagnitudeDialogOk(*app, EditorDialogKind::LoadEnglish, text);
        EXPECT_EQ(platform.beeps, beeps + 1);
        EXPECT_TRUE(app->dialogs.english.open);
        EXPECT_FLOAT_EQ(settings.DefaultLoadMagnitude, 3.0f);
    }
    LoadMagnitudeDialogCancel(*app, EditorDialogKind::LoadEnglish);
    EXPECT_FALSE(app->dialogs.english.open);
    EXPECT_FLOAT_EQ(settings.DefaultLoadMagnitude, 3.0f);
}

TEST_F(DialogTest, OnlyEighteenCharactersAreRead) {
    EXPECT_FLOAT_EQ(ReadDialogNumber("000000000000000001"), 1.0f);
    // The 1 is character 18 and the 2 is character 19, so reading stops at 1; reading it all would
    // give 12.
    EXPECT_FLOAT_EQ(ReadDialogNumber("0000000000000000012"), 1.0f);
    EXPECT_FLOAT_EQ(ReadDialogNumber("+7.5"), 7.5f);
    EXPECT_FLOAT_EQ(ReadDialogNumber("-2"), -2.0f);
    EXPECT_FLOAT_EQ(ReadDialogNumber("4,5"), 4.0f);   // a decimal comma is not a decimal point
}

// A horizontal 1/8 inch member 80 pixels long at size factor 1.
int16_t EightyPixelMember(Model &model) {
    int16_t a = PutJoint(model, 100, 200);
    int16_t b = PutJoint(model, 180, 200);
    return PutMember(model, a, b);
}

TEST_F(DialogTest, MemberPropertiesInSiShowCentimetresAndStoreInches) {
    UseSi();
    int16_t m = EightyPixelMember(app->model);
    OpenMemberPropertiesDialog(*app, m);
    const MemberPropertiesDialog &dialog = app->dialogs.members;
    ASSERT_TRUE(dialog.open);
    EXPECT_EQ(dialog.lengthLabel, "Effective Length (cm.) :");
    EXPECT_EQ(dialog.actualLength, "5.000");
    EXPECT_EQ(dialog.field, "5.000");   // 80 / 40.64 inches shown in centimetres
    EXPECT_EQ(dialog.type, "BAL4D1");
    EXPECT_EQ(dialog.fixity, "F--F");
    MemberPropertiesDialogOk(*app, "5");
    // 5 cm / 2.54 = 1.9685 inches.
    EXPECT_NEAR(app->model.MemberTable[m].effectiveLength, 1.9685, 1e-4);
    EXPECT_FALSE(app->dialogs.members.open);

    // Neither the typed nor the drawn length, so the check below shows that 0 really replaced it.
    app->model.MemberTable[m].effectiveLength = 7.0f;
    OpenMemberPropertiesDialog(*app, m);
    MemberPropertiesDialogOk(*app, "0");   // the drawn length
    EXPECT_NEAR(app->model.MemberTable[m].effectiveLength, 80 / 40.64, 1e-4);
}

TEST_F(DialogTest, MemberPropertiesInEnglishWithADoubleMemberAndTheCap) {
    int16_t a = PutJoint(app->model, 100, 300);
    // 60 pixels across and 80 up make a length of 100 pixels, or 2.5 inches at 40 pixels to the
    // inch.
    int16_t b = PutJoint(app->model, 160, 220);
    int16_t m = PutMember(app->model, a, b, {.materialId = 260, .fixity = 3, .isDouble = 1});
    settings.SavedFlag = 1;
    settings.ResultsValid = 1;
    OpenMemberPropertiesDialog(*app, m);
    EXPECT_EQ(app->dialogs.members.lengthLabel, "Effective Length (in.) :");
    EXPECT_EQ(app->dialogs.members.actualLength, "2.500");   // 100 pixels
    EXPECT_EQ(app->dialogs.members.type, "2BAL4D1");
    EXPECT_EQ(app->dialogs.members.fixity, "P--P");
    MemberPropertiesDialogOk(*app, "123456");
    EXPECT_FLOAT_EQ(app->model.MemberTable[m].effectiveLength, 10000.0f);
    // Put back below the cap, so the second check cannot pass on the 10000 left by the first.
    app->model.MemberTable[m].effectiveLength = 2.5f;
    OpenMemberPropertiesDialog(*app, m);
    MemberPropertiesDialogOk(*app, "2e400");
    EXPECT_FLOAT_EQ(app->model.MemberTable[m].effectiveLength, 10000.0f);
    // The length is saved in the file: the change must be saved, the results stay.
    EXPECT_EQ(settings.SavedFlag, 0);
    EXPECT_EQ(settings.ResultsValid, 1);
}

TEST_F(DialogTest, MemberPropertiesOkLeavesARenumberedMemberAlone) {
    int16_t first = EightyPixelMember(app->model);
    settings.SavedFlag = 1;
    int16_t c = PutJoint(app->model, 100, 300);
    // From joint 1 at (100,200) to (100,300): 100 pixels, the 2.5 inches expected at the end.
    int16_t second = PutMember(app->model, 1, c);
    OpenMemberPropertiesDialog(*app, second);
    OpenMemberPropertiesDialog(*app, first);   // open already: still the second member
    EXPECT_EQ(app->dialogs.members.PropertiesMember, second);
    // Member 1 is deleted: the second member becomes number 1, number 2 is gone.
    app->model.MemberTable[1] = app->model.MemberTable[2];
    // The dialog still holds number 2, now past the count, so OK has to check the number before it
    // stores anything.
    app->model.MemberCount = 1;
    MemberPropertiesDialogOk(*app, "9");
    EXPECT_FALSE(app->dialogs.members.open);
    EXPECT_FLOAT_EQ(app->model.MemberTable[1].effectiveLength, 2.5f);
    EXPECT_EQ(settings.SavedFlag, 1);
}

}  // namespace
