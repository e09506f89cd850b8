// The command table: mode commands, toggles, choice groups, New, the file and display commands;
// the check-mark groups the menu table marks.
#include "app/Commands.h"

#include "app/AnalyzeCommand.h"
#include "app/App.h"
#include "app/AssignmentRulesCommand.h"
#include "app/CommandIds.h"
#include "app/EditorDialogs.h"
#include "app/FileCommands.h"
#include "app/ImageCommands.h"
#include "app/LiveResults.h"
#include "app/MemberTableWindow.h"
#include "app/MouseEdits.h"
#include "app/Redraw.h"
#include "app/RecentFiles.h"
#include "app/ReportWindows.h"
#include "app/SavePrompt.h"
#include "app/TemplateCommand.h"
#include "app/Zoom.h"
#include "model/Materials.h"
#include "app/UndoHistory.h"
#include "app/UserGuide.h"
#include "model/ModelReset.h"
#include "model/Totals.h"
#include "render/Layers.h"
#include "render/StressLegend.h"
#include "render/StructureDrawing.h"

namespace {

// Carries out menu commands by id. RunCommand drops unfinished editing, then PerformCommand offers
// the id to one group after another: the mode table, the toggles, the choice groups, the drawing
// sizes, and the file, zoom, recent and display commands. The first group that knows the id
// handles it. What the commands share is app.model.settings, whose EditMode decides what
// ShowModeMarks checks afterwards, and the history is told last, when the structure has its final
// form. Undo and Redo skip this path, and a dropped file takes a shorter one of its own.
enum class Refresh { None, Area, Full };
enum class Extra { None, MaterialLabels, FixityMarks, MemberNumbers, JointNumbers, LoadMagnitudes };

// One row drives RunModeCommand: the refresh is done first, then the extra labels are drawn over
// it, then the id becomes the EditMode. Row 207, for example, redraws in full, draws the member
// numbers and leaves EditMode at 207.
struct ModeCommand {
    int16_t id;
    Refresh refresh;
    Extra extra;
};

constexpr ModeCommand ModeCommands[] = {
    {166, Refresh::Area, Extra::None},           {167, Refresh::Area, Extra::None},
    {104, Refresh::Area, Extra::None},           {2002, Refresh::Area, Extra::None},
    {112, Refresh::Area, Extra::None},           {111, Refresh::Area, Extra::MaterialLabels},
    {264, Refresh::Area, Extra::MaterialLabels}, {223, Refresh::Area, Extra::FixityMarks},
    {209, Refresh::Area, Extra::FixityMarks},    {212, Refresh::Area, Extra::FixityMarks},
    {211, Refresh::Area, Extra::FixityMarks},    {207, Refresh::Full, Extra::MemberNumbers},
    {208, Refresh::Area, Extra::JointNumbers},   {193, Refresh::None, Extra::None},
    {327, Refresh::None, Extra::None},           {328, Refresh::None, Extra::None},
    {159, Refresh::Area, Extra::None},           {160, Refresh::Area, Extra::None},
    {335, Refresh::Area, Extra::None},           {133, Refresh::Area, Extra::None},
    {164, Refresh::Area, Extra::None},           {195, Refresh::Area, Extra::None},
    {196, Refresh::Area, Extra::None},           {197, Refresh::Area, Extra::None},
    {198, Refresh::Area, Extra::None},           {165, Refresh::Area, Extra::None},
    {319, Refresh::Area, Extra::LoadMagnitudes}, {290, Refresh::Area, Extra::None},
    {333, Refresh::None, Extra::None},           {CmdShowMemberForces, Refresh::None, Extra::None},
};

// A nullptr means the id is no mode command, and PerformCommand goes on to the toggles.
const ModeCommand *FindModeCommand(int16_t id) {
    for (const ModeCommand &command : ModeCommands)
        if (command.id == id) return &command;
    return nullptr;
}

// The pointer leads into the Settings passed in, so Toggle changes the live value. A new on/off
// setting needs its case here, and one in Toggle too if the picture or another setting depends on
// it.
int16_t *ToggledSetting(Settings &settings, int16_t id) {
    switch (id) {
    case CmdShowGrid: return &settings.ShowGrid;
    case CmdShowRulers: return &settings.ShowRulers;
    case CmdFadeBackground: return &settings.BackgroundFaded;
    case CmdSound: return &settings.SoundOn;
    case CmdUseDoubleMember: return &settings.UseDoubleMember;
    case CmdCalculateMaximum: return &settings.CalculateMaximum;
    case CmdIncludeMemberWeight: return &settings.IncludeMemberWeight;
    case CmdShowBrokenMembers: return &settings.ShowBrokenMembers;
    case CmdShowBentMembers: return &settings.ShowBentMembers;
    case CmdShowStressLevels: return &settings.ShowStressLevels;
    case CmdShowTriangles: return &settings.ShowTriangles;
    case CmdShowCollapse: return &settings.ShowCollapse;
    case CmdShowDisplacements: return &settings.ShowDisplacements;
    case CmdLiveResults: return &settings.LiveResults;
    default: return nullptr;
    }
}

// The setting is a reference into app.model.settings, so the cases below already see the new value
// when they read the settings.
void Toggle(App &app, int16_t id, int16_t &setting) {
    Settings &settings = app.model.settings;
    // Any nonzero value counts as on and becomes 0, so the setting is 0 or 1 afterwards.
    setting = setting == 0 ? 1 : 0;
    CheckMenuItem(app.menus, id, setting == 1);
    switch (id) {
    case CmdShowGrid:
    case CmdShowRulers:
    case CmdFadeBackground: FullRedraw(app); break;
    case CmdShowBrokenMembers:
    case CmdShowStressLevels:
        AreaRedraw(app);
        // The legend is drawn after the area redraw and needs a copy of its own to follow it. With
        // the stress colours not shown, the redraw alone is enough.
        if (StressColoursShown(app.model)) {
            DrawStressLegend(app.drawing, app.model);
            AreaCopy(app);
        }
        break;
    case CmdShowTriangles: AreaRedraw(app); break;
    case CmdLiveResults: SetLiveResults(app, setting); break;
    case CmdCalculateMaximum:
    case CmdIncludeMemberWeight: RedrawForLiveResults(app); break;
    case CmdShowCollapse:
        // Collapse and displacements exclude each other, and one of them is on after either
        // toggle: switching collapse off switches displacements on. The partner is set directly,
        // since going through Toggle would flip the first one back.
        settings.ShowDisplacements = settings.ShowCollapse == 1 ? 0 : 1;
        CheckMenuItem(app.menus, CmdShowDisplacements, settings.ShowDisplacements == 1);
        break;
    case CmdShowDisplacements:
        settings.ShowCollapse = settings.ShowDisplacements == 1 ? 0 : 1;
        CheckMenuItem(app.menus, CmdShowCollapse, settings.ShowCollapse == 1);
        break;
    default: break;
    }
}

void RunModeCommand(App &app, const ModeCommand &command) {
    Settings &settings = app.model.settings;
    // Measuring and the rulers are not shown together. Going through Toggle also clears the menu
    // mark and redraws without the rulers.
    if (command.id == CmdMeasure && settings.ShowRulers == 1) Toggle(app, CmdShowRulers, settings.ShowRulers);
    if (command.refresh == Refresh::Area) AreaRedraw(app);
    if (command.refresh == Refresh::Full) FullRedraw(app);
    // Choosing the move command again starts afresh, with no joint picked up.
    if (command.id == CmdMoveJoint) settings.MovingJoint = 0;
    // Labels come after the redraw so that they land on the fresh picture. They are not part of
    // the redraw call, so a later redraw has to be followed by them again.
    switch (command.extra) {
    case Extra::MaterialLabels: DrawMaterialLabels(app.drawing, app.model, app.platform); break;
    case Extra::FixityMarks: DrawFixityMarks(app.drawing, app.model, app.platform); break;
    case Extra::MemberNumbers: DrawMemberNumbers(app.drawing, app.model, app.platform); break;
    case Extra::JointNumbers: DrawJointNumbers(app.drawing, app.model, app.platform); break;
    case Extra::LoadMagnitudes: DrawLoadMagnitudes(app.drawing, app.model, app.platform); break;
    case Extra::None: break;
    }
    // Adding a member and adding a joint are one mode, so both ids give ModeAdd and ShowModeMarks
    // checks both items. Elsewhere the command id itself is the mode. EditMode is set last, so the
    // redraws above still run under the previous mode.
    bool isAdd = command.id == CmdAddMember || command.id == CmdAddJoint;
    settings.EditMode = isAdd ? ModeAdd : command.id;
}

struct SpeedChoice {
    int16_t id;
    int16_t delay;   // milliseconds per animation step
};
constexpr SpeedChoice SpeedChoices[] = {{186, 0}, {187, 200}, {188, 400}, {189, 600}, {190, 800}, {191, 2000}};

struct ExaggerationChoice {
    int16_t id;
    int16_t factor;   // 0: Auto
};
constexpr ExaggerationChoice ExaggerationChoices[] = {
    {CmdExaggerate1, 1}, {CmdExaggerate10, 10}, {CmdExaggerate100, 100}, {CmdExaggerateAuto, 0}};

// The factor applies from the next Analyze: the picture on screen stays as it was drawn.
bool RunExaggerationChoice(App &app, int16_t id) {
    for (const ExaggerationChoice &choice : ExaggerationChoices) {
        if (choice.id != id) continue;
        // One pass sets and clears the whole group: for CmdExaggerate10 it checks that item,
        // unchecks the other three, and the factor becomes 10.
        for (const ExaggerationChoice &other : ExaggerationChoices) CheckMenuItem(app.menus, other.id, other.id == id);
        app.model.settings.DeflectionExaggeration = choice.factor;
        return true;
    }
    return false;
}

// Returns true when the id belonged to a choice group, which ends the search in PerformCommand;
// false leaves everything untouched.
bool RunChoice(App &app, int16_t id) {
    Settings &settings = app.model.settings;
    for (const SpeedChoice &choice : SpeedChoices) {
        if (choice.id != id) continue;
        // Clearing must come before checking, because it takes the mark from the whole group, the
        // chosen item included. For id 188 the speed marks go, 188 is checked and the delay
        // becomes 400.
        ClearSpeedMarks(app);
        CheckMenuItem(app.menus, id, true);
        settings.AnimationDelay = choice.delay;
        return true;
    }
    if (RunExaggerationChoice(app, id)) return true;
    // The section ids are also the material ids, so the material lookup doubles as the test for a
    // section item and the id can be stored as it is.
    if (FindMaterial(id) != nullptr) {
        ClearMaterialMarks(app);
        CheckMenuItem(app.menus, id, true);
        settings.DefaultMaterial = id;
        return true;
    }
    switch (id) {
    case CmdDefaultPinned:
        CheckMenuItem(app.menus, CmdDefaultFixed, false);
        CheckMenuItem(app.menus, CmdDefaultPinned, true);
        settings.DefaultFixity = FixityPP;
        return true;
    case CmdDefaultFixed:
        CheckMenuItem(app.menus, CmdDefaultFixed, true);
        CheckMenuItem(app.menus, CmdDefaultPinned, false);
        settings.DefaultFixity = FixityFF;
        return true;
    case CmdEnglish:
        // The new bar is attached before the language marks are set, so they are set with that bar
        // in force.
        AttachMenuBar(app.menus, Language::English);
        CheckMenuItem(app.menus, CmdEnglish, true);
        CheckMenuItem(app.menus, CmdSpanish, false);
        return true;
    case CmdSpanish:
        AttachMenuBar(app.menus, Language::Spanish);
        CheckMenuItem(app.menus, CmdEnglish, false);
        CheckMenuItem(app.menus, CmdSpanish, true);
        return true;
    default: return false;
    }
}

void NewStructure(App &app, const DrawingSize &size) {
    // When the prompt returns false nothing has been touched yet, and the structure stays as it
    // is.
    if (!AskToSaveChanges(app)) return;
    ClearStructure(app.model);
    Settings &settings = app.model.settings;
    SetDrawingSize(settings, size);
    // Cleared before ShowFileTitle so that the title no longer goes by the previous file.
    app.file.HasFileName = 0;
    ShowFileTitle(app);
    // A new, empty structure counts as saved, and nothing computed for the old one may still pass
    // as valid.
    settings.SavedFlag = 1;
    settings.ResultsValid = 0;
    settings.DisplacementsValid = 0;
    FullRedraw(app);
    // Comes last, when the cleared structure and its drawing size are both in place.
    StartHistory(app);
}

// The size in force; a code a data file held that names no size gives the size of its units
// and scale, or the small English one.
const DrawingSize &SizeInForce(const Settings &settings) {
    if (const DrawingSize *size = FindDrawingSize(settings.DrawingSizeCode)) return *size;
    // Units and factor must both match, and the first such row is taken.
    for (const DrawingSize &size : DrawingSizes)
        if (size.englishUnits == settings.EnglishUnits && size.factor == settings.DrawingSizeFactor) return size;
    return DrawingSizes[0];
}

// The step is a plain function pointer, so a lambda passed here cannot capture anything and gets
// the App as its argument.
void WithWaitCursor(App &app, void (*step)(App &)) {
    app.platform.SetCursor(CursorKind::Wait);
    step(app);
    app.platform.SetCursor(CursorKind::Normal);
}

// True means the id was a file command, not that it succeeded: a declined save prompt or a
// cancelled exit also returns true, so no later group is tried.
bool RunFileCommand(App &app, int16_t id) {
    switch (id) {
    case CmdOpen:
        if (!AskToSaveChanges(app)) return true;
        OpenStructureFile(app);
        FinishOpen(app);
        return true;
    case CmdSave:
        SaveStructureFile(app);
        app.platform.SetCursor(CursorKind::Normal);
        return true;
    case CmdSaveAs:
        SaveStructureFileAs(app);
        WindowCopy(app);
        app.platform.SetCursor(CursorKind::Normal);
        return true;
    case CmdPrintModel:
        WithWaitCursor(app, [](App &a) {
            PrintStructureDrawing(a);
            FullRedraw(a);
        });
        return true;
    case CmdPrintTemplate:
        WithWaitCursor(app, [](App &a) {
            PrintFullSizeTemplate(a);
            FullRedraw(a);
        });
        return true;
    case CmdCopyToClipboard: WithWaitCursor(app, CopyDrawingToClipboard); return true;
    case CmdExportDxf:
        ExportDxf(app);
        app.platform.SetCursor(CursorKind::Normal);
        return true;
    case CmdExportJpg: ExportJpg(app); return true;
    case CmdExit:
        // The window closes only when CloseSequence agrees; otherwise the program carries on.
        if (CloseSequence(app)) app.platform.CloseWindow();
        return true;
    default: return false;
    }
}

bool RunDisplayCommand(App &app, int16_t id) {
    Settings &settings = app.model.settings;
    switch (id) {
    case CmdRefreshWindow:
        FullRedraw(app);
        // The redraw above still runs with the old ratios. The loop covers the whole table from 1
        // to MaxMembers, not just the members in use, and afterwards PlayCrackSounds finds no
        // member above 1.0.
        for (int16_t member = 1; member <= MaxMembers; ++member) app.model.MemberTable[member].ratio = 0;
        return true;
    case CmdRepositionWindow: app.platform.RepositionWindow(); return true;
    case CmdLoadBackground:
        // A nonzero result means no image was loaded, so the grid and BackgroundShown keep their
        // state.
        if (LoadBackgroundImage(app) != 0) return true;
        if (settings.ShowGrid == 1) {
            settings.ShowGrid = 0;
            CheckMenuItem(app.menus, CmdShowGrid, false);
            FullRedraw(app);
        }
        settings.BackgroundShown = 1;
        return true;
    case CmdClearBackground:
        ClearBackgroundImage(app);
        // Both flags are reset before the redraw, which then draws without a background.
        settings.BackgroundShown = 0;
        settings.BackgroundFaded = 0;
        CheckMenuItem(app.menus, CmdFadeBackground, false);   // the faded state is reset with it
        FullRedraw(app);
        return true;
    case CmdSetDefaultMagnitude: OpenLoadMagnitudeDialog(app); return true;
    case CmdAnalyze: AnalyzeCommand(app); return true;
    case CmdViewData:
        WithWaitCursor(app, [](App &a) {
            // The totals are computed just before the window opens, so that the report matches the
            // present structure.
            ComputeMaterialTotals(a.model);
            OpenDataReportWindow(a);
        });
        return true;
    case CmdViewResults: WithWaitCursor(app, OpenResultsReportWindow); return true;
    case CmdAssignmentRules: AssignmentRulesCommand(app); return true;
    case CmdViewMemberTable: WithWaitCursor(app, OpenMemberTableWindow); return true;
    case CmdAbout:
        ShowAboutPicture(app.drawing, app.platform);
        // In this mode ShowModeMarks returns at once, which keeps the marks of the previous mode.
        settings.EditMode = ModeAbout;
        return true;
    case CmdGettingStarted: ShowUserGuide(app, GuidePage::GettingStarted); return true;
    case CmdMenuOptions: ShowUserGuide(app, GuidePage::MenuGuide); return true;
    default: return false;
    }
}

// The order matters only where an id could belong to two groups, since the first match wins. The
// result of RunDisplayCommand is ignored, so an unknown id ends here without effect.
void PerformCommand(App &app, int16_t id) {
    if (const ModeCommand *command = FindModeCommand(id)) return RunModeCommand(app, *command);
    if (int16_t *setting = ToggledSetting(app.model.settings, id)) return Toggle(app, id, *setting);
    if (RunChoice(app, id)) return;
    if (const DrawingSize *size = FindDrawingSize(id)) return NewStructure(app, *size);
    if (id == CmdNewSameSize) return NewStructure(app, SizeInForce(app.model.settings));
    if (RunFileCommand(app, id)) return;
    if (RunZoomCommand(app, id)) return;
    if (RunRecentCommand(app, id)) return;
    RunDisplayCommand(app, id);
}

}  // namespace

