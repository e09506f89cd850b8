// The recent files: the list, its menu items and the message for a file that has gone.
#include "app/RecentFiles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "app/App.h"
#include "app/CommandIds.h"
#include "app/FileCommands.h"

namespace {

// Keeps a list of file paths without repeats in app.recent.paths and mirrors it into the numbered
// items of each menu bar. A stored list comes in through SetRecentFiles; later changes come from
// NoteRecentFile and RunRecentCommand and go through Changed, which raises recent.revision before
// the items are shown again. ShowRecentItems derives the items from the list alone, so it has to
// run after the list is altered, and RunRecentCommand turns an item's id back into a position in
// that list.
struct RecentWords {
    const char *gone;      // before and after the path
    const char *goneEnd;
    const char *caption;
};

// Index 0 is English and index 1 Spanish, as RunRecentCommand picks them by the language of the
// attached menus.
constexpr RecentWords RecentTexts[] = {
    {"The file\n", "\nno longer exists. It has been removed from the list of recent files.", "Open Recent"},
    {"El archivo\n", "\nya no existe. Se ha quitado de la lista de archivos recientes.", "Abrir Reciente"},
};

// Longer names are shortened in the middle, so the menu stays narrow and the file name shows.
constexpr size_t LongestShownPath = 64;

// Normalising by text alone makes "a/../b.gwd" and "b.gwd" the same entry; links are not resolved.
// On an error the path is kept as given.
std::string Absolute(const std::string &path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    return absolute.lexically_normal().string();
}

// Cut points kept off the middle of a UTF-8 sequence.
size_t CharacterStart(const std::string &text, size_t at) {
    while (at > 0 && at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

std::string ShownPath(const std::string &path) {
    std::string shown;
    if (path.size() <= LongestShownPath) {
        shown = path;
    } else {
        // 20 bytes of head, three dots and 41 bytes of tail make 64: a 100-byte path resumes at
        // byte 59. A tail moved back to a character start adds a few bytes.
        const size_t head = CharacterStart(path, 20);
        const size_t tail = CharacterStart(path, path.size() - (LongestShownPath - 23));
        shown = path.substr(0, head);
        shown += "...";
        shown += path.substr(tail);
    }
    std::string escaped;   // a '&' in a name is no mnemonic
    // Doubling after the cut keeps a pair from being split, and the added signs do not count
    // towards the length.
    for (char c : shown) {
        escaped += c;
        if (c == '&') escaped += '&';
    }
    return escaped;
}

void Changed(App &app) {
    ++app.recent.revision;
    ShowRecentItems(app);
}

}  // namespace

// Calls ShowRecentItems instead of Changed, so loading does not raise recent.revision. The
// argument must not be app.recent.paths itself, which is cleared first.
void SetRecentFiles(App &app, const std::vector<std::string> &stored) {
    std::vector<std::string> &paths = app.recent.paths;
    paths.clear();
    for (const std::string &path : stored) {
        // Counts accepted paths, so skipped entries take no slot.
        if (paths.size() == MaxRecentFiles) break;
        if (path.empty() || path.find('\0') != std::string::npos) continue;
        if (std::find(paths.begin(), paths.end(), path) != paths.end()) continue;
        paths.push_back(path);
    }
    ShowRecentItems(app);
}

void NoteRecentFile(App &app, const std::string &path) {
    std::vector<std::string> &paths = app.recent.paths;
    const std::string absolute = Absolute(path);
    // Erasing first moves a known file instead of repeating it: noting C in A, B, C gives C, A, B.
    paths.erase(std::remove(paths.begin(), paths.end(), absolute), paths.end());
    paths.insert(paths.begin(), absolute);
    if (paths.size() > MaxRecentFiles) paths.resize(MaxRecentFiles);
    Changed(app);
}

void ShowRecentItems(App &app) {
    const std::vector<std::string> &paths = app.recent.paths;
    for (MenuBarState &bar : app.menus.bars) {
        // Ids are taken as consecutive from CmdRecentFile1. The single digit runs from 1 to 8;
        // more than nine slots would run past '9'.
        for (size_t slot = 0; slot < MaxRecentFiles; ++slot) {
            MenuItemState &item = bar.items[static_cast<int16_t>(CmdRecentFile1 + slot)];
            item.visible = slot < paths.size();
            item.caption.clear();
            if (!item.visible) continue;
            // Appends only: GCC 12 at -O3 warns of an overlapping copy in an assigned literal.
            const char number[] = {'&', static_cast<char>('1' + slot), ' ', '\0'};
            item.caption.append(number).append(ShownPath(paths[slot]));
        }
        bar.items[CmdClearRecent].enabled = !paths.empty();
    }
    ++app.menus.revision;
}

bool RunRecentCommand(App &app, int16_t id) {
    std::vector<std::string> &paths = app.recent.paths;
    if (id == CmdClearRecent) {
        paths.clear();
        Changed(app);
        return true;
    }
    if (id < CmdRecentFile1 || id >= CmdRecentFile1 + static_cast<int16_t>(MaxRecentFiles)) return false;
    const size_t slot = static_cast<size_t>(id - CmdRecentFile1);
    // An empty slot's id still belongs to this menu, so it counts as handled.
    if (slot >= paths.size()) return true;
    // A copy, because a reference into the list would not survive a change to it.
    const std::string path = paths[slot];
    std::error_code error;
    // The error_code form does not throw; a directory or a path that cannot be examined counts as
    // gone too.
    if (!std::filesystem::is_regular_file(path, error)) {
        const RecentWords &words = RecentTexts[app.menus.attached == Language::Spanish ? 1 : 0];
        std::string text = words.gone;
        text += path;
        text += words.goneEnd;
        paths.erase(paths.begin() + static_cast<std::ptrdiff_t>(slot));
        Changed(app);
        app.platform.ShowMessage(text, words.caption, MessageStyle::OkExclamation);
        return true;
    }
    OpenFileAsOpenWould(app, path);
    return true;
}

// A bare ".gwd" is refused for having no name before the extension; "a.GWD" passes.
bool IsStructureFileName(const std::string &path) {
    const std::string name = std::filesystem::path(path).filename().string();
    if (name.size() <= 4) return false;
    std::string extension = name.substr(name.size() - 4);
    for (char &c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".gwd";
}
