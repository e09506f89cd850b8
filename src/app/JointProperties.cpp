// The joint properties dialog: its texts, the drawing units, and OK's checks and edits.
#include "app/JointProperties.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "app/App.h"
#include "app/AppEditorHost.h"
#include "app/HitTests.h"
#include "app/MouseEdits.h"
#include "app/Redraw.h"
#include "app/UndoHistory.h"
#include "io/NumberText.h"
#include "model/Editing.h"
#include "render/Drawing.h"

namespace {

// The entries follow the field order of JointDialogTexts, and the five support names the order of
// JointSupportChoices. They are matched by position, so a change to either order must be made in
// both languages.
constexpr JointDialogTexts EnglishTexts = {
    "Joint Properties", "Joint", "X", "Y", "Support :", "Horizontal Load (right) :", "Vertical Load (up) :",
    "OK", "Cancel", {"None", "Hinge", "Horizontal Roller", "Vertical Roller", "Fixed"}};
constexpr JointDialogTexts SpanishTexts = {
    "Propiedades de la Juntura", "Juntura", "X", "Y", "Soporte :", "Carga Horizontal (derecha) :",
    "Carga Vertical (arriba) :", "Aceptar", "Cancelar", {"Ninguno", "Bisagra", "Rueda Horizontal", "Rueda Vertical", "Fijo"}};

constexpr float EnglishLoadCap = 2000.0f;   // pounds, as the default magnitude's
constexpr float SiLoadCap = 5000.0f;        // newtons

// Drawing units per pixel, as the pointer read-out shows them: inches, or centimetres at 2.5
// to the inch of the small drawing.
double UnitsPerPixel(const Settings &settings) {
    // A DrawingSizeFactor of 40 gives 1 inch or 2.5 centimetres per pixel, and 80 gives twice
    // that.
    const double inches = settings.DrawingSizeFactor / 40.0;
    return settings.EnglishUnits == 1 ? inches : inches * 2.5;
}

std::string Shown(double value) {
    // A tiny negative value such as -0.0002 rounds to "-0.000"; the sign is dropped so the field
    // shows a plain zero.
    std::string text = FormatFixed(value, 3);
    return text == "-0.000" ? "0.000" : text;
}

// The whole field a number (blanks around it allowed); nothing otherwise.
std::optional<double> FieldNumber(const std::string &field) {
    size_t start = 0, end = field.size();
    while (start < end && std::isspace(static_cast<unsigned char>(field[start]))) ++start;
    while (end > start && std::isspace(static_cast<unsigned char>(field[end - 1]))) --end;
    if (start == end) return std::nullopt;
    std::string_view text(field.data() + start, end - start);
    // A leading plus is taken off first, so "+5" reads as 5.
    if (text.front() == '+') text.remove_prefix(1);
    const DecimalText read = ReadDecimal(text);
    // The number must use up the whole text, so "12abc" is refused rather than read as 12.
    if (read.length != text.size() || read.outOfRange || !std::isfinite(read.value)) return std::nullopt;
    return read.value;
}

// Only the open flag is cleared. The joint, position and count stay in the dialog, and OK still
// reads them after closing it.
void Close(App &app) {
    app.dialogs.joints.open = false;
    ++app.dialogs.revision;
}

// The grid point nearest to the position, inside the drawing area.
Point GridPoint(const Settings &settings, double x, double y) {
    const double perPixel = UnitsPerPixel(settings);
    const double spacing = settings.SnapSpacing;
    // Rounds to whole grid steps from an edge: x counts rightward from the left, y upward from the
    // bottom, hence the sign of -1. At 1 inch per pixel and a spacing of 20, x = 98 is 4.9 steps,
    // rounded to 5, giving pixel 27 + 100 = 127.
    auto pixels = [&](double units, int origin, int sign) {
        const double steps = std::round(units / perPixel / spacing);
        // Limits the step count before the conversion to int, which a huge typed number would
        // otherwise overflow. ClampToDrawingArea then brings the point inside.
        const double clamped = std::fmax(-1000.0, std::fmin(1000.0, steps));
        return static_cast<int16_t>(origin + sign * static_cast<int>(clamped) * settings.SnapSpacing);
    };
    return ClampToDrawingArea({pixels(x, DrawingArea.left, 1), pixels(y, DrawingArea.bottom, -1)});
}

}  // namespace

const JointDialogTexts &JointDialogTextsIn(Language language) {
    return language == Language::Spanish ? SpanishTexts : EnglishTexts;
}

