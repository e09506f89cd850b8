// The mouse and arrow-key handling of the main window: one row of handlers per EditMode.
#include "app/Mouse.h"

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Commands.h"
#include "app/EditorDialogs.h"
#include "app/AppEditorHost.h"
#include "app/HitTests.h"
#include "app/JointProperties.h"
#include "app/LiveResults.h"
#include "app/MouseEdits.h"
#include "app/Redraw.h"
#include "app/UndoHistory.h"
#include "app/WindowMarks.h"
#include "model/Editing.h"
#include "render/Rulers.h"
#include "render/StructureDrawing.h"

namespace {

// Turns mouse and key events into edits, highlights and read-outs of the structure. For the left
// button and the pointer, the row of MouseModes that matches EditMode supplies the handler; the
// right button goes by what it hits, and the arrow keys by two show modes. Drags live in flags of
// Settings, such as MovingJoint or Measuring, which connect a press with the later moves and
// release. The press also stores the joint and member counts in the history, and the release needs
// them to name the undo step.
void HighlightShownMember(App &app) {
    const Model &model = app.model;
    AreaRedraw(app);
    const int16_t shown = model.settings.ShownMember;
    if (shown >= 1 && shown <= model.MemberCount) HighlightMember(app.drawing, model, shown);
    WindowCopy(app);
}

// The redraw comes first, the highlights go on top of it, and the copy comes last to bring both to
// the window. With a shown joint below 1 no member is highlighted, but the redraw and copy still
// happen.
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
    // Serves the arrow keys, which step by one. With 5 members, a step up from 5 gives 6 and wraps
    // to 1, and a step down from 1 gives 0 and wraps to 5.
    if (shown > count) shown = 1;
    if (shown < 1) shown = count;
    return shown;
}

// Every mode without a move of its own: the pointer read-out follows while the rulers are hidden.
void FollowPointer(App &app, Point pointer) {
    Settings &settings = app.model.settings;
    // With the rulers shown, PointerPosition and the window stay untouched. A move handler that
    // needs either must then see to it itself, as MoveAdd and MoveMeasure do.
    if (settings.ShowRulers != 0) return;
    settings.PointerPosition = pointer;
    DrawPointerReadout(app.drawing, settings);
    WindowCopy(app);
}

// The joint under a press, the structure marked changed when there is one; 0 when none.
int16_t PressedJoint(App &app, Point click) {
    Model &model = app.model;
    if (model.JointCount < 1) return 0;
    const int16_t j = FindJointAt(model, click);
    // Marked before the caller's edit runs, and on the hit alone. A press that only looks at a
    // joint must therefore call FindJointAt directly.
    if (j != 0) MarkStructureChanged(model.settings);
    return j;
}

// The counterpart of PressedJoint for members: a nonzero result means the structure is already
// marked changed, while 0 means nothing was touched and the caller should stop.
int16_t PressedMember(App &app, Point click) {
    Model &model = app.model;
    if (model.MemberCount < 1) return 0;
    const int16_t m = FindMemberAt(model, click);
    if (m != 0) MarkStructureChanged(model.settings);
    return m;
}

// Delete joint, Remove support, Remove vector and Delete member: the edit redraws itself.
template <void (*Edit)(Model &, EditorHost &, int16_t)>
void EditPressedJoint(App &app, Point click) {
    AppEditorHost host(app);
    if (const int16_t j = PressedJoint(app, click)) Edit(app.model, host, j);
}

// The edit is a template argument, so each instance is a plain function with the signature of
// MouseHandler and can stand in the MouseModes table.
template <void (*Edit)(Model &, EditorHost &, int16_t)>
void EditPressedMember(App &app, Point click) {
    AppEditorHost host(app);
    if (const int16_t m = PressedMember(app, click)) Edit(app.model, host, m);
}

// A press anywhere leaves this mode for ModeAdd and draws nothing; the next press can begin a
// member. The mode is set before ShowModeMarks, which receives no mode as an argument.
void PressAbout(App &app, Point) {
    FullRedraw(app);
    app.model.settings.EditMode = ModeAdd;
    ShowModeMarks(app);
}

// A press while a member is being drawn is ignored, so the member keeps the start it has.
void PressAdd(App &app, Point click) {
    if (app.model.settings.DrawingMember == 0) BeginMember(app, click);
}

