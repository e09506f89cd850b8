// The data file: exact bytes written, both headers, round trips and the reader's word rules.
#include <chrono>
#include <clocale>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include "IoTestSupport.h"
#include "io/StructureFile.h"
#include "support/TestSupport.h"

namespace {

// Two joints, one member and one downward load on joint 2, as Save As writes them.
const std::string TwoJointFile = CrLf({"GANTRYWORK DATA FILE", "1 2 1 1 117", "1 67 370 0 1 1", "2 187 370 0 1 0",
                                       "1 1 2 3 0.015625 3.000000 260", "3 1 0.000000 0.000000 0.000000",
                                       "3 2 0.000000 -1.000000 0.000000"}) +
                                 "4";

// These files are compared with the writer's output byte for byte, so they must be kept exactly as
// Save As writes them, line ends included.
const char *const Examples[] = {"warren-truss.gwd", "pratt-truss.gwd", "glued-frame.gwd", "si-bridge.gwd"};

}  // namespace

TEST(StructureFile, WritesTheTwoJointExampleByteForByte) {
    // The model comes from the reader, so the comparison covers both directions: a value lost in
    // reading is missing in the text written.
    auto model = ModelFromText(TwoJointFile);
    EXPECT_EQ(StructureFileText(*model, true), TwoJointFile);
}

TEST(StructureFile, EmptyStructureWritesHeaderCountsAndEndTag) {
    Model model;
    // The counts line shows the settings of a new Model: English units at code 117, with the
    // effective-length flag on. The end tag has no line end after it.
    EXPECT_EQ(StructureFileText(model, true), "GANTRYWORK DATA FILE\r\n0 0 1 1 117\r\n4");
    EXPECT_EQ(StructureFileText(model, false), "Gantrywork v1.77 - DATA FILE\r\n0 0 1 1 117\r\n4");
}

TEST(StructureFile, ExamplesRoundTripByteForByteInBothHeaderForms) {
    for (const char *name : Examples) {
        SCOPED_TRACE(name);
        const std::string saved = ReadFileBytes(SourcePath(std::string("examples/") + name));
        auto model = ModelFromText(saved);
        EXPECT_EQ(StructureFileText(*model, true), saved);

        // Written by Save, read back: the same structure as the Save As file.
        const std::string saveForm = StructureFileText(*model, false);
        // The header is 28 characters, and its line end makes 30.
        EXPECT_EQ(saveForm.substr(0, 30), "Gantrywork v1.77 - DATA FILE\r\n");
        auto again = ModelFromText(saveForm);
        // The two forms differ in the header, so the structure read back is written in the Save As
        // form before it is compared.
        EXPECT_EQ(StructureFileText(*again, true), saved);
    }
}

TEST(StructureFile, WritesNegativeCoordinatesAndLoadsWithSixDecimals) {
    auto model = ModelFromText(TwoJointFile);
    model->JointTable[1].x = -5;
    model->JointTable[1].y = -12;
    // A load line holds the moment, the vertical force and the horizontal force in that order, so
    // fx comes out last and the moment first.
    model->LoadTable[1].fx = 12.5f;
    model->LoadTable[1].moment = -0.03125f;
    const std::string text = StructureFileText(*model, true);
    EXPECT_NE(text.find("\r\n1 -5 -12 0 1 1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n3 1 -0.031250 0.000000 12.500000\r\n"), std::string::npos);
}

TEST(StructureFile, DoubleMemberWritesMinusTwiceTheSectionAreaAndReadsBackDouble) {
    std::string text = TwoJointFile;
    // The 8 characters of the area become -1. The sign alone marks a double member; the size is
    // not kept, because the area comes from the section: 2 x 0.015625 = 0.03125.
    text.replace(text.find("0.015625 3.000000"), 8, "-1");
    auto model = ModelFromText(text);
    const Member &member = model->MemberTable[1];
    EXPECT_EQ(member.isDouble, 1);
    EXPECT_FLOAT_EQ(member.area, 0.03125f);
    // Twice the 0.000020345 of the single section.
    EXPECT_FLOAT_EQ(member.inertia, 0.00004069f);
    EXPECT_NE(StructureFileText(*model, true).find("1 1 2 3 -0.031250 3.000000 260"), std::string::npos);

    // The same file with 0 in place of -1. Zero is not negative, so the member is single again.
    const size_t doubled = text.find("-1 3.000000");
    text = text.substr(0, doubled).append("0").append(text.substr(doubled + 2));
    EXPECT_EQ(ModelFromText(text)->MemberTable[1].isDouble, 0);
}

