// The structure edits of the mouse modes, from the hit tests to the redraw.
#include "app/MouseEdits.h"

#include <algorithm>

#include "app/App.h"
#include "app/AppEditorHost.h"
#include "app/CommandIds.h"
#include "app/HitTests.h"
#include "app/LiveResults.h"
#include "app/Redraw.h"
#include "app/UndoHistory.h"
#include "app/WindowMarks.h"
#include "model/Editing.h"
#include "model/Removal.h"
#include "render/Drawing.h"
#include "render/StructureDrawing.h"

namespace {

Point JointPosition(const Model &model, int16_t joint) {
    const Joint &j = model.JointTable[joint];
    return {j.x, j.y};
}

LoadDirection DirectionOf(int16_t mode) {
    switch (mode) {
    case CmdLoadUp: return LoadDirection::Up;
    case CmdLoadDown: return LoadDirection::Down;
    case CmdLoadLeft: return LoadDirection::Left;
    default: return LoadDirection::Right;
    }
}

void PlayWrenchOnHit(App &app, int16_t joint) {
    if (joint != 0 && app.model.settings.SoundOn == 1) app.platform.PlayWave(Wave::Wrench);
}

}  // namespace

// The limit check of the tick may have removed the joint being dragged; the drag then ends.
bool DraggedJointExists(Model &model) {
    Settings &settings = model.settings;
    if (settings.MovedJoint >= 1 && settings.MovedJoint <= model.JointCount) return true;
    settings.MovingJoint = 0;
    return false;
}

// Add: a press on a free grid point, a joint or a member begins a member there.
void BeginMember(App &app, Point click) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    const Point s = SnapToGrid(settings, click);
    if (!InsideDrawingArea(s)) return;
    MarkStructureChanged(settings);
    const int16_t j = FindJointAt(model, s);
    PlayWrenchOnHit(app, j);
    settings.AnchorPoint = s;
    int16_t start = j;
    if (start == 0) {
        const int16_t m = FindMemberAt(model, s);
        if (m != 0) {
            start = SplitMember(model, host, m, s);
            if (start != 0) settings.AnchorPoint = JointPosition(model, start);
        } else {
            start = AddJoint(model, s, SupportNone);
        }
    }
    // With a full table there is no start joint or no room for the member: nothing is drawn.
    if (start == 0 || StartMember(model, start) == 0) return;
    settings.DrawingMember = 1;
}

// Add: the release finds, splits or adds the end joint and finishes the member.
void EndMember(App &app, Point release) {
    AppEditorHost host(app);
    Model &model = app.model;
    Settings &settings = model.settings;
    const Point r = SnapToGrid(settings, release);
    // The end, as the start, lies inside the drawing area: a release outside drops the member.
    if (!InsideDrawingArea(r)) {
        CancelPendingMember(app);
        return RedrawForLiveResults(app);   // a member split by the press stays split
    }
    int16_t j = FindJointAt(model, r);
    PlayWrenchOnHit(app, j);
    int16_t removeDuplicates = 1;
    if (j == 0) {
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
        RedrawForLiveResults(app);
    } else if (FinishMember(model, host, j, removeDuplicates) == MemberKept) {
        AreaRedraw(app);
        DrawWindowToolPreview(app, settings.PointerPosition);
    } else {
        RedrawForLiveResults(app);
    }
    settings.DrawingMember = 0;
}

// Move: the drop merges with a joint, joins a member or leaves the joint where it is.
void DropJoint(App &app, Point release) {
    release = ClampToDrawingArea(release);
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
        if (target < dragged) --dragged;
    };
    if (t != 0 && t != dragged) {
        PlayWrenchOnHit(app, t);
        merge(t);
    } else if (m != 0) {
        SplitMember(model, host, m, release);
        t = FindJointAt(model, release);
        if (t != 0 && t != dragged) merge(t);
    } else {
        MoveJointTo(model, dragged, release);
    }
    MoveJointTo(model, dragged, JointPosition(model, dragged));
    settings.MovingJoint = 0;
    FullRedraw(app);
}

