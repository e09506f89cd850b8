// Tiling, clipping and drawing of the full-size template pages.
#include "io/TemplatePages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "io/CutListText.h"
#include "io/PrintJob.h"
#include "io/SectionName.h"
#include "io/TextFormat.h"
#include "model/CutList.h"

namespace {

// Prints a structure at full size over a grid of sheets, followed by its cut list, as one print
// job. LayOutTemplate turns window pixels into page units of a hundredth of an inch and works out
// the grid; SheetView then maps a part of the structure onto one sheet. For each sheet the whole
// structure is drawn again through a SheetPainter, which clips it to that sheet's part and
// remembers where labels went. Structure points have y upwards, sheet positions y downwards, and
// page points the negative of the latter. PrintTemplateDocument runs the whole and aborts the job
// when a page fails.
constexpr int HeaderLinePitch = 14;
constexpr int HeaderLines = 6;
constexpr int MapWidth = 200;
constexpr int Gap = 16;
constexpr double CharacterWidth = 8.5;   // the fixed-pitch face's advance at 14 units, a little over
constexpr double Padding = 30;           // room round the structure for labels
constexpr double JointRadius = 6;
constexpr double ArrowLength = 70;
// A member's number goes on each sheet that shows an inch of it, or all of it.
constexpr double LabelledLength = 100;

// Page units from the data report's origin, y upwards.
struct Point2 {
    double x = 0, y = 0;
};

Point2 operator+(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
Point2 operator-(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
Point2 operator*(Point2 a, double k) { return {a.x * k, a.y * k}; }

// y grows upwards, so bottom is the smaller number. Points on an edge count as inside, so a joint
// on the edge of a sheet's part is still labelled there.
struct Box {
    double left, bottom, right, top;
    bool Contains(Point2 p) const { return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top; }
};

using Shape = std::vector<Point2>;

// Window y grows downwards and is turned over here. At 2.5 units per pixel, pixel (67, 370)
// becomes (100, 100), one inch right of and above the origin.
Point2 StructurePoint(const TemplateLayout &layout, int x, int y) {
    // 27 and 410: the drawing area's left and bottom edges in window pixels.
    return {(x - 27) * layout.unitsPerPixel, (410 - y) * layout.unitsPerPixel};
}

double InchesPerPixel(const Settings &settings) {
    // 40 pixels are an inch, or 2.5 cm in SI, at size factor 1.
    const double factor = settings.DrawingSizeFactor;
    // At factor 1 this is 0.025 inch per pixel in English units and about 0.0246 in SI, where 40
    // pixels make 2.5 cm, or 0.984 inch.
    return settings.EnglishUnits == 1 ? factor / 40.0 : factor * 2.5 / (40.0 * 2.54);
}

// A polygon of twelve corners, 30 degrees apart, so that it can be clipped and drawn like any
// other shape.
Shape Circle(Point2 centre, double radius) {
    Shape points;
    for (int i = 0; i < 12; ++i) {
        const double a = i * 3.14159265358979 / 6;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return points;
}

// Sutherland-Hodgman against one edge of the box at a time; open shapes (lines) stay open.
Shape ClipToBox(const Shape &shape, const Box &box, bool closed) {
    Shape points = shape;
    const auto clipEdge = [&](auto inside, auto cross) {
        // Without this return n - 1 would wrap around for an open shape that an earlier edge has
        // clipped away.
        if (points.empty()) return;
        Shape out;
        const size_t n = points.size();
        const size_t edges = closed ? n : n - 1;
        // The loop adds only the end point of each edge. The first point of an open shape ends no
        // edge, so it is added here.
        if (!closed && inside(points[0])) out.push_back(points[0]);
        for (size_t i = 0; i < edges; ++i) {
            // The remainder joins the last point to the first in a closed shape; an open one stops
            // an edge earlier and does not reach it.
            const Point2 a = points[i], b = points[(i + 1) % n];
            const bool inA = inside(a), inB = inside(b);
            // The crossing goes in before b to keep the points in drawing order. An edge that
            // enters the box gives the crossing and b, one that leaves gives the crossing alone.
            if (inA != inB) out.push_back(cross(a, b));
            if (inB) out.push_back(b);
        }
        points = out;
    };
    // Called only for points on opposite sides of the edge, so b.x - a.x is not 0. From (0, 0) to
    // (10, 20) the crossing with x = 5 is (5, 10).
    const auto atX = [](Point2 a, Point2 b, double x) { return Point2{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
    const auto atY = [](Point2 a, Point2 b, double y) { return Point2{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
    // Each call works on what the one before has left in points, so after four calls the shape
    // lies within all four edges.
    clipEdge([&](Point2 p) { return p.x >= box.left; }, [&](Point2 a, Point2 b) { return atX(a, b, box.left); });
    clipEdge([&](Point2 p) { return p.x <= box.right; }, [&](Point2 a, Point2 b) { return atX(a, b, box.right); });
    clipEdge([&](Point2 p) { return p.y >= box.bottom; }, [&](Point2 a, Point2 b) { return atY(a, b, box.bottom); });
    clipEdge([&](Point2 p) { return p.y <= box.top; }, [&](Point2 a, Point2 b) { return atY(a, b, box.top); });
    return points;
}

// One sheet's part of the structure and where it lies on the sheet.
struct SheetView {
    // Held by reference: the layout must outlive the view.
    const TemplateLayout &layout;
    int row, column;
    // The sheet's part in structure units. Columns go right from layout.left and rows go down from
    // layout.top, so a higher row has a smaller y.
    Box Region() const {
        const double left = layout.left + column * layout.StepX(), top = layout.top - row * layout.StepY();
        return {left, top - layout.drawing.Height(), left + layout.drawing.Width(), top};
    }
    // The top left corner of the region lands on the top left corner of the drawing area. The
    // scale is 1 to 1; only the rounding to whole units changes a distance.
    PagePoint Page(Point2 p) const {
        const Box region = Region();
        return {static_cast<int>(std::lround(layout.drawing.left + (p.x - region.left))),
                -static_cast<int>(std::lround(layout.drawing.top + (region.top - p.y)))};
    }
};

// Draws structure points on one sheet. It keeps a reference to the view, which must outlive it,
// and its list of placed labels belongs to that sheet, so a new sheet needs a new painter.
class SheetPainter {
public:
    SheetPainter(PrintSurface &surface, const SheetView &view) : surface_(surface), view_(view), region_(view.Region()) {}

    void Polygon(const Shape &shape) { Draw(ClipToBox(shape, region_, true)); }
    void Line(Point2 a, Point2 b) { Draw(ClipToBox({a, b}, region_, false)); }
    // The text with its box's centre at the first of the points where it overlaps no text
    // placed before (else at the first), moved inside the sheet's part when it would cross its
    // edge; a text that may not move is left out there.
    void Label(const std::vector<Point2> &centres, const std::string &text, bool mayMove = true) {
        const double width = CharacterWidth * static_cast<double>(text.size()), height = HeaderLinePitch;
        // A text wider than the region less 2 units on either side is left out. std::clamp would
        // otherwise get a lower limit above its upper one.
        if (width + 4 > region_.right - region_.left || centres.empty()) return;
        std::optional<Box> chosen;
        for (const Point2 &centre : centres) {
            // x and y are the text's left and top edges, held 2 units inside the region.
            const double x = std::clamp(centre.x - width / 2, region_.left + 2, region_.right - 2 - width);
            const double y = std::clamp(centre.y + height / 2, region_.bottom + 2 + height, region_.top - 2);
            // The clamp has moved the text if an edge differs from the wanted place; the small
            // tolerance absorbs rounding.
            if (!mayMove && (std::fabs(x - (centre.x - width / 2)) > 1e-6 || std::fabs(y - (centre.y + height / 2)) > 1e-6))
                continue;
            const Box box{x, y - height, x + width, y};
            const bool free = std::none_of(placed_.begin(), placed_.end(), [&](const Box &other) {
                // Strict comparisons, so boxes that merely touch do not overlap.
                return box.left < other.right && other.left < box.right && box.bottom < other.top && other.bottom < box.top;
            });
            // The first usable centre is kept as the fallback. A later one replaces it only if it
            // is free, and that ends the search.
            if (!chosen || free) chosen = box;
            if (free) break;
        }
        if (!chosen) return;
        // Recorded even when the text overlaps another, so that later labels keep clear of it as
        // well.
        placed_.push_back(*chosen);
        surface_.Text(view_.Page({chosen->left, chosen->top}), text, PrintFont::Upright);
    }
    const Box &Region() const { return region_; }

private:
    void Draw(const Shape &clipped) {
        // Clipping can leave nothing, or a single point where a shape touches the region. Two
        // points make a line.
        if (clipped.size() < 2) return;
        std::vector<PagePoint> points;
        for (const Point2 &p : clipped) points.push_back(view_.Page(p));
        surface_.Polygon(points);
    }
    PrintSurface &surface_;
    const SheetView &view_;
    Box region_;
    std::vector<Box> placed_;
};

Point2 JointPoint(const TemplateLayout &layout, const Model &model, int16_t j) {
    const Joint &joint = model.JointTable[j];
    return StructurePoint(layout, joint.x, joint.y);
}

// Offsets are page units from the joint, with negative dy below it. An unlisted support draws
// nothing. A larger symbol also needs more room in StructureExtent, which allows 40 units below
// the joint and 40 to the left of a vertical roller.
void DrawSupport(SheetPainter &painter, Point2 j, int16_t support) {
    const auto at = [&](double dx, double dy) { return Point2{j.x + dx, j.y + dy}; };
    switch (support) {
    case SupportHinge:
        painter.Polygon({j, at(-18, -30), at(18, -30)});
        painter.Line(at(-26, -30), at(26, -30));
        for (int k = -2; k <= 2; ++k) painter.Line(at(k * 10, -30), at(k * 10 - 6, -38));
        break;
    case SupportHorizontalRoller:
        painter.Polygon({j, at(-18, -24), at(18, -24)});
        // Centred 29 below the joint with radius 5, the rollers touch the triangle's base at 24
        // and the ground line at 34.
        painter.Polygon(Circle(at(-9, -29), 5));
        painter.Polygon(Circle(at(9, -29), 5));
        painter.Line(at(-26, -34), at(26, -34));
        break;
    case SupportVerticalRoller:
        // The horizontal roller's symbol turned on its side, reaching to the left of the joint.
        painter.Polygon({j, at(-24, 18), at(-24, -18)});
        painter.Polygon(Circle(at(-29, 9), 5));
        painter.Polygon(Circle(at(-29, -9), 5));
        painter.Line(at(-34, 26), at(-34, -26));
        break;
    case SupportFixed:
        painter.Polygon({at(-25, -JointRadius), at(25, -JointRadius), at(25, -22), at(-25, -22)});
        for (int k = -2; k <= 2; ++k) painter.Line(at(k * 10 - 4, -22), at(k * 10 + 4, -JointRadius));
        break;
    default: break;
    }
}

std::string LoadText(float force, const Settings &settings) {
    // The sign is dropped because the arrow shows the direction. 12.50 becomes "12.5" and 100.00
    // becomes "100": the decimal point stops the loop before it reaches the zeros of the whole
    // number.
    std::string text = FormatFixed(std::fabs(force), 2);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text + (settings.EnglishUnits == 1 ? " lb" : " N");
}

// direction is a unit vector along an axis, pointing the way the force acts. The arrow ends 8
// units short of the joint's centre, just outside its circle, and starts 70 units away.
void DrawLoad(SheetPainter &painter, Point2 j, Point2 direction, float force, const Settings &settings) {
    const Point2 tip = j - direction * (JointRadius + 2), tail = j - direction * ArrowLength;
    // direction turned by a quarter, which gives the arrowhead its two sides: 14 units long and 12
    // wide.
    const Point2 across{-direction.y, direction.x};
    painter.Line(tail, tip);
    painter.Polygon({tip, tip - direction * 14 + across * 6, tip - direction * 14 - across * 6});
    // Beside the tail, clear of a member the arrow may run along.
    const std::string text = LoadText(force, settings);
    const double width = CharacterWidth * static_cast<double>(text.size());
    // For a vertical arrow the text ends 6 units left of the tail; for a horizontal one it is
    // centred 14 units above it.
    const Point2 at = direction.x == 0 ? Point2{tail.x - width / 2 - 6, tail.y - direction.y * 4}
                                       : Point2{tail.x - direction.x * 4, tail.y + 14};
    // The text may not move, so it appears only on sheets where it fits whole at its place beside
    // the arrow.
    painter.Label({at}, text, false);
}

// The member's half drawn width in page units, from its outline's two start corners.
double HalfWidth(const TemplateLayout &layout, const Member &member) {
    const Point2 a = StructurePoint(layout, member.outline[0].x, member.outline[0].y);
    const Point2 b = StructurePoint(layout, member.outline[1].x, member.outline[1].y);
    return std::hypot(a.x - b.x, a.y - b.y) / 2;
}

double MemberLength(const TemplateLayout &layout, const Model &model, const Member &member) {
    const Point2 d = JointPoint(layout, model, member.endJoint) - JointPoint(layout, model, member.startJoint);
    return std::hypot(d.x, d.y);
}

// The widest member at the joint: its label keeps clear of their outlines.
double JointHalfWidth(const TemplateLayout &layout, const Model &model, int16_t joint) {
    // Starts from the joint's circle, so a label clears that even where no member is wider or none
    // meets the joint.
    double widest = JointRadius;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (member.startJoint == joint || member.endJoint == joint) widest = std::max(widest, HalfWidth(layout, member));
    }
    return widest;
}

// Goes through the whole structure for every sheet and leaves it to the painter to drop what lies
// outside. The order matters for labels: load texts take their places first, then member numbers,
// then joint numbers, and each looks for room among those before it.
void DrawStructurePart(SheetPainter &painter, const TemplateLayout &layout, const Model &model) {
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        Shape outline;
        for (const PixelPoint &corner : member.outline) outline.push_back(StructurePoint(layout, corner.x, corner.y));
        painter.Polygon(outline);
        painter.Line(JointPoint(layout, model, member.startJoint), JointPoint(layout, model, member.endJoint));
    }
    for (int16_t j = 1; j <= model.JointCount; ++j) DrawSupport(painter, JointPoint(layout, model, j), model.JointTable[j].support);
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Point2 p = JointPoint(layout, model, j);
        painter.Polygon(Circle(p, JointRadius));
        // The cross reaches 4 units beyond the circle and marks the joint's exact centre.
        painter.Line({p.x - 10, p.y}, {p.x + 10, p.y});
        painter.Line({p.x, p.y - 10}, {p.x, p.y + 10});
        const JointLoad &load = model.LoadTable[j];
        // A positive fy points up and a positive fx to the right; a zero force gets no arrow.
        if (load.fy != 0) DrawLoad(painter, p, {0, load.fy > 0 ? 1.0 : -1.0}, load.fy, model.settings);
        if (load.fx != 0) DrawLoad(painter, p, {load.fx > 0 ? 1.0 : -1.0, 0}, load.fx, model.settings);
    }
    // Numbers last, over the drawing: each member's on the part of it this sheet shows.
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        // The centre line cut to this sheet, which gives the part that the number is placed
        // beside.
        const Shape seen = ClipToBox({JointPoint(layout, model, member.startJoint), JointPoint(layout, model, member.endJoint)},
                                     painter.Region(), false);
        if (seen.size() < 2) continue;
        const Point2 along = seen[1] - seen[0];
        const double length = std::hypot(along.x, along.y);
        // A member 40 units long must be seen whole, one of 300 needs 100 units on the sheet. A
        // long member can thus be numbered on several sheets.
        if (length + 1e-6 < std::min(MemberLength(layout, model, member), LabelledLength)) continue;
        // A part without length has no direction to turn, and dividing by it would fail, so
        // straight up is taken.
        Point2 normal = length > 0 ? Point2{-along.y / length, along.x / length} : Point2{0, 1};
        // Turned to point up, or right for a vertical member, so the first place tried does not
        // depend on which joint is the start.
        if (normal.y < 0 || (normal.y == 0 && normal.x < 0)) normal = normal * -1;
        const std::string text = std::to_string(m) + " " + ReportedSectionName(member);
        const double width = CharacterWidth * static_cast<double>(text.size());
        // Beside the middle of the part shown, either side, then a quarter of the way from either end.
        const double clear = HalfWidth(layout, member) + 5;
        std::vector<Point2> centres;
        for (double t : {0.5, 0.25, 0.75}) {
            for (double side : {1.0, -1.0}) {
                const Point2 n = normal * side;
                const Point2 near = seen[0] + along * t + n * clear;
                // Moves the centre out by half the text's size in the direction of the normal: 7
                // units up for a level member, half the text's width for an upright one. The text
                // then stays clear of the outline.
                centres.push_back({near.x + n.x * width / 2, near.y + n.y * HeaderLinePitch / 2});
            }
        }
        painter.Label(centres, text);
    }
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Point2 p = JointPoint(layout, model, j);
        if (!painter.Region().Contains(p)) continue;
        const std::string text = std::string("J").append(std::to_string(j));
        const double clear = JointHalfWidth(layout, model, j) + 3;
        // For "J12" at a joint where nothing is wider than the circle, clear is 9, so dx is 9 +
        // 12.75 = 21.75 and dy is 16.
        const double dx = clear + CharacterWidth * static_cast<double>(text.size()) / 2, dy = clear + 7;
        // The four diagonal places, upper right first, since members often leave a joint level or
        // upright.
        painter.Label({{p.x + dx, p.y + dy}, {p.x - dx, p.y + dy}, {p.x + dx, p.y - dy}, {p.x - dx, p.y - dy}}, text);
    }
}

// Sheet coordinates (y downwards) on the page.
PagePoint OnSheet(double x, double y) { return {static_cast<int>(std::lround(x)), -static_cast<int>(std::lround(y))}; }

// Takes sheet positions with y downwards, so top is the smaller number, unlike in Box.
void SheetRectangle(PrintSurface &surface, double left, double top, double right, double bottom) {
    surface.Polygon({OnSheet(left, top), OnSheet(right, top), OnSheet(right, bottom), OnSheet(left, bottom)});
}

void SheetLine(PrintSurface &surface, double x1, double y1, double x2, double y2) {
    surface.Polygon({OnSheet(x1, y1), OnSheet(x2, y2)});
}

// Frame and overlap bands; with `marks` the alignment marks and the neighbours' names, drawn
// over the members so that no member's outline hides them.
void DrawBands(PrintSurface &surface, const SheetView &view, bool marks) {
    // Called twice for a sheet: without marks before the structure is drawn, with marks after it.
    // The two lambdas for lines and crosses each stay silent in the other's pass.
    const TemplateLayout &layout = view.layout;
    const Rect &d = layout.drawing;
    const int o = TemplateOverlap;
    if (!marks) SheetRectangle(surface, d.left, d.top, d.right, d.bottom);
    const auto bandLine = [&](double x1, double y1, double x2, double y2) {
        if (!marks) SheetLine(surface, x1, y1, x2, y2);
    };
    const auto cross = [&](double x, double y) {
        if (!marks) return;
        SheetLine(surface, x - 15, y, x + 15, y);
        SheetLine(surface, x, y - 15, x, y + 15);
    };
    const auto name = [&](PagePoint at, int row, int column, PrintFont font) {
        if (marks) surface.Text(at, TemplateSheetName(row, column), font);
    };
    const double midX = (d.left + d.right) / 2.0, midY = (d.top + d.bottom) / 2.0;
    const double quarterX = d.Width() / 4.0, quarterY = d.Height() / 4.0;
    // Each side has a band only if there is a sheet beyond it, so the outer edges of the grid
    // carry no marks.
    if (view.column > 0) {
        bandLine(d.left + o, d.top, d.left + o, d.bottom);
        // The cross stands in the middle of the band, o / 2 from the edge. The neighbour sets its
        // own as far in from the opposite edge and at the same height, so that the two can be laid
        // on each other.
        cross(d.left + o / 2.0, d.top + quarterY);
        cross(d.left + o / 2.0, d.bottom - quarterY);
        name(OnSheet(d.left + 18, midY + 20), view.row, view.column - 1, PrintFont::Turned);
    }
    if (view.column < layout.columns - 1) {
        bandLine(d.right - o, d.top, d.right - o, d.bottom);
        cross(d.right - o / 2.0, d.top + quarterY);
        cross(d.right - o / 2.0, d.bottom - quarterY);
        name(OnSheet(d.right - 32, midY + 20), view.row, view.column + 1, PrintFont::Turned);
    }
    // Row 0 is the top one, so row - 1 is the sheet above.
    if (view.row > 0) {
        bandLine(d.left, d.top + o, d.right, d.top + o);
        cross(d.left + quarterX, d.top + o / 2.0);
        cross(d.right - quarterX, d.top + o / 2.0);
        name(OnSheet(midX - 10, d.top + 18), view.row - 1, view.column, PrintFont::Upright);
    }
    if (view.row < layout.rows - 1) {
        bandLine(d.left, d.bottom - o, d.right, d.bottom - o);
        cross(d.left + quarterX, d.bottom - o / 2.0);
        cross(d.right - quarterX, d.bottom - o / 2.0);
        name(OnSheet(midX - 10, d.bottom - 32), view.row + 1, view.column, PrintFont::Upright);
    }
}

// The whole structure small, every sheet's part outlined and this one's drawn thick.
void DrawMap(PrintSurface &surface, const SheetView &view, const Model &model, double mapLeft, double mapTop, double mapHeight) {
    const TemplateLayout &layout = view.layout;
    // The grid's full size is one step for each sheet plus one overlap at the end.
    const double totalWidth = layout.columns * layout.StepX() + TemplateOverlap;
    const double totalHeight = layout.rows * layout.StepY() + TemplateOverlap;
    // The smaller of the two scales, so that the grid fits both ways; the next line centres it in
    // the room left over.
    const double k = std::min(MapWidth / totalWidth, mapHeight / totalHeight);
    const double x0 = mapLeft + (MapWidth - totalWidth * k) / 2, y0 = mapTop + (mapHeight - totalHeight * k) / 2;
    // Turns y over as well: the result is a sheet position with y downwards.
    const auto mapped = [&](Point2 p) { return Point2{x0 + (p.x - layout.left) * k, y0 + (layout.top - p.y) * k}; };
    const auto tileRect = [&](int r, int c, double inset) {
        const Box region = SheetView{layout, r, c}.Region();
        const Point2 a = mapped({region.left, region.top}), b = mapped({region.right, region.bottom});
        SheetRectangle(surface, a.x + inset, a.y + inset, b.x - inset, b.y - inset);
    };
    for (int r = 0; r < layout.rows; ++r)
        for (int c = 0; c < layout.columns; ++c) tileRect(r, c, 0);
    // Three rectangles, each a unit further in, look like one thick outline.
    for (double inset : {0.0, 1.0, 2.0}) tileRect(view.row, view.column, inset);
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        const Point2 a = mapped(JointPoint(layout, model, member.startJoint));
        const Point2 b = mapped(JointPoint(layout, model, member.endJoint));
        SheetLine(surface, a.x, a.y, b.x, b.y);
    }
}

std::string Span(double from, double to, double unitsPerReportUnit) {
    return FormatFixed(from / unitsPerReportUnit, 2) + " to " + FormatFixed(to / unitsPerReportUnit, 2);
}

void DrawHeader(PrintSurface &surface, const SheetView &view, const Model &model, const std::string &filePath) {
    const TemplateLayout &layout = view.layout;
    const Rect &c = layout.content;
    const bool english = model.settings.EnglishUnits == 1;
    const int square = layout.checkSquare;
    const double squareLeft = c.right - square;
    // The square stands in the top right corner with the map to its left, and the text gets what
    // remains. Its side of 100 units, or 79 for 2 cm, lets the user measure whether the print was
    // scaled.
    SheetRectangle(surface, squareLeft, c.top, c.right, c.top + square);
    surface.Text(OnSheet(squareLeft + square / 2.0 - 17, c.top + square / 2.0 - 7), english ? "1 in" : "2 cm", PrintFont::Upright);
    const double mapLeft = squareLeft - Gap - MapWidth;
    DrawMap(surface, view, model, mapLeft, c.top, square);

    // Report units: inches, or centimetres in SI.
    const double perUnit = english ? 100.0 : 100.0 / 2.54;
    const std::string unit = english ? " in" : " cm";
    const Box region = view.Region();
    // How many characters fit left of the map. The lower limit of 10 keeps a narrow sheet from
    // giving a negative number, which size_t cannot hold.
    const size_t room = static_cast<size_t>(std::max(10.0, (mapLeft - Gap - c.left) / CharacterWidth));
    std::string path = "File Path  - " + filePath;
    // The end of the path is kept because it holds the file name. "File Path  - ..." takes 16
    // characters, so with room for 60 the last 44 of the path are shown.
    if (path.size() > room) path = "File Path  - ..." + filePath.substr(filePath.size() - std::min(filePath.size(), room - 16));
    // HeaderLines also sets the header's height in LayOutTemplate, so a new line here needs a
    // larger constant there.
    const std::string lines[HeaderLines] = {
        "Gantrywork - Full-Size Template",
        "Sheet " + TemplateSheetName(view.row, view.column) + " - row " + TemplateSheetName(view.row, -1) + " of " +
            std::to_string(layout.rows) + ", column " + std::to_string(view.column + 1) + " of " + std::to_string(layout.columns),
        std::string("Full size: the square must measure ") + (english ? "1 in." : "2 cm."),
        "Overlap " + FormatFixed(TemplateOverlap / perUnit, 2) + unit + ": lay + on the next sheet's +.",
        "x " + Span(region.left, region.right, perUnit) + ", y " + Span(region.bottom, region.top, perUnit) + unit,
        path,
    };
    // Cut to room so that no line runs into the map.
    for (int i = 0; i < HeaderLines; ++i)
        surface.Text(OnSheet(c.left, c.top + HeaderLinePitch * i), lines[i].substr(0, room), PrintFont::Upright);
}

// Used for template sheets and cut list pages alike. On false no page is open and the caller must
// end the job.
bool StartTemplatePage(PrintSurface &surface, const PrintableSheet &sheet) {
    if (!surface.StartPage()) return false;
    // Page point (0, 0) is the sheet's top left corner.
    surface.SetWindowOrigin(sheet.printable.left, -sheet.printable.top);
    return true;
}

// What the structure covers, with its symbols and room for its labels.
Box StructureExtent(const TemplateLayout &layout, const Model &model) {
    Box box{0, 0, 0, 0};
    bool first = true;
    const auto include = [&](Point2 p, double room) {
        // The first point replaces the zero box, so the origin does not count as part of the
        // structure. A model without joints or members keeps a box of size 0.
        if (first) box = {p.x, p.y, p.x, p.y};
        first = false;
        box = {std::min(box.left, p.x - room), std::min(box.bottom, p.y - room), std::max(box.right, p.x + room),
               std::max(box.top, p.y + room)};
    };
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        const Point2 p = JointPoint(layout, model, j);
        include(p, Padding);
        if (model.JointTable[j].support != SupportNone) include({p.x, p.y - 40}, Padding);
        if (model.JointTable[j].support == SupportVerticalRoller) include({p.x - 40, p.y}, Padding);
        const JointLoad &load = model.LoadTable[j];
        // The arrow's tail lies on the side the force comes from, so room is added there: a force
        // upwards needs 70 + 24 units below the joint, plus the padding. A level arrow gets 60
        // instead of 24 because its text is centred on the tail.
        if (load.fy != 0) include({p.x, p.y - (load.fy > 0 ? 1 : -1) * (ArrowLength + 24)}, Padding);
        if (load.fx != 0) include({p.x - (load.fx > 0 ? 1 : -1) * (ArrowLength + 60), p.y}, Padding);
    }
    // Included apart from the joints, since the corners of a member's outline lie to the side of
    // its centre line.
    for (int16_t m = 1; m <= model.MemberCount; ++m)
        for (const PixelPoint &corner : model.MemberTable[m].outline) include(StructurePoint(layout, corner.x, corner.y), Padding);
    return box;
}

}  // namespace

