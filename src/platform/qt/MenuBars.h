// The real menus of both bars, built from the core's table; the window's one bar holds one set.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <map>
#include <vector>

#include "app/MenuState.h"
#include "app/MenuTable.h"

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

QString ShownCaption(const std::string &caption, const MenuNode &node);

class MenuBars {
public:
    // Menus are owned by `owner`; a chosen item calls `run` with its id, a menu about to
    // show calls `aboutToShow` first.
    MenuBars(QWidget *owner, std::function<void(int16_t)> run, std::function<void()> aboutToShow);

    // Puts the menus of the language into the bar (the bar itself stays).
    void Attach(QMenuBar *bar, Language language);
    Language Attached() const { return attached_; }

    // Check marks, greying and captions of both bars as the core holds them.
    void Apply(const MenuState &state);

    QAction *Action(Language language, int16_t id) const;
    const std::vector<QMenu *> &TopMenus(Language language) const { return top_[static_cast<size_t>(language)]; }

private:
    void Build(QMenu *menu, const MenuNode &node, Language language);

    QWidget *owner_;
    std::function<void(int16_t)> run_;
    std::function<void()> aboutToShow_;
    std::array<std::vector<QMenu *>, 2> top_;
    std::array<std::map<int16_t, QAction *>, 2> actions_;
    Language attached_ = Language::English;
    bool attachedOnce_ = false;
};