void MoveAdd(App &app, Point pointer) {
    Settings &settings = app.model.settings;
    const Point s = SnapToGrid(settings, pointer);
    if (settings.DrawingMember == 1) {
        settings.PointerPosition = s;
        if (settings.ShowRulers == 0) DrawPointerReadout(app.drawing, settings);
        // The copy erases the line of the previous move, so it must come before the new line is
        // drawn on the window.
        WindowCopy(app);
        DrawWindowLine(app, settings.AnchorPoint, s);
    } else {
        FollowPointer(app, pointer);
        // FollowPointer stored the raw pointer, or nothing with the rulers shown; in both cases
        // the snapped point is what remains.
        settings.PointerPosition = s;
        WindowCopy(app);
    }
    // Drawn after the copy of either branch, which would otherwise wipe it out.
    DrawWindowToolPreview(app, s);
}

void ReleaseAdd(App &app, Point release) {
    if (app.model.settings.DrawingMember == 1) EndMember(app, release);
}

void GrabJoint(App &app, Point click) {
    Model &model = app.model;
    Settings &settings = model.settings;
    // A second press during a drag keeps the joint already held.
    if (settings.MovingJoint == 1) return;
    const int16_t j = PressedJoint(app, click);
    if (j == 0) return;
    settings.MovingJoint = 1;
    settings.MovedJoint = j;
}

void DragJoint(App &app, Point pointer) {
    Model &model = app.model;
    if (model.settings.MovingJoint != 1) return FollowPointer(app, pointer);
    // The number was stored at the press, so it is checked again before it is used to reach a
    // joint.
    if (!DraggedJointExists(model)) return;
    // The joint moves in the model at each pointer move, not just in a preview. The position is
    // kept inside the drawing area but is not snapped here.
    MoveJointTo(model, model.settings.MovedJoint, ClampToDrawingArea(pointer));
    AreaRedraw(app);
}

void ReleaseJoint(App &app, Point release) {
    if (app.model.settings.MovingJoint == 1 && DraggedJointExists(app.model)) DropJoint(app, release);
}

// Change Material Type and Change Fixity: the defaults go to the member, then its labels show.
template <void (*Change)(Model &, int16_t), void (*Label)(Drawing &, const Model &, Platform &)>
void ChangePressedMember(App &app, Point click) {
    const int16_t m = PressedMember(app, click);
    if (m == 0) return;
    Change(app.model, m);
    // Redrawn before the labels, so that they lie on top of the fresh picture.
    AreaRedraw(app);
    Label(app.drawing, app.model, app.platform);
}

// Works with the rulers shown or hidden, unlike FollowPointer. The copy removes the last preview
// before the next is drawn at the grid point.
void MoveSupport(App &app, Point pointer) {
    Settings &settings = app.model.settings;
    const Point s = SnapToGrid(settings, pointer);
    settings.PointerPosition = s;
    WindowCopy(app);
    DrawWindowToolPreview(app, s);
}

// As MoveSupport, but the preview follows the raw pointer without snapping to the grid.
void MoveLoad(App &app, Point pointer) {
    app.model.settings.PointerPosition = pointer;
    WindowCopy(app);
    DrawWindowToolPreview(app, pointer);
}

// A hit shows that member and a miss steps to the next one: with 5 members, a miss at 5 gives 6
// and wraps to 1. FindMemberAt is called directly because showing is no edit and must not mark the
// structure changed.
void PressShowMember(App &app, Point click) {
    Model &model = app.model;
    Settings &settings = model.settings;
    const int16_t m = FindMemberAt(model, click);
    if (m != 0) settings.ShownMember = m;
    else if (++settings.ShownMember > model.MemberCount) settings.ShownMember = 1;
    HighlightShownMember(app);
}

void PressShowAttachedMembers(App &app, Point click) {
    Model &model = app.model;
    Settings &settings = model.settings;
    const int16_t j = FindJointAt(model, click);
    if (j != 0) settings.ShownJoint = j;
    else if (++settings.ShownJoint > model.JointCount) settings.ShownJoint = 1;
    HighlightAttachedMembers(app);
}

// The read-out goes at the next copy of the BackBuffer, so a press that misses erases it.
void PressShowDisplacement(App &app, Point click) {
    if (app.model.JointCount == 0) return;
    const int16_t j = FindDisplacedJointAt(app.model, click);
    AreaCopy(app);
    if (j != 0) DrawWindowDisplacementReadout(app, j, click);
}

// As Show Displacement, for a member: the read-out goes at the next copy of the BackBuffer.
void PressShowMemberForces(App &app, Point click) {
    // Without valid results the press does nothing at all, not even the copy that would erase an
    // earlier read-out.
    if (app.model.settings.ResultsValid != 1) return;
    const int16_t m = FindDisplayedMemberAt(app.model, click);
    AreaCopy(app);
    if (m != 0) DrawWindowMemberReadout(app, m, click);
}

// A new press restarts the drag from its own point.
void GrabStructure(App &app, Point click) {
    Settings &settings = app.model.settings;
    settings.MovingStructure = 1;
    settings.MoveStart = SnapToGrid(settings, click);
}