// Counts rows in letters without a zero: row 0 is A, 25 is Z, 26 is AA and 27 is AB. Columns are
// numbered from 1, so row 0 and column 2 give "A3"; a negative column gives the letters alone.
std::string TemplateSheetName(int row, int column) {
    std::string letters;
    for (int r = row + 1; r > 0; r = (r - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (r - 1) % 26));
    return column < 0 ? letters : letters + std::to_string(column + 1);
}

TemplateLayout LayOutTemplate(const Model &model, const PrintableSheet &sheet) {
    TemplateLayout layout;
    // Set before StructureExtent is called, which needs it to place the joints.
    layout.unitsPerPixel = 100 * InchesPerPixel(model.settings);
    layout.checkSquare = model.settings.EnglishUnits == 1 ? 100 : static_cast<int>(std::lround(200 / 2.54));
    const Rect &p = sheet.printable;
    // The content keeps within both the printable area and the margin, whichever is narrower on
    // each side.
    layout.content = {std::max(p.left, TemplateMargin), std::max(p.top, TemplateMargin),
                      std::min(p.right, sheet.width - TemplateMargin), std::min(p.bottom, sheet.height - TemplateMargin)};
    // In English units the square is taller than the six lines, giving 100 + 16 = 116; in SI the
    // lines are, giving 84 + 16 = 100.
    const int headerHeight = std::max(HeaderLines * HeaderLinePitch, layout.checkSquare) + Gap;
    layout.drawing = {layout.content.left, layout.content.top + headerHeight, layout.content.right, layout.content.bottom};

    const Box extent = StructureExtent(layout, model);
    const double width = extent.right - extent.left, height = extent.top - extent.bottom;
    const auto count = [](double length, int step) {
        // n sheets cover n steps and one overlap. With a step of 700, a length of 1400 plus the
        // overlap gives exactly 2; the small amount taken off keeps rounding from adding a third
        // sheet. A short length still takes one.
        return std::max(1, static_cast<int>(std::ceil((length - TemplateOverlap) / step - 1e-9)));
    };
    // A sheet too small for its overlap bands holds one sheet's worth and no more.
    if (layout.StepX() <= 0 || layout.StepY() <= 0) return layout;
    layout.columns = static_cast<int>(std::min<double>(count(width, layout.StepX()), 1e6));
    layout.rows = static_cast<int>(std::min<double>(count(height, layout.StepY()), 1e6));
    // What the grid covers beyond the structure is split evenly between left and right; the next
    // line does the same for top and bottom.
    layout.left = extent.left - (layout.columns * layout.StepX() + TemplateOverlap - width) / 2;
    layout.top = extent.top + (layout.rows * layout.StepY() + TemplateOverlap - height) / 2;
    return layout;
}

