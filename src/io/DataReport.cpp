// Builds the data report text from the model, section by section.
#include "io/DataReport.h"

#include <string_view>

#include "io/ReportTime.h"
#include "io/SectionName.h"
#include "io/TextFormat.h"
#include "model/UnitFactors.h"

namespace {

// Bill-of-materials labels in legend order, the order of SectionLength.
constexpr std::string_view SectionLabels[SectionCount] = {
    "1/8     Balsa D1      ", "1/8     Balsa D2      ", "1/8     Balsa D3      ", "3/16    Balsa D1      ",
    "3/16    Balsa D2      ", "3/16    Balsa D3      ", "1/4     Balsa D1      ", "1/4     Balsa D2      ",
    "1/4     Balsa D3      ", "3/32    Bass  D1      ", "3/32    Bass  D2      ", "1/8     Bass  D1      ",
    "1/8     Bass  D2      ",
};

// What every section of the report needs to know about units.
struct ReportUnits {
    bool english;
    float unitFactor;   // report units per 40 pixels: inches, or centimetres in SI
    float sizeFactor;   // DrawingSizeFactor
};

// Any EnglishUnits value other than 1 selects SI. There 40 pixels count as 2.5 cm rather than
// 2.54, the same scale as the 16 pixels per centimetre of the DXF export.
ReportUnits UnitsOf(const Settings &settings) {
    const bool english = settings.EnglishUnits == 1;
    return {english, english ? 1.0f : 2.5f, static_cast<float>(settings.DrawingSizeFactor)};
}

// The File Path line is written even when hasFileName is not 1, with nothing after the dash, so
// the heading has the same number of lines in both cases.
void AppendHeading(std::string &text, const std::string &currentFilePath, int16_t hasFileName,
                   const std::tm &localTime, float totalWeight) {
    AppendLine(text, "Gantrywork - Numerical Data");
    AppendBlankLine(text);
    AppendLine(text, "File Path  - " + (hasFileName == 1 ? currentFilePath : std::string()));
    AppendBlankLine(text);
    AppendLine(text, ReportTimeLine(localTime));
    AppendLine(text, ReportDateLine(localTime));
    AppendBlankLine(text);
    // The weight is converted from pounds and printed in grams in both unit systems, so it takes
    // no ReportUnits.
    AppendLine(text, "Structure Weight = " + FormatFixed(totalWeight * GramsPerPound, 5, 2) + " grams ");
    AppendBlankLine(text);
}

// Prints a line for each section, including those with a total of zero. The labels and
// SectionLength are matched by index alone, so a change to the order of one must be made in the
// other. The labels are padded to one width, which keeps the lengths in a column.
void AppendBillOfMaterials(std::string &text, const Model &model, const ReportUnits &units) {
    AppendLine(text, "         Bill of Materials     ");
    AppendLine(text, std::string(34, '*'));
    AppendLine(text, units.english ? "Size      Type        Length (in.)" : "Size      Type        Length (cm.)");
    AppendBlankLine(text);
    for (int s = 0; s < SectionCount; ++s) {
        // Only unitFactor is applied here. The drawing size factor, which JointLine and MemberLine
        // multiply in for themselves, is not.
        const float length = model.SectionLength[static_cast<size_t>(s)] * units.unitFactor;
        AppendLine(text, std::string(SectionLabels[s]) + FormatFixed(length, 6, 2));
    }
    AppendBlankLine(text);
    AppendBlankLine(text);
}

// Measured from the drawing's lower left corner (pixel 27, 410), Y upwards; then ",m " for
// every member at the joint, in member order.
std::string JointLine(const Model &model, int16_t j, const ReportUnits &units) {
    const Joint &joint = model.JointTable[j];
    // With a size factor of 1, a joint at pixel x = 67 gives (67 - 27) * 1 / 40 = 1.00 inch, or
    // 2.50 cm in SI. Pixel rows count downwards, so y is subtracted from 410: row 370 also gives
    // 1.00 inch.
    const float x = static_cast<float>(joint.x - 27) * units.unitFactor * units.sizeFactor / 40.0f;
    const float y = static_cast<float>(410 - joint.y) * units.unitFactor * units.sizeFactor / 40.0f;
    std::string line = RightAligned(FormatInteger(j, 3), 4) + RightAligned(FormatFixed(x, 5, 2), 11) +
                       RightAligned(FormatFixed(y, 5, 2), 11) + std::string(9, ' ');
    // The whole member table is searched again for each joint, as no list of members is kept per
    // joint here. A member is named once on the line even if both its ends match, and a joint
    // without members ends in the nine blanks.
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (member.startJoint == j || member.endJoint == j) line.append(",").append(std::to_string(m)).append(" ");
    }
    return line;
}

