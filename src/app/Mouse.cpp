// The mouse and arrow-key handling of the main window, mode by mode.
#include "app/Mouse.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/EditorDialogs.h"
#include "app/AppEditorHost.h"
#include "app/HitTests.h"
#include "app/Redraw.h"
#include "app/Shell.h"
#include "model/Editing.h"
#include "model/MemberGeometry.h"
#include "render/Canvas.h"
#include "render/Rulers.h"
#include "render/StructureDrawing.h"
#include "render/ToolPreview.h"

namespace {

// Turns mouse presses, pointer moves, releases and arrow keys into edits of the model or marks on
// the window, chosen by settings.EditMode. A press that starts a drag sets a flag such as
// DrawingMember, MovingJoint, MovingStructure or Measuring; the pointer handler acts while that
// flag is 1, and the release handler ends the drag and clears it. Lasting changes are shown
// through the redraw calls, while the drag line, tool preview and displacement readout go straight
// onto the window surface and vanish at the next copy. Joint and member numbers count from 1, and
// 0 stands for no hit.
Point JointPosition(const Model &model, int16_t joint) {
    const Joint &j = model.JointTable[joint];
    return {j.x, j.y};
}

bool IsSupportMode(int16_t mode) {
    return mode == CmdAddHinge || mode == CmdAddHorizontalRoller || mode == CmdAddVerticalRoller || mode == CmdAddFixed;
}

// A range test, so the four load command ids must stay consecutive, with CmdLoadUp lowest and
// CmdLoadRight highest.
bool IsLoadMode(int16_t mode) { return mode >= CmdLoadUp && mode <= CmdLoadRight; }

LoadDirection DirectionOf(int16_t mode) {
    switch (mode) {
    case CmdLoadUp: return LoadDirection::Up;
    case CmdLoadDown: return LoadDirection::Down;
    case CmdLoadLeft: return LoadDirection::Left;
    // Right doubles as the fallback, so call this only with a mode that IsLoadMode accepts.
    default: return LoadDirection::Right;
    }
}

// The limit check of the tick may have removed the joint being dragged; the drag then ends.
bool DraggedJointExists(Model &model) {
    Settings &settings = model.settings;
    if (settings.MovedJoint >= 1 && settings.MovedJoint <= model.JointCount) return true;
    // The test also changes state: clearing MovingJoint here makes later moves and the release
    // ignore the drag.
    settings.MovingJoint = 0;
    return false;
}

void PlayWrenchOnHit(App &app, int16_t joint) {
    if (joint != 0 && app.model.settings.SoundOn == 1) app.platform.PlayWave(Wave::Wrench);
}

// Window-only marks: drawn on the window surface, gone at the next copy of the BackBuffer.
void ShowWindowArea(App &app, Rect area) {
    // A drag can leave the window, so the area is clipped first; one wholly outside ends up
    // without width or height and is not copied.
    const Rect shown = Intersect(area, WholeBufferClip);
    if (shown.Width() > 0 && shown.Height() > 0) app.platform.CopyToWindow(app.drawing.WindowSurface, shown);
}

void DrawWindowLine(App &app, Point from, Point to) {
    Canvas window = WindowCanvas(app.drawing);
    DrawLine(window, from.x, from.y, to.x, to.y, BlackPixel);
    const int left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    const int top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
    // The right and bottom edges are exclusive. A level line from (100, 50) to (160, 50) gives the
    // area 100, 50, 161, 51; without the + 1 its height would be 0 and nothing would be shown.
    ShowWindowArea(app, {left, top, right + 1, bottom + 1});
}

void DrawWindowToolPreview(App &app, Point at) {
    DrawToolPreview(app.drawing, app.drawing.WindowSurface, app.model.settings, at.x, at.y);
    // the largest glyph reaches 36 pixels left of and above the point
    ShowWindowArea(app, {at.x - 40, at.y - 40, at.x + 40, at.y + 40});
}

void HighlightShownMember(App &app) {
    const Model &model = app.model;
    // The redraw comes first to remove the previous highlight, and the window copy comes last so
    // that the new one reaches the window.
    AreaRedraw(app);
    const int16_t shown = model.settings.ShownMember;
    // ShownMember starts at 1 even when there are no members, and deletions can leave it above the
    // count, so the range is tested before the table is used.
    if (shown >= 1 && shown <= model.MemberCount) HighlightMember(app.drawing, model, shown);
    WindowCopy(app);
}

void HighlightAttachedMembers(App &app) {
    const Model &model = app.model;
    AreaRedraw(app);
    const int16_t joint = model.settings.ShownJoint;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        if (joint >= 1 && (member.startJoint == joint || member.endJoint == joint)) HighlightMember(app.drawing, model, m);
    }
    WindowCopy(app);
}

