// The user guide: its pages per language, the menu guide's entry of every menu item, the texts
// of the help window, and the command that opens a page.
#pragma once

#include <cstdint>
#include <string>

#include "app/MenuTable.h"

struct App;

enum class GuidePage : int16_t { GettingStarted, MenuGuide };

// The page's file below the guide's folder, with forward slashes: "en/index.html".
std::string GuidePagePath(Language language, GuidePage page);

// What the help window and its message show, in one language.
struct GuideTexts {
    const char *windowTitle;
    const char *back;
    const char *forward;
    const char *contents;
    const char *menuGuide;
    const char *missingMessage;   // the guide's files are not where the program looks for them
};
const GuideTexts &GuideTextsFor(Language language);

// The menu guide's entry of the item in the language: one or two sentences saying what it does.
// Empty when the item has none (the menu table test names such items).
std::string MenuGuideEntry(Language language, int16_t id);

// The menu guide as a whole HTML page, the menus of the language's bar in order with every
// item's caption, its key and its entry; written at build time beside the hand-written pages.
std::string MenuGuideHtml(Language language);

// Opens the page of the guide in the language of the attached bar; a message when it is missing.
void ShowUserGuide(App &app, GuidePage page);
