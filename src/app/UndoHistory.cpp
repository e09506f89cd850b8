// Undo and redo: the file text before and after each change, and the Edit items that name them.
#include "app/UndoHistory.h"

#include <array>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/MenuTable.h"
#include "app/MouseEdits.h"
#include "app/Redraw.h"
#include "io/StructureFile.h"

namespace {

// Keeps undo as a line of whole file texts with an index on the current one, and steps that name
// the moves between neighbours. Recording adds a state only when the text differs from the current
// one; undo and redo read a neighbouring text back into the model and then move the index. The
// code keeps one state more than steps, and bytes equal to the summed length of the states.
// StartHistory must run first, and recording does so itself when the history is empty.
struct StepName {
    const char *english;
    const char *spanish;
};

// Indexed by the numeric value of StepKind, so the rows must keep the order of that enum, and a
// new kind needs its row at the same place.
constexpr std::array<StepName, 16> StepNames{{
    {"Edit", "Edición"},
    {"Add Member", "Añadir Miembro"},
    {"Add Joint", "Añadir Juntura"},
    {"Move Joint", "Mover Juntura"},
    {"Move Structure", "Mover Estructura"},
    {"Merge Joints", "Unir Junturas"},
    {"Delete Member", "Borrar Miembro"},
    {"Delete Joint", "Borrar Juntura"},
    {"Support", "Soporte"},
    {"Load", "Carga"},
    {"Material Type", "Tipo de Material"},
    {"Fixity", "Fijación"},
    {"Member Properties", "Propiedades del Miembro"},
    {"Trim to the Limits", "Recorte a los Límites"},
    {"Command", "Comando"},
    {"Joint Properties", "Propiedades de la Juntura"},
}};

// A menu caption without its mnemonic mark and trailing dots or spaces.
std::string PlainCaption(const std::string &caption) {
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        // Drops the mark and keeps the character after it, so "&Open..." becomes "Open" once the
        // dots are trimmed, and a doubled mark leaves one.
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        plain += caption[i];
    }
    while (!plain.empty() && (plain.back() == '.' || plain.back() == ' ')) plain.pop_back();
    return plain;
}

std::string CurrentText(const App &app) { return StructureFileText(app.model, true); }

// The structure becomes the state's; it is unsaved unless the state is the one last saved.
// False, the structure as it was, when the text is not read back (it always is: it is ours).
bool Restore(App &app, const std::string &text) {
    const UndoHistory &history = app.history;
    std::string reason;
    if (ReadStructureText(app.model, text, &reason) != 0) return false;
    // Compares texts and not positions, so undoing or redoing back to the saved content counts as
    // saved again.
    app.model.settings.SavedFlag = history.savedKnown && text == history.savedText ? 1 : 0;
    FullRedraw(app);
    ShowUndoItems(app);
    return true;
}

// Stops at index 0, so the current state is never dropped, even when its text alone exceeds the
// byte limit. Each round takes the oldest state with the step leading out of it and lowers index
// by one, which keeps index on the same text.
void DropOldest(UndoHistory &history) {
    while (history.index > 0 && (history.steps.size() > MaxUndoSteps || history.bytes > MaxUndoBytes)) {
        history.bytes -= history.states.front().size();
        history.states.pop_front();
        history.steps.pop_front();
        --history.index;
    }
}

}  // namespace

void StartHistory(App &app) {
    UndoHistory &history = app.history;
    history.states.assign(1, CurrentText(app));
    history.steps.clear();
    history.index = 0;
    history.bytes = history.states.front().size();
    history.savedKnown = app.model.settings.SavedFlag == 1;
    // When the structure is unsaved, savedText may still hold an older text; savedKnown at false
    // keeps Restore from trusting it.
    if (history.savedKnown) history.savedText = history.states.front();
    ShowUndoItems(app);
}

void RecordStructureChange(App &app, StepKind kind, int16_t command) {
    UndoHistory &history = app.history;
    if (history.states.empty()) StartHistory(app);
    if (GestureInProgress(app.model.settings)) return;   // a step is never split
    std::string text = CurrentText(app);
    const bool saved = app.model.settings.SavedFlag == 1;
    // No new step, but a save leaves the text alike while the flag turns 1, so the saved mark is
    // moved here.
    if (text == history.states[history.index]) {
        if (saved) {
            history.savedText = std::move(text);
            history.savedKnown = true;
        }
        return;
    }
    // A new change: what could be redone is gone.
    while (history.states.size() > history.index + 1) {
        history.bytes -= history.states.back().size();
        history.states.pop_back();
        history.steps.pop_back();
    }
    // Size and saved copy are taken before the text is moved into the deque, which leaves it
    // unspecified.
    history.bytes += text.size();
    if (saved) {
        history.savedText = text;
        history.savedKnown = true;
    }
    history.states.push_back(std::move(text));
    history.steps.push_back({kind, command});
    ++history.index;
    DropOldest(history);
    ShowUndoItems(app);
}

void RestoreCurrentState(App &app) {
    if (app.history.states.empty()) return;
    Restore(app, app.history.states[app.history.index]);
}

bool CanUndo(const App &app) { return app.history.index > 0; }

bool CanRedo(const App &app) { return app.history.index + 1 < app.history.states.size(); }

void UndoStep(App &app) {
    // A cancelled gesture uses up the command: no step is undone as well.
    if (CancelGesture(app)) return;
    if (!CanUndo(app)) return;
    // The index moves only after the text was read back, so a failed read leaves the history where
    // it was. Restore refreshed the captions with the old index, hence the second refresh below.
    if (!Restore(app, app.history.states[app.history.index - 1])) return;
    --app.history.index;
    ShowUndoItems(app);
}

void RedoStep(App &app) {
    if (CancelGesture(app)) return;
    if (!CanRedo(app)) return;
    if (!Restore(app, app.history.states[app.history.index + 1])) return;
    ++app.history.index;
    ShowUndoItems(app);
}

void ShowUndoItems(App &app) {
    const UndoHistory &history = app.history;
    const bool undo = CanUndo(app), redo = CanRedo(app);
    for (Language language : {Language::English, Language::Spanish}) {
        const bool english = language == Language::English;
        auto name = [&](size_t step) {
            const UndoStepName &done = history.steps[step];
            // Appends, not "literal" + string: GCC 12 at -O3 warns of an overlapping copy there.
            std::string shown(" ");
            const MenuNode *item = done.kind == StepKind::Command ? FindMenuItem(MenuBar(language), done.command) : nullptr;
            if (item != nullptr) {
                shown += PlainCaption(item->caption);
            } else {
                const StepName &n = StepNames[static_cast<size_t>(done.kind)];
                shown += english ? n.english : n.spanish;
            }
            return shown;
        };
        auto &items = app.menus.bars[static_cast<size_t>(language)].items;
        MenuItemState &undoItem = items[CmdUndo];
        undoItem.caption = english ? "&Undo" : "&Deshacer";
        // steps[index - 1] led to the current state and steps[index] leads away from it: at index
        // 3, Undo names step 2 and Redo step 3.
        if (undo) undoItem.caption += name(history.index - 1);
        undoItem.enabled = undo;
        MenuItemState &redoItem = items[CmdRedo];
        redoItem.caption = english ? "&Redo" : "&Rehacer";
        if (redo) redoItem.caption += name(history.index);
        redoItem.enabled = redo;
    }
    ++app.menus.revision;
}
