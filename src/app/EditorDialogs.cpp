// The default-magnitude dialogs and the member properties dialog: filling, reading, limits.
#include "app/EditorDialogs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string_view>

#include "app/App.h"
#include "app/UndoHistory.h"
#include "app/Redraw.h"
#include "io/NumberText.h"
#include "model/MemberGeometry.h"

namespace {

// Keeps the state behind the load magnitude and member properties dialogs: opening fills the texts
// from the model, OK reads the typed text back through ReadDialogNumber, limits it and stores it.
// The dialogs live in app.dialogs, where the revision counter is raised on opening and closing.
// Each OK is split in two, an Apply function that may stop early and a public one that then
// reports to the undo history. The member dialog also remembers which member it was opened for,
// since the structure can change while it is open.
constexpr float EnglishMagnitudeCap = 2000.0f;   // pounds
constexpr float SiMagnitudeCap = 5000.0f;        // newtons
constexpr size_t FieldLimit = 18;                // characters read from an edit field

// "%5.3f", with a point whatever the user's locale.
std::string FormatField(double value) {
    std::string formatted = FormatFixed(value, 3);
    if (formatted.size() < 5) formatted.insert(0, 5 - formatted.size(), ' ');
    return formatted;
}

LoadMagnitudeDialog &DialogOf(App &app, EditorDialogKind kind) {
    return kind == EditorDialogKind::LoadSi ? app.dialogs.si : app.dialogs.english;
}

}  // namespace