// Lays the template out again, so pass the model and sheet that were refused to get the number of
// sheets that caused it.
std::string TemplateTooLargeMessage(const Model &model, const PrintableSheet &sheet) {
    const TemplateLayout layout = LayOutTemplate(model, sheet);
    return "The template needs " + std::to_string(static_cast<long>(layout.rows) * layout.columns) + " sheets; at most " +
           std::to_string(TemplateMaxSheets) + " are printed.";
}

// Returns 0 when the document was printed, 1 when the print surface failed and 2 when too many
// sheets are needed. The count is tested before StartDoc, so a refusal with 2 opens no print job.
int16_t PrintTemplateDocument(PrintSurface &surface, const Model &model, const std::string &filePath) {
    const PrintableSheet sheet = surface.Sheet();
    const TemplateLayout layout = LayOutTemplate(model, sheet);
    if (static_cast<long>(layout.rows) * layout.columns > TemplateMaxSheets) return 2;
    if (!surface.StartDoc("Gantrywork Template")) return 1;
    // For failures after StartDoc has succeeded: the open job must be aborted before returning.
    const auto fail = [&] {
        surface.AbortDoc();
        return int16_t{1};
    };
    for (int r = 0; r < layout.rows; ++r) {
        for (int c = 0; c < layout.columns; ++c) {
            if (!StartTemplatePage(surface, sheet)) return fail();
            const SheetView view{layout, r, c};
            // Frame and bands go under the structure, marks and neighbours' names over it.
            DrawBands(surface, view, false);
            // A new painter for each sheet starts with an empty list of placed labels.
            SheetPainter painter(surface, view);
            DrawStructurePart(painter, layout, model);
            DrawBands(surface, view, true);
            DrawHeader(surface, view, model, filePath);
            if (!surface.EndPage()) return fail();
        }
    }
    // The cut list follows in the same print job, worked out with the default stock length and
    // kerf for the model's unit.
    const CutUnit unit = CutUnitOf(model.settings);
    const CutList cuts = ComputeCutList(model, DefaultStockLength(unit), DefaultKerf(unit));
    const std::vector<std::string> lines = ReportPrintLines(CutListText(model, cuts, filePath));
    // At least 1, because it is the step of the loop below, which would not advance by 0. A
    // content height of 1000 gives 71 lines.
    const int perPage = std::max(1, layout.content.Height() / HeaderLinePitch);
    for (size_t i = 0; i < lines.size(); i += static_cast<size_t>(perPage)) {
        if (!StartTemplatePage(surface, sheet)) return fail();
        // The last page stops at the end of the list; k - i is the line's place on its own page.
        for (size_t k = i; k < std::min(lines.size(), i + static_cast<size_t>(perPage)); ++k)
            surface.Text(OnSheet(layout.content.left, layout.content.top + HeaderLinePitch * static_cast<double>(k - i)), lines[k],
                         PrintFont::Upright);
        if (!surface.EndPage()) return fail();
    }
    return surface.EndDoc() ? 0 : 1;
}