Point LimitStructureDrag(const Model &model, Point end) {
    const int s = model.settings.SnapSpacing;
    const Point start = model.settings.MoveStart;
    if (model.JointCount < 1 || s < 1) return end;
    int left = model.JointTable[1].x, right = left, top = model.JointTable[1].y, bottom = top;
    for (int16_t j = 2; j <= model.JointCount; ++j) {
        left = std::min<int>(left, model.JointTable[j].x);
        right = std::max<int>(right, model.JointTable[j].x);
        top = std::min<int>(top, model.JointTable[j].y);
        bottom = std::max<int>(bottom, model.JointTable[j].y);
    }
    // Offsets from low to high keep every joint inside; a held-back offset is cut to the spacing.
    const auto limit = [s](int offset, int low, int high) {
        if (offset > high) return std::max(high, 0) / s * s;
        if (offset < low) return -(std::max(-low, 0) / s * s);
        return offset;
    };
    const int dx = limit(end.x - start.x, DrawingArea.left - left, DrawingArea.right - right);
    const int dy = limit(end.y - start.y, DrawingArea.top - top, DrawingArea.bottom - bottom);
    return {static_cast<int16_t>(start.x + dx), static_cast<int16_t>(start.y + dy)};
}

// Move Structure: the snapped offset of the drag moves every joint; the results stay.
void DropStructure(App &app, Point release) {
    Model &model = app.model;
    Settings &settings = model.settings;
    const Point e = LimitStructureDrag(model, SnapToGrid(settings, release));
    const int dx = e.x - settings.MoveStart.x, dy = e.y - settings.MoveStart.y;
    MoveStructure(model, dx, dy);
    if (dx != 0 || dy != 0) {
        // the positions are saved in the file, so the structure has unsaved changes
        settings.SavedFlag = 0;
        if (settings.DisplacementsValid == 1) {
            for (int16_t j = 1; j <= model.JointCount; ++j) {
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
        if (m == 0) return;
        const int16_t n = SplitMember(model, host, m, click);
        if (n == 0) return;
        DrawLoadArrow(app.drawing, model, app.platform, n, DirectionOf(mode));
        PlaceLoad(model, n, mode);
        return RedrawForLiveResults(app);
    }
    DrawLoadArrow(app.drawing, model, app.platform, j, DirectionOf(mode));
    PlaceLoad(model, j, mode);
    RedrawForLiveResults(app);
    if (settings.CalculateMaximum == 0) DrawLoadMagnitudes(app.drawing, model, app.platform);
}

void ChangeMemberEnd(App &app, Point click) {
    Model &model = app.model;
    if (model.MemberCount == 0) return;
    MarkStructureChanged(model.settings);
    const int16_t m = FindMemberAt(model, click);
    if (m == 0) return;
    const int16_t end = PickMemberEnd(model, m, click);
    if (model.settings.EditMode == CmdPinMemberEnd) {
        PinMemberEnd(model, m, end);
        RedrawForLiveResults(app);
    } else {
        GlueMemberEnd(model, m, end);
        AreaRedraw(app);
    }
    DrawFixityMarks(app.drawing, model, app.platform);
}

void CancelPendingMember(App &app) {
    Settings &settings = app.model.settings;
    if (settings.DrawingMember != 1) return;
    RemoveMember(app.model, app.model.OpenMember);
    app.model.OpenMember = 0;
    settings.DrawingMember = 0;
    AreaCopy(app);   // the rubber band on the window goes with it
}

bool GestureInProgress(const Settings &settings) {
    return settings.DrawingMember != 0 || settings.MovingJoint != 0 || settings.MovingStructure != 0;
}

bool CancelGesture(App &app) {
    Settings &settings = app.model.settings;
    if (!GestureInProgress(settings)) return false;
    settings.DrawingMember = 0;
    settings.MovingJoint = 0;
    settings.MovedJoint = 0;
    settings.MovingStructure = 0;
    app.model.OpenMember = 0;
    RestoreCurrentState(app);
    return true;
}
