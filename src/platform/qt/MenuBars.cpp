// Qt menus from the core's menu table, kept in step with the core's marks and greying.
#include "platform/qt/MenuBars.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

// The caption with the item's first key after a tab, where menus show keys; the window binds
// the keys itself, once for whichever bar is attached.
QString ShownCaption(const std::string &caption, const MenuNode &node) {
    QString shown = QString::fromStdString(caption);
    // Only the first key is shown: "Open" with the keys "Ctrl+O" and "F3" becomes "Open", a tab,
    // "Ctrl+O".
    if (!node.shortcuts.empty()) shown += QLatin1Char('\t') + QString::fromStdString(node.shortcuts.front());
    return shown;
}

// Builds the menus of both languages up front, so a language change only swaps finished menus. The
// connected lambdas hold this, so the object must stay in place as long as the menus can fire.
MenuBars::MenuBars(QWidget *owner, std::function<void(int16_t)> run, std::function<void()> aboutToShow)
    : owner_(owner), run_(std::move(run)), aboutToShow_(std::move(aboutToShow)) {
    for (Language language : {Language::English, Language::Spanish}) {
        for (const MenuNode &popup : MenuBar(language).children) {
            auto *menu = new QMenu(QString::fromStdString(popup.caption), owner_);
            // Only top-level menus are connected; a submenu opens from one that has already made
            // this call.
            QObject::connect(menu, &QMenu::aboutToShow, [this] { aboutToShow_(); });
            Build(menu, popup, language);
            top_[static_cast<size_t>(language)].push_back(menu);
        }
    }
}

void MenuBars::Build(QMenu *menu, const MenuNode &node, Language language) {
    for (const MenuNode &child : node.children) {
        switch (child.kind) {
        case MenuNode::Kind::Separator: menu->addSeparator(); break;
        case MenuNode::Kind::Popup: Build(menu->addMenu(QString::fromStdString(child.caption)), child, language); break;
        case MenuNode::Kind::Item: {
            QAction *action = menu->addAction(ShownCaption(child.caption, child));
            int16_t id = child.id;
            QObject::connect(action, &QAction::triggered, [this, id] { run_(id); });
            // Ids must be unique within one language's bar: a repeated id would replace the
            // earlier action here, and Apply would no longer reach it.
            actions_[static_cast<size_t>(language)][id] = action;
            break;
        }
        case MenuNode::Kind::Bar: break;
        }
    }
}

void MenuBars::Attach(QMenuBar *bar, Language language) {
    // attached_ starts as English, so without attachedOnce_ the first Attach for English would
    // return and leave the bar empty.
    if (attachedOnce_ && attached_ == language) return;
    // Clearing takes the menus off the bar without deleting them; owner_ keeps them for the next
    // switch.
    bar->clear();
    for (QMenu *menu : top_[static_cast<size_t>(language)]) bar->addMenu(menu);
    attached_ = language;
    attachedOnce_ = true;
}

// Updates the detached language too, so Attach needs no refresh afterwards. An item the state does
// not list keeps its present look.
void MenuBars::Apply(const MenuState &state) {
    for (Language language : {Language::English, Language::Spanish}) {
        const MenuBarState &bar = state.Bar(language);
        for (auto [id, action] : actions_[static_cast<size_t>(language)]) {
            auto found = bar.items.find(id);
            if (found == bar.items.end()) continue;
            const MenuItemState &item = found->second;
            // Only a checked item is checkable, so an unchecked one shows no empty box.
            action->setCheckable(item.checked);
            // setChecked emits toggled, not triggered, so setting a mark here does not run the
            // item's command.
            action->setChecked(item.checked);
            action->setEnabled(item.enabled);
            action->setVisible(item.visible);
            // The state supplies the caption but the table holds the keys, so the node is looked
            // up to add the key again; without a node the caption stands alone.
            const MenuNode *node = FindMenuItem(MenuBar(language), id);
            QString caption = node != nullptr ? ShownCaption(item.caption, *node) : QString::fromStdString(item.caption);
            if (action->text() != caption) action->setText(caption);
        }
    }
}

// Returns null for an id that has no item in that language's menus.
QAction *MenuBars::Action(Language language, int16_t id) const {
    const auto &actions = actions_[static_cast<size_t>(language)];
    auto found = actions.find(id);
    return found == actions.end() ? nullptr : found->second;
}
