// The file dialogs, titles and messages around reading and writing the structure file.
#include "app/FileCommands.h"

#include <filesystem>
#include <optional>

#include "app/App.h"
#include "app/UndoHistory.h"
#include "app/Redraw.h"
#include "app/RecentFiles.h"
#include "app/SavePrompt.h"
#include "io/DxfExport.h"
#include "io/FileExtension.h"
#include "io/PrintableName.h"
#include "io/StructureFile.h"

// Runs opening, saving and the DXF export through the platform's dialogs, and keeps the current
// path, window title, undo history and recent list in step with the outcome. A save name comes
// from AskSaveName, which asks again until ConfirmReplace agrees or the user cancels. Open and
// Save As set CurrentFilePath and HasFileName only after the read or write has succeeded, then
// ShowFileTitle, which reads both. OpenStructureFileAt returns from a successful read with the
// wait cursor still set, so its caller must restore the cursor and redraw.
void ShowWriteError(App &app) {
    app.platform.ShowMessage("Error: Cannot write to file", "", MessageStyle::OkInformation);
}

// The dialogs work on a copy of the name: the path is committed only once the file is written.
// "No" at the replace question goes back to the file dialog, showing the name refused.
std::optional<std::string> AskSaveName(App &app, FileKind kind, const std::string &proposed,
                                       const std::string &extension) {
    std::string shown = proposed;
    for (;;) {
        std::optional<std::string> chosen = app.platform.AskSavePath(kind, shown);
        // An empty name counts as a cancel, so callers have only one refusal to handle.
        if (!chosen || chosen->empty()) return std::nullopt;
        std::string path = ApplyExtension(*chosen, extension);
        if (ConfirmReplace(app, path)) return path;
        shown = path;
    }
}

bool ConfirmReplace(App &app, const std::string &path) {
    std::error_code error;
    // With an error_code the check does not throw. A path that cannot be examined counts as
    // absent, so no question is asked and the caller goes on to its write.
    if (!std::filesystem::exists(path, error)) return true;
    std::string name = std::filesystem::path(path).filename().string();
    return app.platform.ShowMessage(PrintableName(name) + " already exists.\nDo you want to replace it?", "Confirm Save As",
                                    MessageStyle::YesNo) == MessageAnswer::Yes;
}

int16_t OpenStructureFile(App &app) {
    std::optional<std::string> path = app.platform.AskOpenPath(FileKind::Data, app.file.CurrentFilePath);
    if (!path || path->empty()) return 1;
    return OpenStructureFileAt(app, *path);
}

int16_t OpenStructureFileAt(App &app, const std::string &path) {
    app.platform.SetCursor(CursorKind::Wait);
    std::string reason;
    // Nothing in app.file, the history or the recent list has been touched yet, so a failed read
    // leaves the earlier name and title standing.
    if (ReadStructureFile(app.model, path, &reason) != 0) {
        app.platform.SetCursor(CursorKind::Normal);
        std::string message = "Error: Cannot read file ";
        message += PrintableName(path);
        message += "\n";
        message += PrintableName(reason);
        app.platform.ShowMessage(message, "", MessageStyle::OkError);
        return 1;
    }
    app.model.settings.EditMode = 119;
    app.model.settings.SavedFlag = 1;
    app.file.CurrentFilePath = path;
    // Must be set before ShowFileTitle, which would otherwise show "Untitled" instead of the path.
    app.file.HasFileName = 1;
    ShowFileTitle(app);
    StartHistory(app);
    NoteRecentFile(app, path);
    return 0;
}

void FinishOpen(App &app) {
    app.model.settings.ResultsValid = 0;
    app.model.settings.DisplacementsValid = 0;
    app.platform.SetCursor(CursorKind::Normal);
    FullRedraw(app);
}

void OpenFileAsOpenWould(App &app, const std::string &path) {
    // A false answer stops here, before the read can replace the current structure.
    if (!AskToSaveChanges(app)) return;
    // The result is not needed: FinishOpen must run either way, as a successful read leaves the
    // wait cursor on.
    OpenStructureFileAt(app, path);
    FinishOpen(app);
}

void OpenStartupFile(App &app, const std::string &path) {
    OpenStructureFileAt(app, path);
    app.platform.SetCursor(CursorKind::Normal);
    FullRedraw(app);
}

int16_t SaveStructureFile(App &app) {
    // A structure without a file has no path to write to, so Save becomes Save As. With a name it
    // writes straight to that path and asks nothing about replacing.
    if (app.file.HasFileName == 0) return SaveStructureFileAs(app);
    if (WriteStructureFile(app.model, app.file.CurrentFilePath, false, nullptr, *app.fileCalls) != 0) {
        ShowWriteError(app);
        return 1;
    }
    NoteRecentFile(app, app.file.CurrentFilePath);
    return 0;
}

int16_t SaveStructureFileAs(App &app) {
    std::optional<std::string> path = AskSaveName(app, FileKind::Data, app.file.CurrentFilePath, "gwd");
    if (!path) return 1;
    if (WriteStructureFile(app.model, *path, true, nullptr, *app.fileCalls) != 0) {
        ShowWriteError(app);
        return 1;
    }
    // Reached only after a successful write, so a cancelled or failed Save As leaves the structure
    // tied to its earlier file.
    app.file.CurrentFilePath = *path;
    app.file.HasFileName = 1;
    ShowFileTitle(app);
    NoteRecentFile(app, *path);
    return 0;
}

int16_t ExportDxf(App &app) {
    std::optional<std::string> path = AskSaveName(app, FileKind::Dxf, app.file.DxfFilePath, "dxf");
    if (!path) return 1;
    // Unlike the structure's path, this one is kept before the write, so the next export proposes
    // the same name even after a failure.
    app.file.DxfFilePath = *path;
    if (WriteDxfFile(app.model, *path, nullptr, *app.fileCalls) != 0) {
        ShowWriteError(app);
        return 1;
    }
    return 0;
}

void ShowFileTitle(App &app) {
    std::string title = ProgramTitle;
    if (app.file.HasFileName == 1) {
        title += " - ";
        title += PrintableName(app.file.CurrentFilePath);
    } else {
        title += " - Untitled";
    }
    app.platform.SetTitle(title);
}