void DragStructure(App &app, Point pointer) {
    Settings &settings = app.model.settings;
    if (settings.MovingStructure == 1) {
        // Snapped first and limited second, so the limit has the last word on where the drag may
        // go.
        settings.MoveCurrent = LimitStructureDrag(app.model, SnapToGrid(settings, pointer));
        // Passes the whole offset since the press, not the step since the last move: from
        // MoveStart (100, 80) to MoveCurrent (140, 60) it is 40 and -20.
        RefreshLiveResults(app, settings.MoveCurrent.x - settings.MoveStart.x, settings.MoveCurrent.y - settings.MoveStart.y);
        DrawMovePreview(app.drawing, app.model, app.platform);
    }
    FollowPointer(app, pointer);
}

void ReleaseStructure(App &app, Point release) {
    if (app.model.settings.MovingStructure == 1) DropStructure(app, release);
}

void PressMeasure(App &app, Point click) {
    Settings &settings = app.model.settings;
    // A press while measuring keeps the first anchor.
    if (settings.Measuring == 1) return;
    settings.Measuring = 1;
    settings.AnchorPoint = click;
}

void MoveMeasure(App &app, Point pointer) {
    Settings &settings = app.model.settings;
    FollowPointer(app, pointer);
    if (settings.Measuring != 1) return;
    // with the rulers shown nothing above follows the pointer or erases the last line
    if (settings.ShowRulers == 1) {
        settings.PointerPosition = pointer;
        WindowCopy(app);
    }
    // PointerPosition holds this pointer by now, set by FollowPointer with the rulers hidden or by
    // the branch above with them shown.
    DrawWindowLine(app, settings.AnchorPoint, settings.PointerPosition);
}

// Ends the measurement without a copy of its own, so the last line is left for a later copy to
// erase.
void ReleaseMeasure(App &app, Point) { app.model.settings.Measuring = 0; }

using MouseHandler = void (*)(App &, Point);

// What the left button and the pointer do in one EditMode. A press or release without a
// handler does nothing; a move without one is FollowPointer.
struct MouseMode {
    // ModeInForce takes the first row that matches, so a mode should have one row only.
    int16_t editMode;
    MouseHandler press;
    MouseHandler move;
    MouseHandler release;
    StepKind step = StepKind::Edit;   // what Undo calls a change the mode made
};

// Modes without a row (the show-numbers and show-values modes, the results) take only FollowPointer.
constexpr MouseMode MouseModes[] = {
    {ModeAbout, PressAbout, nullptr, nullptr},
    {ModeAdd, PressAdd, MoveAdd, ReleaseAdd, StepKind::AddMember},
    {CmdMoveJoint, GrabJoint, DragJoint, ReleaseJoint, StepKind::MoveJoint},
    {CmdDeleteJoint, EditPressedJoint<DeleteJoint>, nullptr, nullptr, StepKind::DeleteJoint},
    {CmdRemoveSupport, EditPressedJoint<RemoveSupport>, nullptr, nullptr, StepKind::Support},
    {CmdRemoveVector, EditPressedJoint<RemoveLoad>, nullptr, nullptr, StepKind::Load},
    {CmdDeleteMember, EditPressedMember<DeleteMember>, nullptr, nullptr, StepKind::DeleteMember},
    {CmdChangeMaterial, ChangePressedMember<SetMemberSection, DrawMaterialLabels>, nullptr, nullptr, StepKind::Material},
    {CmdChangeFixity, ChangePressedMember<SetMemberFixity, DrawFixityMarks>, nullptr, nullptr, StepKind::Fixity},
    {CmdPinMemberEnd, ChangeMemberEnd, nullptr, nullptr, StepKind::Fixity},
    {CmdFixMemberEnd, ChangeMemberEnd, nullptr, nullptr, StepKind::Fixity},
    {CmdAddHinge, PlaceSupportAt, MoveSupport, nullptr, StepKind::Support},
    {CmdAddHorizontalRoller, PlaceSupportAt, MoveSupport, nullptr, StepKind::Support},
    {CmdAddVerticalRoller, PlaceSupportAt, MoveSupport, nullptr, StepKind::Support},
    {CmdAddFixed, PlaceSupportAt, MoveSupport, nullptr, StepKind::Support},
    {CmdLoadUp, PlaceLoadAt, MoveLoad, nullptr, StepKind::Load},
    {CmdLoadDown, PlaceLoadAt, MoveLoad, nullptr, StepKind::Load},
    {CmdLoadLeft, PlaceLoadAt, MoveLoad, nullptr, StepKind::Load},
    {CmdLoadRight, PlaceLoadAt, MoveLoad, nullptr, StepKind::Load},
    {CmdShowMember, PressShowMember, nullptr, nullptr},
    {CmdShowAttachedMembers, PressShowAttachedMembers, nullptr, nullptr},
    {CmdShowDisplacement, PressShowDisplacement, nullptr, nullptr},
    {CmdShowMemberForces, PressShowMemberForces, nullptr, nullptr},
    {CmdMoveStructure, GrabStructure, DragStructure, ReleaseStructure, StepKind::MoveStructure},
    {CmdMeasure, PressMeasure, MoveMeasure, ReleaseMeasure},
};