TEST(StructureFileReader, DerivesEveryMemberAfterReading) {
    // Member drawn from right to left: the reader puts the left joint first.
    std::string text = TwoJointFile;
    // Both texts are 8 characters long and differ only in the order of the joints.
    text.replace(text.find("1 1 2 3 "), 8, "1 2 1 3 ");
    auto model = ModelFromText(text);
    const Member &member = model->MemberTable[1];
    EXPECT_EQ(member.startJoint, 1);
    EXPECT_EQ(member.endJoint, 2);
    EXPECT_EQ(member.fixity, 3);
    EXPECT_EQ(member.number, 1);
    EXPECT_STREQ(member.materialName, "BAL4D1");
    // 187 - 67 = 120 pixels, which is 3 inches at 40 pixels to the inch.
    EXPECT_DOUBLE_EQ(member.pixelLength, 120.0);
    EXPECT_FLOAT_EQ(member.effectiveLength, 3.0f);
    EXPECT_EQ(member.pixelStart, (PixelPoint{67, 370}));
    // Horizontal 1/8 inch member: h 4, extension 4.
    EXPECT_EQ(member.outline[0], (PixelPoint{63, 366}));
    // The corner opposite the first one: 187 + 4 and 370 + 4. The outline reaches 4 pixels beyond
    // each joint as well as to both sides.
    EXPECT_EQ(member.outline[2], (PixelPoint{191, 374}));
    // Capacities: 1000 psi x 0.015625; at 3 in (over the crush length 2.27) Euler governs.
    EXPECT_FLOAT_EQ(member.Tu, 15.625f);
    // A bound is enough here: without buckling the compression capacity would equal the tension
    // capacity.
    EXPECT_LT(member.Cu, 15.625f);
    // Bending strength times inertia over half the depth: 2500 x 0.000020345 / 0.0625 is about
    // 0.814. The inertia is a rounded figure, hence the tolerance.
    EXPECT_NEAR(member.Mu, 2500 * 0.000020345 / 0.0625, 1e-5);
    EXPECT_EQ(model->JointTable[1].support, SupportHinge);
    EXPECT_EQ(model->JointTable[2].support, SupportHorizontalRoller);
    EXPECT_FLOAT_EQ(model->LoadTable[2].fy, -1.0f);
    EXPECT_EQ(model->LoadTable[2].joint, 2);
    // The flag in the file is 1, but it does not stay set in the model after the read.
    EXPECT_EQ(model->KeepFileEffectiveLengths, 0);
    // A successful read leaves these two values behind; the test of rejected files starts from
    // other values to show that a refusal leaves them alone.
    EXPECT_EQ(model->settings.SavedFlag, 1);
    EXPECT_EQ(model->settings.EditMode, 119);
}

TEST(StructureFileReader, EffectiveLengthFlagOtherThanOneTakesTheDrawnLength) {
    std::string text = TwoJointFile;
    text.replace(text.find("1 2 1 1 117"), 11, "1 2 1 0 117");
    EXPECT_FLOAT_EQ(ModelFromText(text)->MemberTable[1].effectiveLength, 120.0f / 40.0f);
    text = TwoJointFile;
    text.replace(text.find("3.000000"), 8, "7.250000");
    // 7.25 differs from the drawn 3 inches, so this shows that the file's length wins when the
    // flag is 1.
    EXPECT_FLOAT_EQ(ModelFromText(text)->MemberTable[1].effectiveLength, 7.25f);
}