void AppendConnectionData(std::string &text, const Model &model, const ReportUnits &units) {
    AppendLine(text, "Connection Data");
    AppendLine(text, std::string(15, '*'));
    AppendBlankLine(text);
    AppendLine(text, "Joint        X      Y           Connected Members");
    AppendLine(text, units.english ? " no.       (in.)   (in.)           Member No.(s)"
                                   : " no.       (cm.)   (cm.)           Member No.(s)");
    AppendBlankLine(text);
    // Joints are numbered from 1, so the loop includes JointCount itself and entry 0 of the table
    // is not printed.
    for (int16_t j = 1; j <= model.JointCount; ++j) AppendLine(text, JointLine(model, j, units));
    AppendBlankLine(text);
    AppendBlankLine(text);
}

// Length in report units; the angle in degrees, or radians in SI.
std::string MemberLine(const Model &model, int16_t m, const ReportUnits &units) {
    const Member &member = model.MemberTable[m];
    // A member 100 pixels long at size factor 1 prints as 100 / 40 = 2.50 inches, or 6.25 cm in
    // SI. The factors are those JointLine uses, so lengths and coordinates agree.
    const float length = static_cast<float>(member.pixelLength) * units.sizeFactor * units.unitFactor / 40.0f;
    // The model holds the angle in radians. A vertical member's 1.5708 prints as 90.00 in English
    // units and as 1.57 in SI.
    const double angle =
        units.english ? static_cast<float>(member.angle) * 57.29578 : static_cast<float>(member.angle);
    std::string line = RightAligned(FormatInteger(m, 3), 4) + RightAligned(FormatInteger(member.startJoint, 3), 7) +
                       RightAligned(FormatInteger(member.endJoint, 3), 7) +
                       RightAligned(ReportedSectionName(member), 11) + RightAligned(FormatFixed(length, 5, 2), 10) +
                       RightAligned(FormatFixed(angle, 5, 2), 11);
    // The fixity column is added only when there is a label, so other lines end right after the
    // angle instead of with padding.
    const std::string fixity = FixityLabel(member.fixity);
    if (!fixity.empty()) line += RightAligned(fixity, 9);
    return line;
}

// The headings are written even when there are no members. No blank line follows the last member,
// which makes it the end of the report.
void AppendMemberData(std::string &text, const Model &model, const ReportUnits &units) {
    AppendLine(text, "Member Data");
    AppendLine(text, std::string(11, '*'));
    AppendBlankLine(text);
    AppendBlankLine(text);
    AppendLine(text, "Memb.   Start   End     Matl.     Length     Angle    Fixity ");
    AppendLine(text, units.english ? " no.     Jt.    Jt.     Type       (in.)     (deg.)    Type  "
                                   : " no.     Jt.    Jt.     Type       (cm.)     (rad.)    Type  ");
    AppendBlankLine(text);
    for (int16_t m = 1; m <= model.MemberCount; ++m) AppendLine(text, MemberLine(model, m, units));
}

}  // namespace

// The units are worked out once and handed to the three tables, so a single report cannot mix
// inches and centimetres. The time comes from the caller instead of being read from the clock
// here.
std::string BuildDataReport(const Model &model, const std::string &currentFilePath, int16_t hasFileName,
                            const std::tm &localTime) {
    const ReportUnits units = UnitsOf(model.settings);
    std::string text;
    AppendHeading(text, currentFilePath, hasFileName, localTime, model.TotalWeight);
    AppendBillOfMaterials(text, model, units);
    AppendConnectionData(text, model, units);
    AppendMemberData(text, model, units);
    return text;
}