// Keeps a shown number within 1..count (count when below 1, so 0 with nothing to show).
int16_t WrapShown(int16_t shown, int16_t count) {
    // With count 5, a step up from 5 gives 6 and wraps to 1, and a step down from 1 gives 0 and
    // wraps to 5.
    if (shown > count) shown = 1;
    if (shown < 1) shown = count;
    return shown;
}

void ShowDisplacementReadout(App &app, Point click) {
    Model &model = app.model;
    const int16_t j = FindDisplacedJointAt(model, click);
    // Copying before the hit test wipes the previous readout, so a click away from the joints
    // simply clears it.
    AreaCopy(app);
    if (j == 0) return;
    const Joint &joint = model.JointTable[j];
    char lines[4][64];
    // Displacements are stored in inches and radians. English units show them as inches and
    // degrees, SI as centimetres and radians: a dispY of 0.5 reads +0.5000 in. or +1.2700 cm.
    if (model.settings.EnglishUnits == 1) {
        std::snprintf(lines[0], sizeof lines[0], "Jt.: %d", j);
        std::snprintf(lines[1], sizeof lines[1], "V = %+4.4f in.", static_cast<double>(joint.dispY));
        std::snprintf(lines[2], sizeof lines[2], "H = %+4.4f in.", static_cast<double>(joint.dispX));
        std::snprintf(lines[3], sizeof lines[3], "R = %+4.4f deg.", static_cast<double>(joint.dispRot) * 57.2957795);
    } else {
        std::snprintf(lines[0], sizeof lines[0], "Jt.: %d ", j);
        std::snprintf(lines[1], sizeof lines[1], "V = %+4.4f cm. ", static_cast<double>(joint.dispY) * 2.54);
        std::snprintf(lines[2], sizeof lines[2], "H = %+4.4f cm. ", static_cast<double>(joint.dispX) * 2.54);
        std::snprintf(lines[3], sizeof lines[3], "R = %+4.4f rad. ", static_cast<double>(joint.dispRot));
    }
    Canvas window = WindowCanvas(app.drawing);
    int widest = 0;
    for (int line = 0; line < 4; ++line) {
        const std::string_view text = lines[line];
        DrawText(window, app.drawing.DrawingFont, click.x + 5, click.y - 14 + 14 * line, text);
        widest = std::max(widest, static_cast<int>(text.size()));
    }
    // The four rows are 14 pixels apart, the first at click.y - 14 and the last at click.y + 28,
    // so the area ends at click.y + 42; its width follows the longest line.
    ShowWindowArea(app, {click.x + 5, click.y - 14, click.x + 5 + widest * BitmapFont::CellWidth, click.y + 42});
}

// Add: a press on a free grid point, a joint or a member begins a member there.
void BeginMember(App &app, Point click) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    const Point s = SnapToGrid(settings, click);
    // The limits apply to the snapped point, not the raw click, and are tested before anything in
    // the model or its flags changes.
    if (s.x < 27 || s.x > 627 || s.y < 10 || s.y > 410) return;
    MarkStructureChanged(settings);
    const int16_t j = FindJointAt(model, s);
    PlayWrenchOnHit(app, j);
    settings.AnchorPoint = s;
    int16_t start = j;
    if (start == 0) {
        const int16_t m = FindMemberAt(model, s);
        if (m != 0) {
            start = SplitMember(model, host, m, s);
            // The anchor is read back from the new joint, so the drag line starts at the joint
            // itself even if the split did not place it exactly on the snapped point.
            if (start != 0) settings.AnchorPoint = JointPosition(model, start);
        } else {
            start = AddJoint(model, s, SupportNone);
        }
    }
    // With a full table there is no start joint or no room for the member: nothing is drawn.
    if (start == 0 || StartMember(model, start) == 0) return;
    // Set only once a pending member exists, because OnPointerMove and OnLeftButtonUp take this
    // flag as the sign that there is one to draw or finish.
    settings.DrawingMember = 1;
}