TEST(StructureFileReader, SupportKindFollowsTheRestraintFlags) {
    const struct {
        const char *flags;   // restrainRot restrainY restrainX
        int16_t support;
    } cases[] = {{"0 0 0", SupportNone},        {"0 1 1", SupportHinge}, {"0 1 0", SupportHorizontalRoller},
                 {"0 0 1", SupportVerticalRoller}, {"1 1 1", SupportFixed}, {"1 0 0", 0},
                 {"1 1 0", 0}};
    // The flags are rotation, vertical, horizontal. "0 1 0" holds the joint vertically and lets it
    // slide sideways, which makes a horizontal roller. Combinations without a kind of their own,
    // such as rotation alone, are accepted and give 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.flags);
        std::string text = TwoJointFile;
        text.replace(text.find("1 67 370 0 1 1"), 14, std::string("1 67 370 ") + c.flags);
        EXPECT_EQ(ModelFromText(text)->JointTable[1].support, c.support);
    }
}

TEST(StructureFileReader, DrawingSizeCodeSetsFactorUnitsAndSnap) {
    const struct {
        int16_t code, factor, english, snap;
    } cases[] = {{117, 1, 1, 10}, {118, 2, 1, 10}, {156, 1, 0, 8}, {157, 2, 0, 8}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        std::string text = TwoJointFile;
        // The search takes in the line end so that it meets the last word of the counts line;
        // adding 1 skips the space before it.
        text.replace(text.find(" 117\r\n") + 1, 3, std::to_string(c.code));
        auto model = ModelFromText(text);
        EXPECT_EQ(model->settings.DrawingSizeCode, c.code);
        EXPECT_EQ(model->settings.DrawingSizeFactor, c.factor);
        EXPECT_EQ(model->settings.EnglishUnits, c.english);
        EXPECT_EQ(model->settings.SnapSpacing, c.snap);
    }
    // Another code is kept as read and leaves the rest as it was (here an SI drawing).
    auto model = std::make_unique<Model>();
    // These values differ from those of code 117, so a reader that fell back to English settings
    // would be noticed. The text is read into this prepared model directly, because ModelFromText
    // takes no model to start from.
    model->settings.EnglishUnits = 0;
    model->settings.DrawingSizeFactor = 2;
    model->settings.SnapSpacing = 8;
    std::string text = TwoJointFile;
    text.replace(text.find(" 117\r\n"), 4, " 200");
    std::string reason;
    ASSERT_EQ(ReadStructureText(*model, text, &reason), 0) << reason;
    EXPECT_EQ(model->settings.DrawingSizeCode, 200);
    EXPECT_EQ(model->settings.EnglishUnits, 0);
    EXPECT_EQ(model->settings.DrawingSizeFactor, 2);
    EXPECT_EQ(model->settings.SnapSpacing, 8);
}

TEST(StructureFileReader, IgnoresLineStructureAndTheEndTag) {
    // The variants spell their numbers differently, 3 for 3.000000 and -1.0 for -1.000000, so
    // structures are compared through the writer and not text with text.
    const std::string reference = StructureFileText(*ModelFromText(TwoJointFile), true);
    const std::string variants[] = {
        "GANTRYWORK\tDATA\tFILE 1\n2\n\n1 1 117 1 67 370 0 1 1 2 187 370 0 1 0\v1 1 2 3 0.015625 3.000000 260 "
        "3 1 0 0 0 3 2 0 -1 0",   // no end tag
        "GANTRYWORK DATA FILE\r1 2 1 1 117\r1 67 370 0 1 1\r2 187 370 0 1 0\r1 1 2 3 0.015625 3 260\r3 1 0 0 0\r"
        "3 2 0 -1.0 0\r4",
        "  \r\n\f GANTRYWORK DATA FILE 1 2 1 1 117 1 67 370 0 1 1 2 187 370 0 1 0 1 1 2 3 0.015625 3.000000 260 "
        "3 1 0 0 0 3 2 0 -1 0 4 trailing words are never read",
    };
    // Tab, vertical tab, form feed, carriage return and line feed separate words just as a space
    // does. Reading stops after the last load line that the joint count calls for, so the end tag
    // may be missing and words after it do no harm.
    for (const std::string &text : variants) {
        SCOPED_TRACE(text);
        EXPECT_EQ(StructureFileText(*ModelFromText(text), true), reference);
    }
}

