// The marks, greying and captions of both menu bars; a command changes the bar attached then.
#include "app/MenuState.h"

// Seeds each bar with the initial marks, greying, captions and visibility of its menu tree, then
// records by item id what commands change. The setters share one pattern: look the item up, return
// when it is missing or already has the value, otherwise write it and add one to revision. A
// repeated call therefore leaves revision alone and causes no needless menu update. The queries
// take a language and answer false for an id that bar lacks.
MenuState::MenuState() {
    for (Language language : {Language::English, Language::Spanish})
        for (const MenuNode *item : MenuItems(MenuBar(language)))
            bars[static_cast<size_t>(language)].items[item->id] = {item->checked, !item->greyed, item->caption, !item->hidden};
}

namespace {
// Uses find because operator[] would insert a blank item for an unknown id. Item 335 has no
// Spanish row, so it gives null there.
MenuItemState *ItemOn(MenuState &menus, Language language, int16_t id) {
    auto &items = menus.bars[static_cast<size_t>(language)].items;
    auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}
MenuItemState *AttachedItem(MenuState &menus, int16_t id) { return ItemOn(menus, menus.attached, id); }
const MenuItemState *ItemOf(const MenuState &menus, Language language, int16_t id) {
    const auto &items = menus.Bar(language).items;
    auto found = items.find(id);
    return found == items.end() ? nullptr : &found->second;
}
}  // namespace

void CheckMenuItem(MenuState &menus, int16_t id, bool checked) { CheckMenuItemOn(menus, menus.attached, id, checked); }

void CheckMenuItemOn(MenuState &menus, Language language, int16_t id, bool checked) {
    MenuItemState *item = ItemOn(menus, language, id);
    if (item == nullptr || item->checked == checked) return;
    item->checked = checked;
    ++menus.revision;
}

void EnableMenuItem(MenuState &menus, int16_t id, bool enabled) {
    MenuItemState *item = AttachedItem(menus, id);
    if (item == nullptr || item->enabled == enabled) return;
    item->enabled = enabled;
    ++menus.revision;
}

void SetMenuItemCaption(MenuState &menus, int16_t id, const std::string &caption) {
    MenuItemState *item = AttachedItem(menus, id);
    if (item == nullptr || item->caption == caption) return;
    item->caption = caption;
    ++menus.revision;
}

// The items of the bar left behind keep their state and are found unchanged when it is attached
// again.
void AttachMenuBar(MenuState &menus, Language language) {
    if (menus.attached == language) return;
    menus.attached = language;
    ++menus.revision;
}

bool IsMenuItemChecked(const MenuState &menus, Language language, int16_t id) {
    const MenuItemState *item = ItemOf(menus, language, id);
    return item != nullptr && item->checked;
}

bool IsMenuItemEnabled(const MenuState &menus, Language language, int16_t id) {
    const MenuItemState *item = ItemOf(menus, language, id);
    return item != nullptr && item->enabled;
}