// Add: the release finds, splits or adds the end joint and finishes the member.
void EndMember(App &app, Point release) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    const Point r = SnapToGrid(settings, release);
    int16_t j = FindJointAt(model, r);
    PlayWrenchOnHit(app, j);
    int16_t removeDuplicates = 1;
    if (j == 0) {
        // The member is looked up at PointerPosition, the snapped point stored by the last pointer
        // move, while the joint search above uses the snapped release point.
        const int16_t m = FindMemberAt(model, settings.PointerPosition);
        if (m != 0) {
            j = SplitMember(model, host, m, settings.PointerPosition);
            removeDuplicates = 0;
        } else {
            j = AddJoint(model, r, SupportNone);
        }
    }
    if (j == 0) {
        CancelPendingMember(app);   // no room for the end joint
    } else if (FinishMember(model, host, j, removeDuplicates) == MemberKept) {
        // The redraw shows the finished member but wipes the window-only marks, so the tool
        // preview is drawn again after it.
        AreaRedraw(app);
        DrawWindowToolPreview(app, settings.PointerPosition);
    }
    // Reached whether the member was kept, rejected or cancelled, so a release always ends the
    // drawing state.
    settings.DrawingMember = 0;
}

// Move: the drop merges with a joint, joins a member or leaves the joint where it is.
void DropJoint(App &app, Point release) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    settings.PointerPosition = release;
    int16_t dragged = settings.MovedJoint;
    const int16_t m = FindMemberAt(model, release);
    int16_t t = FindJointAt(model, release);
    // MergeJoints deletes t, so a dragged joint numbered above it moves down one number.
    auto merge = [&](int16_t target) {
        MergeJoints(model, host, dragged, target);
        // With joint 5 dropped on joint 3, joint 3 goes and the dragged joint becomes 4; with
        // joint 2 dropped on joint 5 it stays 2.
        if (target < dragged) --dragged;
    };
    // The dragged joint follows the pointer and may be the one found here, so it must be excluded
    // or it would be merged with itself.
    if (t != 0 && t != dragged) {
        PlayWrenchOnHit(app, t);
        merge(t);
    } else if (m != 0) {
        SplitMember(model, host, m, release);
        // The split may have added a joint under the release point, so the search is repeated and
        // the dragged joint is merged with what it finds.
        t = FindJointAt(model, release);
        if (t != 0 && t != dragged) merge(t);
    } else {
        MoveJointTo(model, dragged, release);
    }
    // Uses the local number, which follows a merge; settings.MovedJoint still holds the number
    // from before it and could name another joint.
    MoveJointTo(model, dragged, JointPosition(model, dragged));
    settings.MovingJoint = 0;
    FullRedraw(app);
}

// Move Structure: the snapped offset of the drag moves every joint; the results stay.
void DropStructure(App &app, Point release) {
    Model &model = app.model;
    Settings &settings = model.settings;
    const Point e = SnapToGrid(settings, release);
    // The offset runs between two snapped points: from (100, 200) to (130, 180) it is 30 and -20,
    // and every joint gets the same shift.
    const int dx = e.x - settings.MoveStart.x, dy = e.y - settings.MoveStart.y;
    MoveStructure(model, dx, dy);
    if (dx != 0 || dy != 0) {
        // the positions are saved in the file, so the structure has unsaved changes
        settings.SavedFlag = 0;
        if (settings.DisplacementsValid == 1) {
            for (int16_t j = 1; j <= model.JointCount; ++j) {
                // The world coordinates that belong to the displacements must shift along with the
                // joints, or the two would no longer match.
                model.JointTable[j].worldX += static_cast<float>(dx);
                model.JointTable[j].worldY += static_cast<float>(dy);
            }
        }
    }
    settings.MovingStructure = 0;
    AreaRedraw(app);
}

void PlaceSupportAt(App &app, Point click) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    settings.PointerPosition = click;
    MarkStructureChanged(settings);
    const int16_t j = FindJointAt(model, click);
    PlayWrenchOnHit(app, j);
    const int16_t m = FindMemberAt(model, click);
    int16_t n = j;
    // An existing joint is preferred, then a split of the member under the click, then a new joint
    // at the snapped point. The result is 0 when no joint could be made, and then no support is
    // placed.
    if (n == 0) n = m != 0 ? SplitMember(model, host, m, click) : AddJoint(model, SnapToGrid(settings, click), settings.EditMode);
    if (n != 0) PlaceSupport(model, n, settings.EditMode);
    FullRedraw(app);
}

void PlaceLoadAt(App &app, Point click) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    const int16_t mode = settings.EditMode;
    settings.PointerPosition = click;
    MarkStructureChanged(settings);
    const int16_t j = FindJointAt(model, click);
    PlayWrenchOnHit(app, j);
    if (j == 0) {
        const int16_t m = FindMemberAt(model, click);
        // Unlike a support, a load never creates a free joint: it needs a joint or a member to
        // split.
        if (m == 0) return;
        const int16_t n = SplitMember(model, host, m, click);
        if (n == 0) return;
        DrawLoadArrow(app.drawing, model, app.platform, n, DirectionOf(mode));
        PlaceLoad(model, n, mode);
        return;
    }
    DrawLoadArrow(app.drawing, model, app.platform, j, DirectionOf(mode));
    PlaceLoad(model, j, mode);
    if (settings.CalculateMaximum == 0) DrawLoadMagnitudes(app.drawing, model, app.platform);
}

