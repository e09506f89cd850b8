// The two menu bars, THEmenu (English) and SPANISHMENU, as data the platform builds menus from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Language : int16_t { English = 0, Spanish = 1 };

// The items whose check marks a command clears together before it marks its own.
enum class MarkGroup : uint8_t { None, Mode, Speed, Section };

// One node of a menu bar: the bar itself and its popups hold children; items carry a command id.
struct MenuNode {
    enum class Kind { Bar, Popup, Item, Separator };
    Kind kind = Kind::Item;
    int16_t id = 0;            // command id of an item, 0 otherwise
    std::string caption;       // UTF-8, with '&' before the mnemonic
    bool checked = false;      // initial state of the resource
    bool greyed = false;
    bool hidden = false;       // shown once the program gives it a caption (the recent files)
    MarkGroup group = MarkGroup::None;
    std::vector<std::string> shortcuts;   // "Ctrl+Z", "Ctrl+Shift+Z", "F5": the first is shown
    std::vector<MenuNode> children;
};

// The bar of the language as its resource defines it (built once, then shared).
const MenuNode &MenuBar(Language language);

// Every item of a bar in menu order, submenus flattened; separators and popups left out.
std::vector<const MenuNode *> MenuItems(const MenuNode &bar);

// The item with the id on the bar, or nullptr when the bar lacks it.
const MenuNode *FindMenuItem(const MenuNode &bar, int16_t id);
