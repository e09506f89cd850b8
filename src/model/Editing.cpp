// The editing operations: they change the tables and keep every member's derived values current.
#include "model/Editing.h"

#include <cmath>

#include "model/Materials.h"
#include "model/Removal.h"
#include "model/Supports.h"
#include "model/Truncate.h"

namespace {

// After one of its joints moved: the section stays, everything that follows the ends is redone.
void RederiveMemberShape(Model &model, int16_t member) {
    // The ends are put in order first because RemoveDuplicateMembers compares them position by
    // position.
    OrderMemberEnds(model, member);
    ComputeMemberGeometry(model, member);
    CopyMemberPixelEnds(model, member);
    ComputeMemberOutline(model, member);
}

bool Attached(const Member &m, int16_t joint) { return m.startJoint == joint || m.endJoint == joint; }

}  // namespace

// Joints are numbered from 1, so 0 can report a full table. The slot and its load are both reset,
// so nothing left from an earlier joint shows up in the new one. The support kind is only stored;
// PlaceSupport is what also sets the restraint flags.
int16_t AddJoint(Model &model, Point point, int16_t supportKind) {
    if (model.JointCount >= JointCapacity) return 0;
    const int16_t n = ++model.JointCount;
    model.JointTable[n] = Joint{};
    model.JointTable[n].x = point.x;
    model.JointTable[n].y = point.y;
    model.JointTable[n].support = supportKind;
    model.LoadTable[n] = JointLoad{};
    return n;
}

// The pending member already counts in MemberCount, and OpenMember remembers its number for
// FinishMember. A full table returns 0 and leaves OpenMember as it was.
int16_t StartMember(Model &model, int16_t joint) {
    if (model.MemberCount >= MemberCapacity) return 0;
    const int16_t n = ++model.MemberCount;
    // A pending member exposes no stale values: it ends where it starts until it is finished.
    model.MemberTable[n] = Member{};
    model.MemberTable[n].startJoint = joint;
    model.MemberTable[n].endJoint = joint;
    model.OpenMember = n;
    return n;
}

// Completes the member StartMember opened, using the current default section and fixity. The
// result is MemberDropped when no member is open or when both ends fall on the same spot. With
// removeDuplicates at 1, members may be deleted before the return, so a member number noted
// earlier may no longer fit.
int16_t FinishMember(Model &model, EditorHost &host, int16_t joint, int16_t removeDuplicates) {
    const int16_t m = model.OpenMember;
    if (m < 1 || m > model.MemberCount) return MemberDropped;
    // Cleared before the zero-length exit below, so a dropped member is not left marked as open.
    model.OpenMember = 0;

    Member &member = model.MemberTable[m];
    member.endJoint = joint;
    member.fixity = model.settings.DefaultFixity;
    member.materialId = model.settings.DefaultMaterial;
    member.isDouble = model.settings.UseDoubleMember;
    AssignMaterial(model, m, member.materialId);
    OrderMemberEnds(model, m);
    ComputeMemberGeometry(model, m);
    // This test needs the pixelLength just computed. After a drop, m no longer names this member,
    // so the function must leave at once.
    if (DropIfZeroLength(model, host, m) == MemberDropped) return MemberDropped;
    CopyMemberPixelEnds(model, m);
    ComputeMemberOutline(model, m);
    if (removeDuplicates == 1) RemoveDuplicateMembers(model, host);
    return MemberKept;
}