void ChangeMemberEnd(App &app, Point click) {
    Model &model = app.model;
    if (model.MemberCount == 0) return;
    MarkStructureChanged(model.settings);
    const int16_t m = FindMemberAt(model, click);
    if (m == 0) return;
    // A member has two ends, and the click position decides which of them is pinned or glued.
    const int16_t end = PickMemberEnd(model, m, click);
    if (model.settings.EditMode == CmdPinMemberEnd) {
        PinMemberEnd(model, m, end);
    } else {
        GlueMemberEnd(model, m, end);
        // The area is redrawn before the fixity marks are added, since a redraw after them would
        // paint over them.
        AreaRedraw(app);
    }
    DrawFixityMarks(app.drawing, model, app.platform);
}

}  // namespace

// Runs the action of the current mode. Modes that edit at once finish here, while the drag modes
// only record where the drag began and leave the rest to the move and release handlers. In the
// joint and member deletion modes the structure is marked changed only after a hit, so a miss
// keeps the results.
void OnLeftButtonDown(App &app, Point click) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    const int16_t mode = settings.EditMode;
    if (mode == ModeAbout) {
        FullRedraw(app);
        settings.EditMode = ModeAdd;
    } else if (mode == ModeAdd) {
        if (settings.DrawingMember == 0) BeginMember(app, click);
    } else if (mode == CmdMoveJoint) {
        // A second press during a drag must not pick another joint, as MovedJoint would change
        // under the running drag.
        if (settings.MovingJoint == 1 || model.JointCount < 1) return;
        const int16_t j = FindJointAt(model, click);
        if (j == 0) return;
        MarkStructureChanged(settings);
        settings.MovingJoint = 1;
        settings.MovedJoint = j;
    } else if (mode == CmdDeleteJoint || mode == CmdRemoveSupport || mode == CmdRemoveVector) {
        if (model.JointCount < 1) return;
        const int16_t j = FindJointAt(model, click);
        if (j == 0) return;
        MarkStructureChanged(settings);
        if (mode == CmdDeleteJoint) DeleteJoint(model, host, j);
        else if (mode == CmdRemoveSupport) RemoveSupport(model, host, j);
        else RemoveLoad(model, host, j);
    } else if (mode == CmdDeleteMember) {
        if (model.MemberCount < 1) return;
        const int16_t m = FindMemberAt(model, click);
        if (m == 0) return;
        MarkStructureChanged(settings);
        DeleteMember(model, host, m);
    } else if (mode == CmdChangeMaterial || mode == CmdChangeFixity) {
        const int16_t m = FindMemberAt(model, click);
        if (m == 0) return;
        MarkStructureChanged(settings);
        if (mode == CmdChangeMaterial) {
            SetMemberSection(model, m);
            AreaRedraw(app);
            DrawMaterialLabels(app.drawing, model, app.platform);
        } else {
            SetMemberFixity(model, m);
            AreaRedraw(app);
            DrawFixityMarks(app.drawing, model, app.platform);
        }
    } else if (mode == CmdPinMemberEnd || mode == CmdFixMemberEnd) {
        ChangeMemberEnd(app, click);
    } else if (IsSupportMode(mode)) {
        PlaceSupportAt(app, click);
    } else if (IsLoadMode(mode)) {
        PlaceLoadAt(app, click);
    } else if (mode == CmdShowMember) {
        const int16_t m = FindMemberAt(model, click);
        if (m != 0) settings.ShownMember = m;
        else if (++settings.ShownMember > model.MemberCount) settings.ShownMember = 1;
        HighlightShownMember(app);
    } else if (mode == CmdShowAttachedMembers) {
        const int16_t j = FindJointAt(model, click);
        if (j != 0) settings.ShownJoint = j;
        else if (++settings.ShownJoint > model.JointCount) settings.ShownJoint = 1;
        HighlightAttachedMembers(app);
    } else if (mode == CmdShowDisplacement) {
        if (model.JointCount != 0) ShowDisplacementReadout(app, click);
    } else if (mode == CmdMoveStructure) {
        settings.MovingStructure = 1;
        settings.MoveStart = SnapToGrid(settings, click);
    } else if (mode == CmdMeasure) {
        // A further press while measuring keeps the first anchor point.
        if (settings.Measuring != 1) {
            settings.Measuring = 1;
            settings.AnchorPoint = click;
        }
    }
}

