// Undo and redo of the changes to what the data file stores: each state is the file's text,
// so an undo gives back exactly the file the program would have written then.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

struct App;

// What a step did, for the Undo and Redo captions of both bars.
enum class StepKind : uint8_t {
    Edit, AddMember, AddJoint, MoveJoint, MoveStructure, MergeJoints, DeleteMember, DeleteJoint,
    Support, Load, Material, Fixity, MemberProperties, Trim, Command, JointProperties,
};

struct UndoStepName {
    StepKind kind = StepKind::Edit;
    int16_t command = 0;   // the menu command of a Command step, named by its caption
};

struct UndoHistory {
    std::deque<std::string> states;    // states[0] the oldest kept; states[index] the current one
    std::deque<UndoStepName> steps;    // steps[i] led from states[i] to states[i + 1]
    size_t index = 0;
    size_t bytes = 0;                  // the texts held
    std::string savedText;             // the state last saved or read, when it is known
    bool savedKnown = false;
    int16_t pressJoints = 0, pressMembers = 0;   // the counts when the gesture began, to name it
};

// Bounds: at least 1000 steps of the largest structure fit; past either the oldest steps go.
constexpr size_t MaxUndoSteps = 5000;
constexpr size_t MaxUndoBytes = 48u << 20;

// New, Open and the start: the structure as it stands is the only state.
void StartHistory(App &app);
// After anything that may have changed the structure: a step when the file text changed.
void RecordStructureChange(App &app, StepKind kind, int16_t command = 0);
// The structure goes back to the history's current state: what a gesture changed so far goes.
void RestoreCurrentState(App &app);
bool CanUndo(const App &app);
bool CanRedo(const App &app);
// Edit, Undo and Redo. A gesture in progress is cancelled first: the structure goes back to
// where it stood before the gesture, and that is all the first Undo does.
void UndoStep(App &app);
void RedoStep(App &app);
// The captions ("&Undo Add Member") and greying of the two Edit items on both bars.
void ShowUndoItems(App &app);
