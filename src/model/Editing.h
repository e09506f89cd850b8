// The editing operations: joints, members, supports, loads, sections and end fixities.
// Callers run MarkStructureChanged first where the change is the user's; none of these does.
#pragma once

#include <cstdint>

#include "model/EditModes.h"
#include "model/EditorHost.h"
#include "model/MemberGeometry.h"
#include "model/Model.h"
#include "model/Settings.h"

// Results of FinishMember and DropIfZeroLength.
constexpr int16_t MemberDropped = 0;
constexpr int16_t MemberKept = 1;

// Appends a joint with this support code and empty restraints and loads; its number, or 0
// (nothing changed) when the JointTable has no free entry.
int16_t AddJoint(Model &model, Point point, int16_t supportKind);
// Appends the OpenMember starting (and, until FinishMember, ending) at the joint; its number,
// or 0 when the MemberTable has no free entry.
int16_t StartMember(Model &model, int16_t joint);
// Ends the OpenMember at the joint with the default section, fixity and double flag.
// MemberDropped when it has length 0 (or there is no OpenMember), MemberKept otherwise.
int16_t FinishMember(Model &model, EditorHost &host, int16_t joint, int16_t removeDuplicates);
// Puts a new joint on the member where the point projects on it and divides the member
// there; the new joint's number, or 0 when either table has no free entry.
int16_t SplitMember(Model &model, EditorHost &host, int16_t member, Point point);
void MoveJointTo(Model &model, int16_t joint, Point point);
// The kept joint takes the removed one's place; the removed one and its loads go.
void MergeJoints(Model &model, EditorHost &host, int16_t keptJoint, int16_t removedJoint);
void MoveStructure(Model &model, int dx, int dy);
void DeleteJoint(Model &model, EditorHost &host, int16_t joint);
void DeleteMember(Model &model, EditorHost &host, int16_t member);
int16_t DropIfZeroLength(Model &model, EditorHost &host, int16_t member);
void RemoveZeroLengthMembers(Model &model, EditorHost &host);
void RemoveDuplicateMembers(Model &model, EditorHost &host);
void PlaceSupport(Model &model, int16_t joint, int16_t supportKind);
void SetSupportRestraints(Model &model, int16_t joint, int16_t supportKind);
void RemoveSupport(Model &model, EditorHost &host, int16_t joint);
// direction: LoadUp, LoadDown, LoadLeft or LoadRight; the other component stays.
void PlaceLoad(Model &model, int16_t joint, int16_t direction);
void RemoveLoad(Model &model, EditorHost &host, int16_t joint);
void SetMemberSection(Model &model, int16_t member);
void SetMemberFixity(Model &model, int16_t member);
// end: 1 the start, 2 the end.
void PinMemberEnd(Model &model, int16_t member, int16_t end);
void GlueMemberEnd(Model &model, int16_t member, int16_t end);