TEST(StructureFileReader, HeaderTestLooksAtTheFirstSevenCharactersOnly) {
    const struct {
        const char *header;
        bool accepted;
    } cases[] = {{"GANTRYWORK DATA FILE", true}, {"Gantrywork v1.77 - DATA FILE", true},
                 {"GANTRYWxyz DATA FILE", true}, {"Gantrywheel FILE", true},
                 {"gantrywork DATA FILE", false}, {"GANTRY DATA FILE", false},
                 {"GANTRYW FILES", true},        {"XGANTRYWORK DATA FILE", false}};
    // Two spellings pass, GANTRYW and Gantryw, and what follows the seventh character is free.
    // "GANTRY DATA FILE" fails because its seventh character is a space, and "gantrywork" because
    // case counts.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.header);
        std::string text = TwoJointFile;
        text.replace(0, std::string("GANTRYWORK DATA FILE").size(), c.header);
        Model model;
        std::string reason;
        EXPECT_EQ(ReadStructureText(model, text, &reason), c.accepted ? 0 : 1) << reason;
    }
}

TEST(StructureFileReader, SkipsWordsUntilOneBeginningWithFile) {
    std::string text = TwoJointFile;
    // The 20 characters are the whole first line without its line end. The numbers 12 and 34 stand
    // before the FILE word, so they belong to the header and are not taken for the counts.
    text.replace(0, 20, "GANTRYWORK 12 34 extra words FILEs");
    EXPECT_EQ(StructureFileText(*ModelFromText(text), true), TwoJointFile);
}

TEST(StructureFileReader, LeadingNumberConversion) {
    const struct {
        const char *from, *to;
    } cases[] = {
        {"2 187 370", "2 187xyz 370x"},    // the leading number counts
        {"0.015625 3.000000", "0.015625 3.5e0junk"},
        {"3 2 0.000000 -1.000000", "3 2 0.000000 -.5"},
        {"3 1 0.000000 0.000000 0.000000", "3 1 0.000000 0 1."},
    };
    // All four replacements go into one text, one after the other, so each searched piece must
    // still be there after the earlier ones. The pieces do not overlap.
    auto model = ModelFromText([&] {
        std::string text = TwoJointFile;
        for (const auto &c : cases) text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        return text;
    }());
    EXPECT_EQ(model->JointTable[2].x, 187);
    EXPECT_EQ(model->JointTable[2].y, 370);
    EXPECT_FLOAT_EQ(model->MemberTable[1].effectiveLength, 3.5f);
    EXPECT_FLOAT_EQ(model->LoadTable[2].fy, -0.5f);
    EXPECT_FLOAT_EQ(model->LoadTable[1].fy, 0.0f);
    EXPECT_FLOAT_EQ(model->LoadTable[1].fx, 1.0f);
}

TEST(StructureFileReader, AcceptsAnyInt16CoordinateAndTheCountsBeforeTheLimitCheck) {
    std::string text = TwoJointFile;
    // The reader checks that a coordinate fits 16 bits, not that it lies on the drawing.
    text.replace(text.find("1 67 370"), 8, "1 -32768 32767");
    auto model = ModelFromText(text);
    EXPECT_EQ(model->JointTable[1].x, -32768);
    EXPECT_EQ(model->JointTable[1].y, 32767);

    // 100 joints and 201 members: saved in the second before the limit check trims them.
    std::string big = "GANTRYWORK DATA FILE\r\n201 100 1 1 117\r\n";
    // The joints lie on one line, 5 pixels apart, so no member has both ends on the same point,
    // which would be refused.
    for (int j = 1; j <= 100; ++j) big += std::to_string(j) + " " + std::to_string(30 + 5 * j) + " 200 0 1 1\r\n";
    int count = 0;
    // Members to the next joint give 99 and members to the second next 98, 197 together; the third
    // round adds 4 and stops at 201. No pair of joints is used twice.
    for (int step = 1; step <= 3; ++step) {
        for (int j = 1; j + step <= 100 && count < 201; ++j) {
            big += std::to_string(++count) + " " + std::to_string(j) + " " + std::to_string(j + step) +
                   " 0 0.015625 1.000000 260\r\n";
        }
    }
    for (int j = 1; j <= 100; ++j) big += "3 " + std::to_string(j) + " 0.000000 0.000000 0.000000\r\n";
    big += "4";
    auto full = ModelFromText(big);
    EXPECT_EQ(full->JointCount, 100);
    EXPECT_EQ(full->MemberCount, 201);
    // The effective lengths survive unchanged because the flag is 1; with 0 they would be replaced
    // by the drawn ones and the bytes would differ.
    EXPECT_EQ(StructureFileText(*full, true), big);
}

