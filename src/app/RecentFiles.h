// File, Open Recent: the last files opened or saved, most recent first. The list and its rules
// are the program's; the desktop keeps it between sessions and shows the items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct App;

constexpr size_t MaxRecentFiles = 8;

struct RecentFiles {
    std::vector<std::string> paths;   // absolute, most recent first
    uint32_t revision = 0;            // grows at every change, so the desktop knows to store it
};

// A list the desktop kept: empty or repeated names and those past the eighth are dropped.
void SetRecentFiles(App &app, const std::vector<std::string> &stored);
// A file just opened or saved goes to the head of the list.
void NoteRecentFile(App &app, const std::string &path);
// The items of both bars: one per file ("&1 bridge.gwd"), the rest hidden; Clear Recent greyed
// while the list is empty.
void ShowRecentItems(App &app);
// Open Recent's items and Clear Recent; false for any other id. A file that no longer exists
// is taken off the list with a message; another is read as File, Open reads it.
bool RunRecentCommand(App &app, int16_t id);
// Only the data file's extension, in either case, is taken from a drop.
bool IsStructureFileName(const std::string &path);