void RunCommand(App &app, int16_t id) {
    // Lives until the function returns, on the early returns for Undo and Redo too;
    // OpenDroppedFile refuses files while app.busy is nonzero.
    BusyScope busy(app);
    // Undo and Redo return before RecordStructureChange, so stepping through the history is not
    // itself recorded as a command.
    if (id == CmdUndo) return UndoStep(app);
    if (id == CmdRedo) return RedoStep(app);
    CancelPendingMember(app);
    // A joint or the structure still dragged goes back first: the command acts on the structure
    // as it stood, and the history, which waits for a gesture to end, goes on recording.
    CancelGesture(app);
    PerformCommand(app, id);
    // Mode commands, New, Open, Analyze and the language bars change the mode or the bar shown.
    ShowModeMarks(app);
    // A command that changed what the file stores is a step; New and Open start a history.
    RecordStructureChange(app, StepKind::Command, id);
}

void OpenDroppedFile(App &app, const std::string &path) {
    // The busy test has to stand before the BusyScope below, which marks this very call as busy.
    if (app.busy != 0 || !IsStructureFileName(path)) return;
    BusyScope busy(app);
    CancelPendingMember(app);
    OpenFileAsOpenWould(app, path);
    ShowModeMarks(app);
}

void MarkResultsAvailable(App &app) {
    app.model.settings.ResultsValid = 1;
    SetMenuItemCaption(app.menus, CmdViewResults, "View Results");
    EnableMenuItem(app.menus, CmdViewResults, true);
    CheckMenuItem(app.menus, CmdViewResults, false);
}

void ClearMarks(App &app, MarkGroup group) {
    // Walks only the attached bar; the marks of the other language's bar are left alone.
    for (const MenuNode *item : MenuItems(MenuBar(app.menus.attached)))
        if (item->group == group) CheckMenuItem(app.menus, item->id, false);
}
void ClearModeMarks(App &app) { ClearMarks(app, MarkGroup::Mode); }
void ClearSpeedMarks(App &app) { ClearMarks(app, MarkGroup::Speed); }
void ClearMaterialMarks(App &app) { ClearMarks(app, MarkGroup::Section); }

void ShowModeMarks(App &app) {
    const int16_t mode = app.model.settings.EditMode;
    if (mode == ModeAbout) return;
    // Both bars are updated, so switching the language shows the right mark at once. Each mode
    // item is either checked or unchecked here, which makes a separate clearing pass unnecessary.
    for (Language language : {Language::English, Language::Spanish})
        for (const MenuNode *item : MenuItems(MenuBar(language))) {
            if (item->group != MarkGroup::Mode) continue;
            const bool add = mode == ModeAdd && (item->id == CmdAddMember || item->id == CmdAddJoint);
            CheckMenuItemOn(app.menus, language, item->id, add || item->id == mode);
        }
}