// Each rejected file leaves the structure as it was and says where and what.
TEST(StructureFileReader, RejectionsKeepTheCurrentStructure) {
    const std::string good = TwoJointFile;
    // Changes the first occurrence in the good file. A piece that is not found fails the test, and
    // the guard keeps replace from throwing on the missing position.
    auto replaced = [&](const std::string &from, const std::string &to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    const struct {
        std::string text, reasonPart;
    } cases[] = {
        {"", "empty"},
        {"gantrywork DATA FILE 0 0 1 1 117 4", "not a Gantrywork data file"},
        {"GANTRYWORK DATA", "FILE"},
        {good.substr(0, good.rfind("0.000000")), "ends before the horizontal force of load line 2"},
        {"GANTRYWORK DATA FILE 1 2 1", "ends before the effective-length flag"},
        {replaced("1 2 1 1 117", "-1 2 1 1 117"), "member count"},
        {replaced("1 2 1 1 117", "1 110 1 1 117"), "joint count"},
        {replaced("1 2 1 1 117", "211 2 1 1 117"), "member count"},
        {replaced("1 1 2 3 0.015625", "1 0 2 3 0.015625"), "start joint of member line 1"},
        {replaced("1 1 2 3 0.015625", "1 1 3 3 0.015625"), "end joint of member line 1"},
        {replaced("1 1 2 3 0.015625", "1 2 2 3 0.015625"), "both ends on the same joint"},
        {replaced("2 187 370", "2 67 370"), "same point"},
        {replaced("1 1 2 3 0.015625", "1 1 2 4 0.015625"), "fixity"},
        {replaced("1 1 2 3 0.015625", "1 1 2 -1 0.015625"), "fixity"},
        {replaced("1 67 370 0 1 1", "1 67 370 0 2 1"), "vertical restraint of joint line 1 must be 0 or 1"},
        {replaced("3.000000 260", "3.000000 999"), "not in the catalogue"},
        {replaced("1 67 370", "1 67 40000"), "outside -32768..32767"},
        {replaced("1 67 370", "1 -32769 370"), "outside -32768..32767"},
        {replaced("1 67 370", "99999999999999999999 67 370"), "outside -32768..32767"},
        {replaced("3.000000 260", "nan 260"), "not a decimal number"},
        {replaced("3.000000 260", "-INF 260"), "not a decimal number"},
        {replaced("0.000000 -1.000000", "0.000000 0x1p3"), "not a decimal number"},
        {replaced("0.000000 -1.000000", "0.000000 1e39"), "beyond the range"},
        {replaced("0.000000 -1.000000", "0.000000 1e999999"), "beyond the range"},
    };
    // The structure on screen: one of the examples, with its settings.
    const std::string example = ReadFileBytes(SourcePath("examples/si-bridge.gwd"));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // A new model for each row, so one refusal cannot hide the damage of another. The example
        // is an SI drawing with code 156 while the bad files are mostly English with 117, so
        // settings taken over too early would show.
        auto model = ModelFromText(example);
        // A successful read sets SavedFlag to 1 and EditMode to 119. Starting from 0 and 122 makes
        // a change visible.
        model->settings.SavedFlag = 0;
        model->settings.EditMode = 122;
        std::string reason;
        EXPECT_EQ(ReadStructureText(*model, c.text, &reason), 1);
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << reason;
        // Equal bytes show that joints, members and loads are still those of the example,
        // including when the error comes in the last load line, after the rest has been read.
        EXPECT_EQ(StructureFileText(*model, true), example);
        EXPECT_EQ(model->settings.DrawingSizeCode, 156);
        EXPECT_EQ(model->settings.EnglishUnits, 0);
        EXPECT_EQ(model->settings.SavedFlag, 0);
        EXPECT_EQ(model->settings.EditMode, 122);
    }
}