// Null for a mode without a row, so callers test the row and then its handler. The pointer leads
// into the constant table and stays valid when a handler changes EditMode.
const MouseMode *ModeInForce(const App &app) {
    for (const MouseMode &mode : MouseModes)
        if (mode.editMode == app.model.settings.EditMode) return &mode;
    return nullptr;
}

// A completed change of the mode is one undo step, named for what it did.
void RecordModeStep(App &app, const MouseMode *mode, int16_t joints, int16_t members) {
    StepKind step = mode != nullptr ? mode->step : StepKind::Edit;
    // The counts passed in are those from the press. If joints went from 4 to 5 while members
    // stayed at 3, the gesture added a joint alone and is named for that.
    if (step == StepKind::AddMember && app.model.MemberCount == members && app.model.JointCount > joints)
        step = StepKind::AddJoint;
    // A moved joint that leaves fewer joints than before, say 4 after 5, was merged into another.
    if (step == StepKind::MoveJoint && app.model.JointCount < joints) step = StepKind::MergeJoints;
    RecordStructureChange(app, step);
}

}  // namespace

void OnLeftButtonDown(App &app, Point click) {
    // Looked up before the handler runs, because PressAbout changes EditMode; the step is still
    // named for the mode in which the press was made.
    const MouseMode *mode = ModeInForce(app);
    // Taken before the handler can change the model, and kept in the history because a drag ends
    // only in OnLeftButtonUp.
    app.history.pressJoints = app.model.JointCount;
    app.history.pressMembers = app.model.MemberCount;
    if (mode != nullptr && mode->press != nullptr) mode->press(app, click);
    RecordModeStep(app, mode, app.history.pressJoints, app.history.pressMembers);
}

void OnPointerMove(App &app, Point pointer) {
    const MouseMode *mode = ModeInForce(app);
    (mode != nullptr && mode->move != nullptr ? mode->move : FollowPointer)(app, pointer);
}

void OnLeftButtonUp(App &app, Point release) {
    const MouseMode *mode = ModeInForce(app);
    if (mode != nullptr && mode->release != nullptr) mode->release(app, release);
    // Compares with the counts from the press. Counts taken at the release would miss a joint that
    // the press had already added.
    RecordModeStep(app, mode, app.history.pressJoints, app.history.pressMembers);
}

void OnRightButtonDown(App &app, Point click) {
    // A joint first: its 7-pixel square covers the member ends that meet there.
    if (const int16_t j = FindJointAt(app.model, click); j != 0 && app.dialogs.jointsShown) {
        // The return below applies even when no dialog opens, so a click on a joint does not fall
        // through to a member while jointsShown is set.
        if (!app.dialogs.joints.open && !GestureInProgress(app.model.settings)) OpenJointPropertiesDialog(app, j);
        return;
    }
    const int16_t m = FindMemberAt(app.model, click);
    if (m == 0 || app.dialogs.members.open) return;
    // Highlighted and copied before the dialog opens, so the window already shows which member it
    // concerns.
    HighlightMember(app.drawing, app.model, m);
    WindowCopy(app);
    OpenMemberPropertiesDialog(app, m);
}

void OnArrowKey(App &app, ArrowKey key) {
    Settings &settings = app.model.settings;
    // Up and Right step forward, the other keys back. Outside the two show modes below, the step
    // goes unused.
    const int step = key == ArrowKey::Up || key == ArrowKey::Right ? 1 : -1;
    if (settings.EditMode == CmdShowMember) {
        settings.ShownMember = WrapShown(static_cast<int16_t>(settings.ShownMember + step), app.model.MemberCount);
        HighlightShownMember(app);
    } else if (settings.EditMode == CmdShowAttachedMembers) {
        settings.ShownJoint = WrapShown(static_cast<int16_t>(settings.ShownJoint + step), app.model.JointCount);
        HighlightAttachedMembers(app);
    }
}

void OnEscapeKey(App &app) {
    Settings &settings = app.model.settings;
    // A gesture that was cancelled ends the call, so a measurement is considered only when
    // CancelGesture returns false.
    if (CancelGesture(app)) return;
    if (settings.Measuring != 1) return;
    settings.Measuring = 0;
    WindowCopy(app);   // the measuring line goes
}