void OpenJointPropertiesDialog(App &app, int16_t joint) {
    JointPropertiesDialog &dialog = app.dialogs.joints;
    // A second request while the dialog is open is ignored, so what is being typed stays bound to
    // the first joint.
    if (dialog.open || joint < 1 || joint > app.model.JointCount) return;
    const Settings &settings = app.model.settings;
    const Joint &j = app.model.JointTable[joint];
    const JointLoad &load = app.model.LoadTable[joint];
    const bool english = settings.EnglishUnits == 1;
    dialog.language = app.menus.attached;
    dialog.joint = joint;
    // Position and joint count are remembered so that OK can tell whether the number still means
    // the same joint.
    dialog.x = j.x;
    dialog.y = j.y;
    dialog.jointCount = app.model.JointCount;
    dialog.number = JointDialogTextsIn(dialog.language).number;
    dialog.number += ' ';
    dialog.number += std::to_string(joint);
    dialog.unit = english ? "in." : "cm.";
    dialog.loadUnit = english ? "lb" : "N";
    const double perPixel = UnitsPerPixel(settings);
    dialog.fieldX = Shown((j.x - DrawingArea.left) * perPixel);
    // Screen y grows downward, so the height is taken from the bottom edge. At 1 inch per pixel a
    // joint at pixel (127, 350) shows 100.000 and 60.000, which GridPoint turns back into the same
    // pixel at a spacing of 20.
    dialog.fieldY = Shown((DrawingArea.bottom - j.y) * perPixel);
    // Index 0, "None", remains chosen if the joint's support is not among the choices.
    dialog.support = 0;
    for (size_t i = 0; i < JointSupportChoices.size(); ++i)
        if (JointSupportChoices[i] == j.support) dialog.support = i;
    dialog.fieldLoadX = Shown(load.fx);
    dialog.fieldLoadY = Shown(load.fy);
    dialog.open = true;
    ++app.dialogs.revision;
}

void JointPropertiesDialogOk(App &app, const JointPropertiesAnswer &answer) {
    JointPropertiesDialog &dialog = app.dialogs.joints;
    if (!dialog.open) return;
    Model &model = app.model;
    Settings &settings = model.settings;
    const std::optional<double> x = FieldNumber(answer.x), y = FieldNumber(answer.y);
    const std::optional<double> fx = FieldNumber(answer.loadX), fy = FieldNumber(answer.loadY);
    const float cap = settings.EnglishUnits == 1 ? EnglishLoadCap : SiLoadCap;
    // The empty checks come first because the later tests dereference the loads. The cap applies
    // to each load by its size, so -2000 lb still passes and -2001 does not. The support index is
    // checked here because it is used below to index JointSupportChoices.
    if (!x || !y || !fx || !fy || std::fabs(*fx) > cap || std::fabs(*fy) > cap ||
        answer.support >= JointSupportChoices.size()) {
        app.platform.Beep();
        return;
    }
    Close(app);
    // Only the joint the dialog was opened for: after a deletion, merge, New or file read the
    // number may name another joint.
    const int16_t joint = dialog.joint;
    // The index range is tested before JointTable is read. A mouse gesture under way also refuses
    // the edit, since the move below uses the same MovingJoint and MovedJoint settings.
    if (GestureInProgress(settings) || model.JointCount != dialog.jointCount || joint < 1 || joint > model.JointCount ||
        model.JointTable[joint].x != dialog.x || model.JointTable[joint].y != dialog.y) {
        // The typed values are dropped; the dialog is already closed, and the model stays as it
        // was.
        AreaRedraw(app);
        return;
    }
    AppEditorHost host(app);
    const int16_t support = JointSupportChoices[answer.support];
    const Point target = GridPoint(settings, *x, *y);
    JointLoad &load = model.LoadTable[joint];
    // The typed loads are compared as floats, as they are stored: 0.1 as a double would differ
    // from a stored 0.1f. The position is compared after snapping, so a small change that rounds
    // back to the same grid point is no move.
    const bool changed = support != model.JointTable[joint].support || static_cast<float>(*fx) != load.fx ||
                         static_cast<float>(*fy) != load.fy || target.x != dialog.x || target.y != dialog.y;
    if (changed) {
        MarkStructureChanged(settings);
        if (support == SupportNone) RemoveSupport(model, host, joint);
        else PlaceSupport(model, joint, support);
        // Support and loads must be set before the drop: a merge there can leave this number, and
        // the load reference, naming another joint.
        load.fx = static_cast<float>(*fx);
        load.fy = static_cast<float>(*fy);
        if (target.x != dialog.x || target.y != dialog.y) {
            // Dropped where the numbers say, as a drag would drop it: onto a joint it merges,
            // onto a member it divides it.
            settings.MovingJoint = 1;
            settings.MovedJoint = joint;
            // DropJoint is given only the target, so the joint to move has to be in MovedJoint, as
            // it is during a drag.
            DropJoint(app, target);
        }
    }
    FullRedraw(app);
    // Comes after the support, loads and move together, so they are recorded as one step.
    RecordStructureChange(app, StepKind::JointProperties);
}

void JointPropertiesDialogCancel(App &app) {
    if (!app.dialogs.joints.open) return;
    Close(app);
    AreaRedraw(app);
}
