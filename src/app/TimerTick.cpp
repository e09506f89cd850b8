// The one-second tick: menu greying, then the limits of 99 joints and 200 members.
#include "app/TimerTick.h"

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/UndoHistory.h"
#include "app/Redraw.h"
#include "model/Removal.h"

namespace {

// Keeps the menus' greying in step with the structure and trims it back to its limits. The tick
// gives up while the app is busy, otherwise marks itself busy, greys the items, removes at most
// one joint and one member, and records the result for undo. The greying reads only the model's
// counts and settings flags, so it can also run alone.
constexpr int16_t MemberItems[] = {207, 112, 209, 111, 264, 223, 212, 211};
constexpr int16_t JointItems[] = {2002, 208, 104, 193, 165, 164};
constexpr int16_t StructureItems[] = {122, 290, 1003, 1004, 1005, 1006, 102, 304};

// N is deduced from the array, so lists of different lengths need no separate count.
template <size_t N>
void EnableAll(App &app, const int16_t (&items)[N], bool enabled) {
    for (int16_t id : items) EnableMenuItem(app.menus, id, enabled);
}

}  // namespace

void ApplyMenuGreying(App &app) {
    const Model &model = app.model;
    const Settings &settings = model.settings;
    EnableAll(app, MemberItems, model.MemberCount != 0);
    EnableAll(app, JointItems, model.JointCount != 0);
    EnableAll(app, StructureItems, model.JointCount != 0 || model.MemberCount != 0);
    EnableMenuItem(app.menus, 230, settings.ResultsValid == 1);
    for (int16_t id : {CmdShowMemberForces, CmdViewMemberTable}) EnableMenuItem(app.menus, id, settings.ResultsValid == 1);
    // Must follow the JointItems pass, which enables 193 whenever there are joints; this line can
    // only take that away.
    if (settings.DisplacementsValid != 1) EnableMenuItem(app.menus, 193, false);
    EnableMenuItem(app.menus, 314, settings.BackgroundShown == 1);
    EnableMenuItem(app.menus, 315, settings.BackgroundShown == 1);
}

void TimerTick(App &app) {
    if (app.busy != 0) return;
    BusyScope busy(app);
    ApplyMenuGreying(app);

    const Settings &settings = app.model.settings;
    // The greying above still ran; only the limits wait until the drag ends.
    if (settings.DrawingMember == 1 || settings.MovingJoint == 1 || settings.MovingStructure == 1) return;
    if (app.model.JointCount >= MaxJoints + 1) {
        app.platform.ShowMessage("Maximum Number of Joints Exceeded - Deleting Joint(s)", "",
                                 MessageStyle::OkInformation);
        // The message box lets other things run; trim only what is still over the limit.
        if (app.model.JointCount >= MaxJoints + 1) {
            // The count serves as the number of the last joint. Two joints over the limit take two
            // ticks, with a message each.
            RemoveJoint(app.model, app.model.JointCount);
            AreaRedraw(app);
        }
    }
    if (app.model.MemberCount > MaxMembers) {
        app.platform.ShowMessage("Maximum Number of Members Exceeded - Deleting Member(s)", "",
                                 MessageStyle::OkInformation);
        if (app.model.MemberCount > MaxMembers) {
            RemoveMember(app.model, app.model.MemberCount);
            FullRedraw(app);
        }
    }
    // The trim is a step of its own: undoing it brings them back until the next tick.
    RecordStructureChange(app, StepKind::Trim);
}