TEST(StructureFileReader, ReasonNamesTheLineAndTheWord) {
    std::string text = TwoJointFile;
    text.replace(text.find("3.000000 260"), 12, "3.000000 998");
    Model model;
    std::string reason;
    ASSERT_EQ(ReadStructureText(model, text, &reason), 1);
    EXPECT_EQ(reason, "line 5, \"998\": the section of member line 1 is not in the catalogue");
}

// Words the program never writes are refused where they stand, and so is a file cut short,
// whatever its last word would mean.
TEST(StructureFileReader, RefusalsNameTheLineAndTheWord) {
    const struct {
        const char *from, *to, *reason;
    } cases[] = {
        {"1 67 370", "1 abc 370", "line 3, \"abc\": x of joint line 1 is not a number"},
        {"1 67 370", "1 nan 370", "line 3, \"nan\": x of joint line 1 is not a number"},
        {"1 2 1 1 117", "abc 2 1 1 117", "line 2, \"abc\": the member count is not a number"},
        {"1 2 1 1 117", "1 2 1 - 117", "line 2, \"-\": the effective-length flag is not a number"},
        {"3 2 0.000000 -1.000000", "3 2 0.000000 abc", "line 7, \"abc\": the vertical force of load line 2 is not a number"},
        {"3 1 0.000000 0.000000 0.000000", "3 1 0.000000 0.000000 +",
         "line 6, \"+\": the horizontal force of load line 1 is not a number"},
        {"3.000000 260", "0.000000 260",
         "line 5, \"0.000000\": the effective length of member line 1 must be at least 0.000001 and at most 10000"},
        {"3.000000 260", "-3.000000 260",
         "line 5, \"-3.000000\": the effective length of member line 1 must be at least 0.000001 and at most 10000"},
        {"3.000000 260", "0.0000009 260",
         "line 5, \"0.0000009\": the effective length of member line 1 must be at least 0.000001 and at most 10000"},
        {"3.000000 260", "10000.01 260",
         "line 5, \"10000.01\": the effective length of member line 1 must be at least 0.000001 and at most 10000"},
        // Cut inside a word or a record: the file ends early, unless no word beginning so would do.
        {"3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 0.000000 -1.000000 0.000000\r\n4", "3.000000 26",
         "the file ends inside the section of member line 1"},
        {"3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 0.000000 -1.000000 0.000000\r\n4", "0.0",
         "the file ends inside the effective length of member line 1"},
        {"3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 0.000000 -1.000000 0.000000\r\n4", "-3",
         "line 5, \"-3\": the effective length of member line 1 must be at least 0.000001 and at most 10000"},
        {"1 1 2 3 0.015625 3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 0.000000 -1.000000 0.000000\r\n4",
         "1 1 2 7", "line 5, \"7\": the fixity of member line 1 must be 0..3"},
        {"1 1 2 3 0.015625 3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 0.000000 -1.000000 0.000000\r\n4",
         "1 1 1", "line 5, \"1\": member line 1 has both ends on the same joint"},
        {"3 2 0.000000 -1.000000 0.000000\r\n4", "3 2 0.000000 -", "the file ends inside the vertical force of load line 2"},
        {"1 1 2 3 0.015625 3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 0.000000 -1.000000 0.000000\r\n4",
         "1 1 2 3 0.01", "the file ends before the effective length of member line 1"},
        {"1 67 370 0 1 1\r\n2 187 370 0 1 0\r\n1 1 2 3 0.015625 3.000000 260\r\n3 1 0.000000 0.000000 0.000000\r\n3 2 "
         "0.000000 -1.000000 0.000000\r\n4",
         "1 67 370 0 1 1\r\n2 187 37", "the file ends before the rotation restraint of joint line 2"},
    };
    // A cut word is judged by what it could still become. "26" could grow into 260, so the file
    // ends inside the section; "-3" cannot become a positive length and "7" cannot become a
    // fixity, so these are refused as wrong words. When the cut leaves a usable number, as in "2
    // 187 37", it is taken as y = 37 and the message names the next word.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        std::string text = TwoJointFile;
        // Stops here when the piece is missing, because replace would throw on that position.
        ASSERT_NE(text.find(c.from), std::string::npos);
        text.replace(text.find(c.from), std::string(c.from).size(), c.to);
        Model model;
        std::string reason;
        EXPECT_EQ(ReadStructureText(model, text, &reason), 1);
        EXPECT_EQ(reason, c.reason);
    }
    // The effective lengths the dialog can store read back.
    std::string longest = TwoJointFile;
    // The upper limit itself is allowed. The search includes the section number to be sure of the
    // member line, and 8 replaces the length alone.
    longest.replace(longest.find("3.000000 260"), 8, "10000.000000");
    EXPECT_FLOAT_EQ(ModelFromText(longest)->MemberTable[1].effectiveLength, 10000.0f);
    // Without the flag to keep them, the file's lengths are replaced by the drawn ones, whatever they are.
    std::string drawn = TwoJointFile;
    drawn.replace(drawn.find("1 2 1 1 117"), 11, "1 2 1 0 117");
    // A length of 0 is below the smallest one allowed, but the limits apply only when the flag
    // keeps the file's lengths.
    drawn.replace(drawn.find("3.000000 260"), 8, "0.000000");
    EXPECT_FLOAT_EQ(ModelFromText(drawn)->MemberTable[1].effectiveLength, 3.0f);
}