// Puts a new joint on the member and turns it into two, returning the joint's number. Both
// capacities are checked before anything changes, so a return of 0 leaves the model untouched.
int16_t SplitMember(Model &model, EditorHost &host, int16_t member, Point point) {
    if (member < 1 || member > model.MemberCount) return 0;
    if (model.JointCount >= JointCapacity || model.MemberCount >= MemberCapacity) return 0;

    // The old ends and fixity are copied now because the first piece overwrites them, while the
    // second still needs the old end and its pin bit.
    const int16_t startJoint = model.MemberTable[member].startJoint;
    const int16_t endJoint = model.MemberTable[member].endJoint;
    const int16_t fixity = model.MemberTable[member].fixity;
    const Joint s = model.JointTable[startJoint];
    const Joint e = model.JointTable[endJoint];

    Point onMember = point;
    // A vertical member has no finite slope, so x comes from the member and y stays as given.
    if (s.x == e.x) {
        onMember.x = s.x;
    } else {
        // Single precision: the slope, its product with the pixel offset and the sum with the
        // start are each rounded to float before the truncation toward zero.
        const float g = static_cast<float>(e.y - s.y) / static_cast<float>(e.x - s.x);
        // The coordinate along the longer direction is kept and the other is computed. From (0,0)
        // to (100,50), the point (31,20) has slope 0.5, so y is 15.5, cut to 15, and the joint
        // lands at (31,15). On a steep member, y is kept and x is found instead.
        if (std::fabs(g) <= 1.0f) {
            const float offset = g * static_cast<float>(point.x - s.x);
            onMember.y = TruncToInt16(static_cast<float>(s.y) + offset);
        } else {
            const float offset = static_cast<float>(point.y - s.y) / g;
            onMember.x = TruncToInt16(static_cast<float>(s.x) + offset);
        }
    }
    const int16_t n = AddJoint(model, onMember, SupportNone);

    // First piece: the start keeps its condition, the new joint is glued.
    model.MemberTable[member].endJoint = n;
    // With fixity 3, both ends pinned, this piece keeps 1 and the second piece gets 2, so neither
    // is pinned at the new joint.
    model.MemberTable[member].fixity = static_cast<int16_t>(fixity & 1);
    DeriveMember(model, member);

    // Second piece: glued at the new joint, the far end keeps its condition.
    const int16_t k = ++model.MemberCount;
    Member &second = model.MemberTable[k];
    second = Member{};
    second.startJoint = n;
    second.endJoint = endJoint;
    second.fixity = static_cast<int16_t>(fixity & 2);
    second.materialId = model.MemberTable[member].materialId;
    second.isDouble = model.MemberTable[member].isDouble;
    DeriveMember(model, k);

    if (model.settings.SoundOn == 1) host.PlayWrench();
    return n;
}

// Only members attached to the joint are redone. Nothing is deleted here, so member numbers stay
// valid for the caller.
void MoveJointTo(Model &model, int16_t joint, Point point) {
    model.JointTable[joint].x = point.x;
    model.JointTable[joint].y = point.y;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        if (Attached(model.MemberTable[m], joint)) RederiveMemberShape(model, m);
    }
}

// The kept joint moves to the removed joint's position but retains its own support and load. The
// members are moved over to it first and the joint is deleted last, when no member refers to it
// any more.
void MergeJoints(Model &model, EditorHost &host, int16_t keptJoint, int16_t removedJoint) {
    if (keptJoint == removedJoint) return;
    model.JointTable[keptJoint].x = model.JointTable[removedJoint].x;
    model.JointTable[keptJoint].y = model.JointTable[removedJoint].y;
    // Only the members of the two joints change; the others keep their edited effective lengths.
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        Member &member = model.MemberTable[m];
        if (!Attached(member, keptJoint) && !Attached(member, removedJoint)) continue;
        if (member.startJoint == removedJoint) member.startJoint = keptJoint;
        if (member.endJoint == removedJoint) member.endJoint = keptJoint;
        RederiveMemberShape(model, m);
    }
    // A member that joined the two joints now has the kept joint at both ends and goes here. Two
    // members that ran from them to a common third joint now coincide, and the next call handles
    // those.
    RemoveZeroLengthMembers(model, host);
    RemoveDuplicateMembers(model, host);
    DeleteJoint(model, host, removedJoint);
}

// All joints shift by the same amount, so lengths and slopes stay the same and only the pixel ends
// and outlines are redone. The sums are narrowed to 16 bits, so the caller must choose offsets
// that keep the coordinates in that range.
void MoveStructure(Model &model, int dx, int dy) {
    for (int16_t j = 1; j <= model.JointCount; ++j) {
        Joint &joint = model.JointTable[j];
        joint.x = static_cast<int16_t>(joint.x + dx);
        joint.y = static_cast<int16_t>(joint.y + dy);
    }
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        CopyMemberPixelEnds(model, m);
        ComputeMemberOutline(model, m);
    }
}

// The redraw is requested after the table has changed, so the host draws the structure without the
// joint.
void DeleteJoint(Model &model, EditorHost &host, int16_t joint) {
    RemoveJoint(model, joint);
    host.AreaRedraw();
}

void DeleteMember(Model &model, EditorHost &host, int16_t member) {
    RemoveMember(model, member);
    host.FullRedraw();
}

// The comparison with zero is exact and relies on a current pixelLength. After MemberDropped, the
// number passed in must not be used for this member again.
int16_t DropIfZeroLength(Model &model, EditorHost &host, int16_t member) {
    if (model.MemberTable[member].pixelLength != 0.0) return MemberKept;
    DeleteMember(model, host, member);
    return MemberDropped;
}

