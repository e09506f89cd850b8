// Writes the fixed DXF head, four LINE entities per member and the end of the file.
#include "io/DxfExport.h"

#include <cmath>

#include "io/AtomicFile.h"
#include "io/TextFormat.h"
#include "model/DrawingSizes.h"

namespace {

// DXF is read as pairs of lines, a group code and then its value, so entries must be added or
// removed two at a time. The last pair leaves the ENTITIES section open for the members' lines,
// and DxfText closes it.
constexpr const char *Head[] = {
    "0", "SECTION", "2", "HEADER",
    "9", "$LTSCALE", "40", "0.5",
    "9", "$LIMMIN", "10", "0", "20", "0",
    "9", "$LIMMAX", "10", "12", "20", "9",
    "9", "$EXTMIN", "10", "0", "20", "0",
    "9", "$EXTMAX", "10", "36", "20", "24",
    "0", "ENDSEC",
    "0", "SECTION", "2", "TABLES", "0", "ENDSEC",
    "0", "SECTION", "2", "BLOCKS", "0", "ENDSEC",
    "0", "SECTION", "2", "ENTITIES",
};

struct Corner {
    double x, y;   // window pixels
};

// An unknown size code falls back to a height of 24, so the export still goes ahead.
double DrawingHeight(int16_t drawingSizeCode) {
    const DrawingSize *size = FindDrawingSize(drawingSizeCode);
    return size != nullptr ? size->height : 24;
}

// Writes one LINE on layer MODEL: codes 10, 20 and 30 carry the start point, 11, 21 and 31 the end
// point, with z at zero.
void AppendLineEntity(std::string &text, const Corner &from, const Corner &to, double scale, double height) {
    // Each coordinate is worked out in double and rounded once to a float, so that
    // 10 - 356 / 40 prints 1.100000.
    auto x = [&](const Corner &p) { return FormatFixed(static_cast<float>((p.x - 27) * scale), 6); };
    // Pixel rows grow downwards and DXF y grows upwards, so y is flipped: row 10 lands at the full
    // height and rows further down get smaller values.
    auto y = [&](const Corner &p) { return FormatFixed(static_cast<float>(height - (p.y - 10) * scale), 6); };
    const std::string zero = FormatFixed(0.0f, 6);
    for (const std::string &item : {std::string("0"), std::string("LINE"), std::string("8"), std::string("MODEL"),
                                    std::string("10"), x(from), std::string("20"), y(from), std::string("30"), zero,
                                    std::string("11"), x(to), std::string("21"), y(to), std::string("31"), zero}) {
        AppendLine(text, item);
    }
}

}  // namespace

std::string DxfText(const Model &model) {
    const Settings &settings = model.settings;
    const double factor = settings.DrawingSizeFactor;
    // Drawing units per pixel: inches at 40 pixels, centimetres at 16 pixels per unit.
    const double scale = settings.EnglishUnits == 1 ? factor / 40.0 : factor / 16.0;
    const double height = DrawingHeight(settings.DrawingSizeCode);

    std::string text;
    for (const char *item : Head) AppendLine(text, item);
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        const Joint &start = model.JointTable[member.startJoint];
        const Joint &end = model.JointTable[member.endJoint];
        const double xs = start.x, ys = start.y, xe = end.x, ye = end.y;
        // Dividing by the factor cancels the one inside scale, so the drawn width does not change
        // with the drawing size. A drawWidth of 8 at factor 2 gives h = 2, an outline 4 pixels
        // wide, and 4 * 2 / 40 = 0.2 inch, the same as 8 / 40 at factor 1.
        const double h = static_cast<double>(member.drawWidth) / factor / 2;
        const double e = static_cast<double>(member.drawExtension) / factor;
        Corner p[4];
        // Vertical and horizontal members are built without sine and cosine, which keeps their
        // edges exactly straight. The extension lengthens the outline when the start joint is the
        // lower one here, or the left one in the next case.
        if (start.x == end.x) {
            p[0] = {xs - h, ys + e}; p[1] = {xs + h, ys + e}; p[2] = {xe + h, ye - e}; p[3] = {xe - h, ye - e};
        } else if (start.y == end.y) {
            p[0] = {xs - e, ys - h}; p[1] = {xs - e, ys + h}; p[2] = {xe + e, ye + h}; p[3] = {xe + e, ye - h};
        } else {
            // The direction along the member is (C, -S) because pixel y points down. Each corner
            // moves e along it, outwards past the joint, and h across it. An angle of 0 gives p[0]
            // = (xs - e, ys - h), the horizontal case above.
            const double S = std::sin(member.angle), C = std::cos(member.angle);
            p[0] = {xs - h * S - e * C, ys - h * C + e * S};
            p[1] = {xs + h * S - e * C, ys + h * C + e * S};
            p[2] = {xe + h * S + e * C, ye + h * C - e * S};
            p[3] = {xe - h * S + e * C, ye - h * C - e * S};
        }
        // The remainder makes the fourth line run from p[3] back to p[0], which closes the
        // outline.
        for (int i = 0; i < 4; ++i) AppendLineEntity(text, p[i], p[(i + 1) % 4], scale, height);
    }
    // Closes the ENTITIES section opened by the last pair of Head, then ends the file.
    for (const char *item : {"0", "ENDSEC", "0", "EOF"}) AppendLine(text, item);
    return text;
}

int16_t WriteDxfFile(const Model &model, const std::string &path, std::string *error, FileCalls &calls) {
    return WriteFileAtomically(path, DxfText(model), error, calls);
}