TEST(StructureFileReader, SkipsAByteOrderMark) {
    const std::string reference = StructureFileText(*ModelFromText(TwoJointFile), true);
    // The mark must be gone before the header test, which would otherwise count its three bytes
    // among the first seven characters.
    EXPECT_EQ(StructureFileText(*ModelFromText("\xEF\xBB\xBF" + TwoJointFile), true), reference);
    // Only at the very start, and only the whole mark.
    for (const std::string &text : {" \xEF\xBB\xBF" + TwoJointFile, "\xEF\xBB" + TwoJointFile}) {
        // White space before the header is skipped, but a mark that follows it is part of the
        // first word and spoils the header. Two of the three bytes are no mark at all.
        Model model;
        std::string reason;
        EXPECT_EQ(ReadStructureText(model, text, &reason), 1);
        EXPECT_NE(reason.find("not a Gantrywork data file"), std::string::npos) << reason;
    }
}

TEST(StructureFileReader, TinyRealsReadAsZero) {
    std::string text = TwoJointFile;
    text.replace(text.find("0.000000 -1.000000"), 18, "1e-999 -1.000000");
    EXPECT_FLOAT_EQ(ModelFromText(text)->LoadTable[2].moment, 0.0f);
}

TEST(StructureFileReader, ReadsFromDiskAndReportsAFileThatCannotBeOpened) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", TwoJointFile);
    Model model;
    std::string reason;
    ASSERT_EQ(ReadStructureFile(model, (dir / "bridge.gwd").string(), &reason), 0) << reason;
    EXPECT_EQ(model.JointCount, 2);
    // The second half of the message is the system's own text for the error.
    EXPECT_EQ(ReadStructureFile(model, (dir / "missing.gwd").string(), &reason), 1);
    EXPECT_EQ(reason, "cannot open: No such file or directory");
    EXPECT_EQ(ReadStructureFile(model, dir.Path().string(), &reason), 1);
    // Two failed reads after the good one have left the structure in place.
    EXPECT_EQ(model.JointCount, 2);
}