// Finds the longest leading number by hand and converts only that slice, ignoring what follows:
// "12.5 lb" gives 12.5, ".5" gives 0.5, and "abc" or a lone "-" gives 0.
float ReadDialogNumber(const std::string &text) {
    // The limit counts leading spaces too, since they are skipped only after the cut.
    std::string field = text.substr(0, FieldLimit);
    size_t at = 0;
    while (at < field.size() && std::isspace(static_cast<unsigned char>(field[at]))) ++at;
    size_t start = at;
    if (at < field.size() && (field[at] == '+' || field[at] == '-')) ++at;
    size_t digits = 0;
    while (at < field.size() && std::isdigit(static_cast<unsigned char>(field[at]))) ++at, ++digits;
    if (at < field.size() && field[at] == '.') {
        ++at;
        while (at < field.size() && std::isdigit(static_cast<unsigned char>(field[at]))) ++at, ++digits;
    }
    if (digits == 0) return 0.0f;
    // The exponent is taken only when a digit follows it, so "5e" and "5e+" both read as 5.
    if (at < field.size() && (field[at] == 'e' || field[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < field.size() && (field[exponent] == '+' || field[exponent] == '-')) ++exponent;
        if (exponent < field.size() && std::isdigit(static_cast<unsigned char>(field[exponent]))) {
            at = exponent;
            while (at < field.size() && std::isdigit(static_cast<unsigned char>(field[at]))) ++at;
        }
    }
    // ReadDecimal is handed the number without a plus sign; a minus stays in the slice.
    if (field[start] == '+') ++start;
    // Beyond a double: too large comes out infinite (then cut to the cap), too small as 0.
    return static_cast<float>(ReadDecimal(std::string_view(field.data() + start, at - start)).value);
}

void OpenLoadMagnitudeDialog(App &app) {
    bool english = app.model.settings.EnglishUnits == 1;
    LoadMagnitudeDialog &dialog = english ? app.dialogs.english : app.dialogs.si;
    // An open dialog is left alone, so text being typed is not overwritten.
    if (dialog.open) return;
    dialog.open = true;
    dialog.field = FormatField(app.model.settings.DefaultLoadMagnitude);
    ++app.dialogs.revision;
}

static void ApplyLoadMagnitude(App &app, EditorDialogKind kind, const std::string &text) {
    LoadMagnitudeDialog &dialog = DialogOf(app, kind);
    if (!dialog.open) return;
    float value = ReadDialogNumber(text);
    // The cap follows the dialog, not the units in force: 2500 becomes 2000 in the English dialog
    // and stays 2500 in the SI one.
    float cap = kind == EditorDialogKind::LoadSi ? SiMagnitudeCap : EnglishMagnitudeCap;
    if (value > cap) value = cap;
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // values.
    if (!(value > 0.0f)) {
        // Not stored: the next load placed would otherwise get a zero magnitude.
        dialog.field = text;
        app.platform.Beep();
        return;
    }
    app.model.settings.DefaultLoadMagnitude = value;
    dialog.open = false;
    ++app.dialogs.revision;
}

void LoadMagnitudeDialogCancel(App &app, EditorDialogKind kind) {
    LoadMagnitudeDialog &dialog = DialogOf(app, kind);
    if (!dialog.open) return;
    dialog.open = false;
    ++app.dialogs.revision;
}

void OpenMemberPropertiesDialog(App &app, int16_t member) {
    MemberPropertiesDialog &dialog = app.dialogs.members;
    if (dialog.open || member < 1 || member > app.model.MemberCount) return;
    const Settings &settings = app.model.settings;
    const Member &m = app.model.MemberTable[member];
    bool english = settings.EnglishUnits == 1;
    dialog.lengthLabel = english ? "Effective Length (in.) :" : "Effective Length (cm.) :";
    // Effective lengths are held in inches, so SI multiplies by 2.54: 100 shows as 254.000.
    dialog.field = FormatField(english ? m.effectiveLength : m.effectiveLength * 2.54);
    // At a size factor of 1, 40 pixels are an inch and 16 a centimetre: 400 pixels show as 10.000
    // in. or 25.000 cm.
    double actual = english ? m.pixelLength / 40 * settings.DrawingSizeFactor
                            : m.pixelLength * 2.54 / 40.64 * settings.DrawingSizeFactor;
    dialog.actualLength = FormatField(actual);
    // The length is bounded by the array, so a name that fills it without a terminator is still
    // read correctly.
    std::string name(m.materialName, strnlen(m.materialName, sizeof m.materialName));
    dialog.type = m.isDouble == 1 ? "2" + name : name;
    dialog.fixity = FixityLabel(m.fixity);
    dialog.PropertiesMember = member;
    dialog.memberRenumberings = app.model.MemberRenumberings;
    dialog.startJoint = m.startJoint;
    dialog.endJoint = m.endJoint;
    dialog.open = true;
    ++app.dialogs.revision;
}

namespace {
void CloseMemberProperties(App &app) {
    app.dialogs.members.open = false;
    ++app.dialogs.revision;
    AreaRedraw(app);
    WindowCopy(app);
}
}  // namespace

static void ApplyMemberProperties(App &app, const std::string &text) {
    MemberPropertiesDialog &dialog = app.dialogs.members;
    if (!dialog.open) return;
    float value = ReadDialogNumber(text);
    // The cap applies to the number as typed, before centimetres are turned into inches.
    if (value > EffectiveLengthCap) value = EffectiveLengthCap;
    int16_t number = dialog.PropertiesMember;
    // Only the member the dialog was opened for: after a deletion, merge, trim, New or file
    // read the number may name another member, and a split changes the member's end.
    if (dialog.memberRenumberings == app.model.MemberRenumberings && number >= 1 && number <= app.model.MemberCount &&
        app.model.MemberTable[number].startJoint == dialog.startJoint &&
        app.model.MemberTable[number].endJoint == dialog.endJoint) {
        const Settings &settings = app.model.settings;
        Member &m = app.model.MemberTable[number];
        const float length = static_cast<float>(m.pixelLength);
        const float factor = static_cast<float>(settings.DrawingSizeFactor);
        bool english = settings.EnglishUnits == 1;
        float effective;
        // Zero, a negative number or an empty field returns the member to its drawn length, in
        // inches for both unit systems.
        if (value <= 0.0f)
            effective = english ? length / 40.0f * factor : length / 40.64f * factor;
        else
            // Shorter would be written to the data file as 0; any length this short crushes alike.
            effective = std::max(english ? value : value / 2.54f, ShortestEffectiveLength);
        // An OK that leaves the length as it was does not mark the file as changed.
        if (effective != m.effectiveLength) {
            m.effectiveLength = effective;
            app.model.settings.SavedFlag = 0;   // stored in the file; the results stay
        }
    }
    // The dialog closes even when the member no longer matches; in that case nothing is stored.
    CloseMemberProperties(app);
}

void MemberPropertiesDialogCancel(App &app) {
    if (!app.dialogs.members.open) return;
    CloseMemberProperties(app);
}

// An OK that changed what the file stores is one undo step.
void LoadMagnitudeDialogOk(App &app, EditorDialogKind kind, const std::string &text) {
    ApplyLoadMagnitude(app, kind, text);
    RecordStructureChange(app, StepKind::Load);
}

void MemberPropertiesDialogOk(App &app, const std::string &text) {
    ApplyMemberProperties(app, text);
    // Kept outside ApplyMemberProperties so that it is reached whichever way that function
    // returns.
    RecordStructureChange(app, StepKind::MemberProperties);
}
