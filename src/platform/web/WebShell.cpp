// The browser edition's entry points: the page calls these for its events and reads the state
// of menus, dialogs and report windows back as JSON after each, as the Qt window syncs.
#include <emscripten.h>
#include <sys/stat.h>

#include <clocale>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/App.h"
#include "app/Commands.h"
#include "app/EditorDialogs.h"
#include "app/MenuTable.h"
#include "app/Mouse.h"
#include "app/ReportWindows.h"
#include "app/SavePrompt.h"
#include "app/Startup.h"
#include "app/TimerTick.h"
#include "platform/web/WebPlatform.h"

namespace {

struct Program {
    Program() { app.dialogs.jointsShown = false; }   // the page has no Joint Properties window
    WebPlatform platform;
    App app{platform};
};

Program &TheProgram() {
    static auto *program = new Program;   // lives as long as the page
    return *program;
}

App &TheApp() { return TheProgram().app; }

std::string &Reply() {
    static std::string reply;
    return reply;
}

const char *Answer(const nlohmann::json &value) {
    Reply() = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return Reply().c_str();
}

nlohmann::json MenuJson(const MenuNode &node) {
    nlohmann::json out = {{"kind", static_cast<int>(node.kind)}, {"id", node.id}, {"caption", node.caption}};
    if (!node.shortcuts.empty()) out["shortcuts"] = node.shortcuts;
    if (!node.children.empty()) {
        nlohmann::json children = nlohmann::json::array();
        for (const MenuNode &child : node.children) children.push_back(MenuJson(child));
        out["children"] = children;
    }
    return out;
}

nlohmann::json BarStateJson(const MenuBarState &bar) {
    nlohmann::json items = nlohmann::json::object();
    for (const auto &[id, item] : bar.items)
        items[std::to_string(id)] = {{"checked", item.checked}, {"enabled", item.enabled}, {"caption", item.caption},
                                         {"visible", item.visible}};
    return items;
}

Point ClientPoint(int x, int y) {
    auto clamp = [](int v) { return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
    return Point{clamp(x), clamp(y)};
}

}  // namespace

extern "C" {

// The two menu bars as the core's table defines them.
EMSCRIPTEN_KEEPALIVE const char *gw_menu_bars() {
    return Answer({MenuJson(MenuBar(Language::English)), MenuJson(MenuBar(Language::Spanish))});
}

// Marks, greying, the attached bar, the open dialogs and report windows, and the saved flag.
EMSCRIPTEN_KEEPALIVE const char *gw_state() {
    App &app = TheApp();
    const EditorDialogs &d = app.dialogs;
    nlohmann::json reports = nlohmann::json::array();
    for (ReportKind kind : {ReportKind::Data, ReportKind::Results}) {
        const ReportWindow &window = ReportWindowOf(app, kind);
        nlohmann::json menu = nlohmann::json::array();
        for (const ReportMenuItem &item : ReportWindowMenu(kind))
            menu.push_back({{"popup", item.popup}, {"caption", item.caption}, {"id", item.id},
                            {"edit", static_cast<int>(ReportEditActionOf(kind, item.id))}});
        reports.push_back({{"open", window.open}, {"title", ReportWindowTitle(kind)}, {"text", window.text}, {"menu", menu}});
    }
    return Answer({
        {"busy", app.busy != 0},
        {"surface", {app.drawing.WindowSurface.Width(), app.drawing.WindowSurface.Height()}},
        {"saved", app.model.settings.SavedFlag == 1},
        {"attached", static_cast<int>(app.menus.attached)},
        {"menuRevision", app.menus.revision},
        {"bars", {BarStateJson(app.menus.Bar(Language::English)), BarStateJson(app.menus.Bar(Language::Spanish))}},
        {"dialogs",
         {{"loadEnglish", {{"open", d.english.open}, {"field", d.english.field}}},
          {"loadSi", {{"open", d.si.open}, {"field", d.si.field}}},
          {"members",
           {{"open", d.members.open},
            {"field", d.members.field},
            {"lengthLabel", d.members.lengthLabel},
            {"actualLength", d.members.actualLength},
            {"type", d.members.type},
            {"fixity", d.members.fixity}}}}},
        {"reports", reports},
    });
}

EMSCRIPTEN_KEEPALIVE void gw_start() {
    // The core writes files as any program does: readable by everyone, as with umask 022.
    umask(022);
    std::setlocale(LC_NUMERIC, "C");
    StartProgram(TheApp());
}

// The menus are about to show: nothing acts on a state it would be greyed for.
EMSCRIPTEN_KEEPALIVE void gw_menu_opening() {
    App &app = TheApp();
    if (app.busy == 0) ApplyMenuGreying(app);
}

EMSCRIPTEN_KEEPALIVE void gw_menu(int id) {
    App &app = TheApp();
    if (app.busy == 0) RunCommand(app, static_cast<int16_t>(id));
}

EMSCRIPTEN_KEEPALIVE void gw_tick() {
    App &app = TheApp();
    if (app.busy == 0) TimerTick(app);
}

// button: 0 left, 2 right (as the DOM numbers them).
EMSCRIPTEN_KEEPALIVE void gw_mouse_down(int button, int x, int y) {
    App &app = TheApp();
    if (app.busy != 0) return;
    BusyScope busy(app);
    if (button == 0) OnLeftButtonDown(app, ClientPoint(x, y));
    if (button == 2) OnRightButtonDown(app, ClientPoint(x, y));
}

EMSCRIPTEN_KEEPALIVE void gw_mouse_move(int x, int y) {
    App &app = TheApp();
    if (app.busy != 0) return;
    BusyScope busy(app);
    OnPointerMove(app, ClientPoint(x, y));
}

EMSCRIPTEN_KEEPALIVE void gw_mouse_up(int button, int x, int y) {
    App &app = TheApp();
    if (app.busy != 0 || button != 0) return;
    BusyScope busy(app);
    OnLeftButtonUp(app, ClientPoint(x, y));
}

// Esc: the gesture in progress stops, the structure as before it.
EMSCRIPTEN_KEEPALIVE void gw_escape() {
    App &app = TheApp();
    if (app.busy != 0) return;
    BusyScope busy(app);
    OnEscapeKey(app);
}

// key: 0 left, 1 up, 2 right, 3 down.
EMSCRIPTEN_KEEPALIVE void gw_arrow(int key) {
    App &app = TheApp();
    if (app.busy != 0 || key < 0 || key > 3) return;
    BusyScope busy(app);
    OnArrowKey(app, static_cast<ArrowKey>(key));
}

// kind: 0 load in pounds, 1 load in newtons, 2 member properties.
EMSCRIPTEN_KEEPALIVE void gw_dialog_answer(int kind, int ok, const char *text) {
    App &app = TheApp();
    if (app.busy != 0 || kind < 0 || kind > 2) return;
    BusyScope busy(app);
    auto dialog = static_cast<EditorDialogKind>(kind);
    if (dialog == EditorDialogKind::MemberProperties) {
        if (ok != 0)
            MemberPropertiesDialogOk(app, text);
        else
            MemberPropertiesDialogCancel(app);
    } else if (ok != 0) {
        LoadMagnitudeDialogOk(app, dialog, text);
    } else {
        LoadMagnitudeDialogCancel(app, dialog);
    }
}

// kind: 0 data, 1 results. The window became active: its text follows the model.
EMSCRIPTEN_KEEPALIVE void gw_report_activate(int kind) {
    App &app = TheApp();
    if (app.busy != 0 || kind < 0 || kind > 1) return;
    BusyScope busy(app);
    ActivateReportWindow(app, static_cast<ReportKind>(kind));
}

EMSCRIPTEN_KEEPALIVE void gw_report_command(int kind, int id) {
    App &app = TheApp();
    if (app.busy != 0 || kind < 0 || kind > 1) return;
    BusyScope busy(app);
    RunReportWindowCommand(app, static_cast<ReportKind>(kind), static_cast<int16_t>(id));
}

EMSCRIPTEN_KEEPALIVE void gw_report_close(int kind) {
    App &app = TheApp();
    if (app.busy != 0 || kind < 0 || kind > 1) return;
    BusyScope busy(app);
    CloseReportWindow(app, static_cast<ReportKind>(kind));
}

// The page is asked to close (the Exit item goes through the core's own close sequence).
EMSCRIPTEN_KEEPALIVE int gw_close_request() {
    App &app = TheApp();
    if (app.busy != 0) return 0;
    BusyScope busy(app);
    return CloseSequence(app) ? 1 : 0;
}

}  // extern "C"

int main() { return 0; }