// If members 3 and 4 both have zero length, deleting 3 moves 4 into its place while the loop goes
// on to 4; the next pass removes it. The passes end once one deletes nothing.
void RemoveZeroLengthMembers(Model &model, EditorHost &host) {
    bool deleted = true;
    while (deleted) {
        deleted = false;
        // A member moved down into a deleted one's place waits for the next pass.
        for (int16_t m = 1; m <= model.MemberCount; ++m) {
            if (model.MemberTable[m].pixelLength == 0.0) {
                DeleteMember(model, host, m);
                deleted = true;
            }
        }
    }
}

// Only the end joints are compared, so two members on the same joints count as duplicates even
// when their sections differ. If 2 and 5 are the only such pair, the search stops at i = 2, j = 5
// and deletes member 2. Passes repeat until one finds no pair.
void RemoveDuplicateMembers(Model &model, EditorHost &host) {
    bool deleted = true;
    while (deleted) {
        deleted = false;
        for (int16_t i = 1; i <= model.MemberCount; ++i) {
            for (int16_t j = 1; j <= model.MemberCount; ++j) {
                if (j == i) continue;
                const Member &a = model.MemberTable[i];
                const Member &b = model.MemberTable[j];
                if (a.startJoint == b.startJoint && a.endJoint == b.endJoint) {
                    // Ends are held in order, so duplicates match end for end; the older goes.
                    DeleteMember(model, host, i);
                    deleted = true;
                    // The references a and b and the number i no longer stand for the compared
                    // pair after the deletion, so the inner search must stop.
                    break;
                }
            }
        }
    }
}

void SetSupportRestraints(Model &model, int16_t joint, int16_t supportKind) {
    const SupportRestraints *r = RestraintsOfSupport(supportKind);
    if (r == nullptr) return;   // no support: the flags stay
    Joint &j = model.JointTable[joint];
    j.restrainRot = r->rot;
    j.restrainY = r->y;
    j.restrainX = r->x;
}

// A kind without a restraint entry changes the support but leaves the earlier flags in place.
void PlaceSupport(Model &model, int16_t joint, int16_t supportKind) {
    model.JointTable[joint].support = supportKind;
    SetSupportRestraints(model, joint, supportKind);
}

void RemoveSupport(Model &model, EditorHost &host, int16_t joint) {
    Joint &j = model.JointTable[joint];
    j.support = SupportNone;
    // The flags are cleared by hand because SetSupportRestraints leaves them alone when there is
    // no support.
    j.restrainRot = 0;
    j.restrainY = 0;
    j.restrainX = 0;
    host.FullRedraw();
}

// Upward and rightward loads are positive. Each call replaces one component and keeps the other:
// with magnitude 10, up and then right gives fy 10 and fx 10, while a following down turns fy into
// -10. Other directions change nothing.
void PlaceLoad(Model &model, int16_t joint, int16_t direction) {
    JointLoad &load = model.LoadTable[joint];
    const float magnitude = model.settings.DefaultLoadMagnitude;
    switch (direction) {
    case LoadUp: load.fy = magnitude; break;
    case LoadDown: load.fy = -magnitude; break;
    case LoadRight: load.fx = magnitude; break;
    case LoadLeft: load.fx = -magnitude; break;
    default: break;
    }
}

void RemoveLoad(Model &model, EditorHost &host, int16_t joint) {
    JointLoad &load = model.LoadTable[joint];
    load.moment = 0;
    load.fy = 0;
    load.fx = 0;
    host.FullRedraw();
}

// Applies the current default section to an existing member. Its joints do not move, so the end
// order and pixel ends need no update.
void SetMemberSection(Model &model, int16_t member) {
    Member &m = model.MemberTable[member];
    m.materialId = model.settings.DefaultMaterial;
    m.isDouble = model.settings.UseDoubleMember;
    AssignMaterial(model, member, m.materialId);
    ComputeMemberGeometry(model, member);
    ComputeMemberOutline(model, member);
}

// Replaces the condition of both ends at once; PinMemberEnd and GlueMemberEnd change a single end.
void SetMemberFixity(Model &model, int16_t member) {
    model.MemberTable[member].fixity = model.settings.DefaultFixity;
}

// Bit 0 of fixity pins the start, bit 1 the end.
void PinMemberEnd(Model &model, int16_t member, int16_t end) {
    // The end number doubles as the bit mask, so 3 would pin both ends and is refused. Fixity 1
    // with end 2 becomes 3.
    if (end != 1 && end != 2) return;
    model.MemberTable[member].fixity = static_cast<int16_t>(model.MemberTable[member].fixity | end);
}

// Clears just the bit of the given end: fixity 3 with end 1 becomes 2, so the other end stays
// pinned.
void GlueMemberEnd(Model &model, int16_t member, int16_t end) {
    if (end != 1 && end != 2) return;
    model.MemberTable[member].fixity = static_cast<int16_t>(model.MemberTable[member].fixity & ~end);
}
