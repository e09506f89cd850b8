// Check marks, greying and renamed captions of both menu bars, and which bar is attached.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "app/MenuTable.h"

struct MenuItemState {
    bool checked = false;
    bool enabled = true;
    std::string caption;
    bool visible = true;
};

// The items of one bar, starting as its resource defines them.
struct MenuBarState {
    std::map<int16_t, MenuItemState> items;
};

struct MenuState {
    MenuState();
    std::array<MenuBarState, 2> bars;   // indexed by Language
    Language attached = Language::English;
    uint32_t revision = 0;              // grows at every change, so the platform knows to update

    MenuBarState &Attached() { return bars[static_cast<size_t>(attached)]; }
    const MenuBarState &Bar(Language language) const { return bars[static_cast<size_t>(language)]; }
};

// These act on the attached bar only; an id the bar lacks is ignored.
void CheckMenuItem(MenuState &menus, int16_t id, bool checked);
// The same on the bar of the language, attached or not.
void CheckMenuItemOn(MenuState &menus, Language language, int16_t id, bool checked);
void EnableMenuItem(MenuState &menus, int16_t id, bool enabled);
void SetMenuItemCaption(MenuState &menus, int16_t id, const std::string &caption);
void AttachMenuBar(MenuState &menus, Language language);

bool IsMenuItemChecked(const MenuState &menus, Language language, int16_t id);
bool IsMenuItemEnabled(const MenuState &menus, Language language, int16_t id);