// Branches that return have updated the window completely. The others go on to the pointer readout
// below, so a structure drag shows its preview and, with the rulers hidden, the readout as well.
void OnPointerMove(App &app, Point pointer) {
    Model &model = app.model;
    Settings &settings = model.settings;
    const int16_t mode = settings.EditMode;
    if (mode == CmdMoveStructure && settings.MovingStructure == 1) {
        settings.MoveCurrent = SnapToGrid(settings, pointer);
        DrawMovePreview(app.drawing, model, app.platform);
    } else if (mode == CmdMoveJoint && settings.MovingJoint == 1) {
        if (!DraggedJointExists(model)) return;
        MoveJointTo(model, settings.MovedJoint, pointer);
        AreaRedraw(app);
        return;
    } else if (mode == ModeAdd && settings.DrawingMember == 1) {
        const Point s = SnapToGrid(settings, pointer);
        settings.PointerPosition = s;
        // The readout is drawn before the window copy so that the copy carries it to the window;
        // the line and preview must come after the copy, which would erase them.
        if (settings.ShowRulers == 0) DrawPointerReadout(app.drawing, settings);
        WindowCopy(app);
        DrawWindowLine(app, settings.AnchorPoint, s);
        DrawWindowToolPreview(app, s);
        return;
    } else if (IsLoadMode(mode)) {
        settings.PointerPosition = pointer;
        WindowCopy(app);
        DrawWindowToolPreview(app, pointer);
        return;
    } else if (IsSupportMode(mode)) {
        const Point s = SnapToGrid(settings, pointer);
        settings.PointerPosition = s;
        WindowCopy(app);
        DrawWindowToolPreview(app, s);
        return;
    }
    if (settings.ShowRulers == 0) {
        settings.PointerPosition = pointer;
        DrawPointerReadout(app.drawing, settings);
        WindowCopy(app);
    }
    // Reached in Add mode only while no member is being drawn. The snapped point replaces the raw
    // pointer stored above, so the preview sits where a press would start a member.
    if (mode == ModeAdd) {
        const Point s = SnapToGrid(settings, pointer);
        settings.PointerPosition = s;
        WindowCopy(app);
        DrawWindowToolPreview(app, s);
    }
    if (mode == CmdMeasure && settings.Measuring == 1) {
        // with the rulers shown nothing above follows the pointer or erases the last line
        if (settings.ShowRulers == 1) {
            settings.PointerPosition = pointer;
            WindowCopy(app);
        }
        // PointerPosition is current in both cases: the readout block sets it with the rulers
        // hidden, the block above with them shown.
        DrawWindowLine(app, settings.AnchorPoint, settings.PointerPosition);
    }
}

void OnLeftButtonUp(App &app, Point release) {
    Model &model = app.model;
    Settings &settings = model.settings;
    const int16_t mode = settings.EditMode;
    if (mode == CmdMoveStructure && settings.MovingStructure == 1) {
        DropStructure(app, release);
    } else if (mode == CmdMoveJoint && settings.MovingJoint == 1) {
        // When the joint has vanished during the drag, the check has already ended the drag and
        // nothing is dropped.
        if (DraggedJointExists(model)) DropJoint(app, release);
    } else if (mode == ModeAdd && settings.DrawingMember == 1) {
        EndMember(app, release);
    } else if (mode == CmdMeasure && settings.Measuring == 1) {
        // Only the flag is cleared, so the measured line stays on the window until the next copy.
        settings.Measuring = 0;
    }
}

void OnRightButtonDown(App &app, Point click) {
    const int16_t m = FindMemberAt(app.model, click);
    // While the member dialog is open, a right click changes neither the highlight nor the dialog.
    if (m == 0 || app.dialogs.members.open) return;
    HighlightMember(app.drawing, app.model, m);
    WindowCopy(app);
    OpenMemberPropertiesDialog(app, m);
}

void OnArrowKey(App &app, ArrowKey key) {
    Settings &settings = app.model.settings;
    // Up and Right step forward, Left and Down step back; outside the two show modes the key does
    // nothing.
    const int step = key == ArrowKey::Up || key == ArrowKey::Right ? 1 : -1;
    if (settings.EditMode == CmdShowMember) {
        settings.ShownMember = WrapShown(static_cast<int16_t>(settings.ShownMember + step), app.model.MemberCount);
        HighlightShownMember(app);
    } else if (settings.EditMode == CmdShowAttachedMembers) {
        settings.ShownJoint = WrapShown(static_cast<int16_t>(settings.ShownJoint + step), app.model.JointCount);
        HighlightAttachedMembers(app);
    }
}