// A pipe would wait for a writer and a device might never end: anything but a regular file is
// refused at once; a link to a data file reads as the file.
TEST(StructureFileReader, ReadsRegularFilesOnlyAndNeverWaits) {
    ScratchDir dir;
    WriteFileBytes(dir / "bridge.gwd", TwoJointFile);
    // The link is followed and its target is tested, so the link itself does not count as
    // something other than a regular file.
    std::filesystem::create_symlink(dir / "bridge.gwd", dir / "link.gwd");
    const std::string fifo = (dir / "pipe.gwd").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string socketPath = (dir / "socket.gwd").string();
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address holds a short fixed array. The path must be shorter than that, so that the zero
    // set by the initialiser remains after it as the end.
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    // Binding is what creates the socket's entry in the folder.
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);

    Model model;
    std::string reason;
    ASSERT_EQ(ReadStructureFile(model, (dir / "link.gwd").string(), &reason), 0) << reason;
    EXPECT_EQ(model.JointCount, 2);
    for (const std::string &path : {fifo, socketPath}) {
        SCOPED_TRACE(path);
        // The read runs in its own thread so that the wait can be limited. It has its own model
        // and message, so nothing it writes is shared with this thread before get.
        auto refused = std::async(std::launch::async, [&] {
            std::string why;
            Model other;
            return std::make_pair(ReadStructureFile(other, path, &why), why);
        });
        // A future from std::async waits for its thread when it is destroyed, so a time limit
        // alone would not end the test. Opening the pipe for writing lets the blocked open return.
        if (refused.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
            // Free the reader that waits for a writer, so the test fails rather than hangs.
            close(open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
            ADD_FAILURE() << "the read waited";
        }
        const auto [status, why] = refused.get();
        EXPECT_EQ(status, 1);
        EXPECT_EQ(why, "cannot open: it is not a regular file");
    }
    // A folder gets a message of its own, different from the one for pipes and sockets.
    EXPECT_EQ(ReadStructureFile(model, dir.Path().string(), &reason), 1);
    EXPECT_EQ(reason, "cannot open: it is a folder");
    close(listening);
}

// Standard input is read to its end, whatever it is: here a pipe fed in pieces.
TEST(StructureFileReader, ReadsAStreamToItsEnd) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // The writer needs its own thread: a pipe holds a limited amount, and writing a whole file
    // before anyone reads could block. Pieces of 100 bytes with pauses make short reads likely, so
    // the reader must not take a short read for the end.
    std::thread writer([&] {
        const std::string text = ReadFileBytes(SourcePath("examples/pratt-truss.gwd"));
        for (size_t at = 0; at < text.size(); at += 100) {
            const std::string piece = text.substr(at, 100);
            EXPECT_EQ(write(ends[1], piece.data(), piece.size()), static_cast<ssize_t>(piece.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Closing the writing end is what the reader sees as the end of input; without it the read
        // would wait forever.
        close(ends[1]);
    });
    Model model;
    std::string reason;
    // This must not be an ASSERT: leaving the test before the join would destroy a running thread
    // object and end the whole program.
    EXPECT_EQ(ReadStructureInput(model, ends[0], &reason), 0) << reason;
    writer.join();
    close(ends[0]);
    EXPECT_EQ(StructureFileText(model, true), ReadFileBytes(SourcePath("examples/pratt-truss.gwd")));
}

TEST(StructureFile, NumbersIgnoreTheUsersLocale) {
    // Read before the locale changes, so the expected bytes do not depend on it.
    const std::string saved = ReadFileBytes(SourcePath("examples/si-bridge.gwd"));
    const char *withDecimalComma = UseDecimalCommaLocale();
    if (!withDecimalComma) GTEST_SKIP() << "no locale with a decimal comma is installed";
    auto model = ModelFromText(saved);
    const std::string written = StructureFileText(*model, true);
    // Restored before the comparison, so that the tests that follow run in the "C" locale again.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(written, saved) << withDecimalComma;
}
