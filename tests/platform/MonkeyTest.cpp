// Random use of the real window: menu items of the attached bar, mouse presses, moves and
// releases all over the canvas, arrow keys, the tick, the editor dialogs and the report
// windows answered at random, and after every event a check of the model's invariants.
// GW_MONKEY_SEED, GW_MONKEY_EVENTS and GW_MONKEY_SECONDS replay or lengthen a run.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <sstream>

#include "QtTestSupport.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Startup.h"
#include "app/UndoHistory.h"
#include "io/StructureFile.h"
#include "model/Materials.h"
#include "model/MemberGeometry.h"
#include "platform/headless/RecordingPrintSurface.h"
#include "platform/qt/CanvasWidget.h"
#include "platform/qt/EditorDialogWindows.h"
#include "platform/qt/ReportWindowWidgets.h"
#include "support/TestSupport.h"

namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature. The question stands in a nested #if, because
// a compiler without __has_feature could not parse the call if both were in one condition.
#define GW_MONKEY_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the sanitizer with this macro. Should both branches apply, the two definitions are
// identical, which the language allows.
#define GW_MONKEY_SANITIZED 1
#endif

// Under the sanitizers an event costs some twenty times as much: fewer events by default there.
#ifdef GW_MONKEY_SANITIZED
constexpr long DefaultEvents = 20000;
// A time bound beside the event count: the run ends at whichever comes first.
constexpr long DefaultSeconds = 900;
#else
constexpr long DefaultEvents = 100000;
constexpr long DefaultSeconds = 600;
#endif

// An unset or empty variable gives the fallback. Other text goes through strtol, so "12x" counts
// as 12 and text without leading digits as 0.
long FromEnvironment(const char *name, long fallback) {
    const char *value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// The desktop as the monkey answers it: every message box, file dialog and print dialog at
// random; a clock that jumps, so that animations and waits finish at once.
class MonkeyPlatform : public Platform {
public:
    // Takes the monkey's own random engine by reference, so that dialog answers and events draw
    // from one sequence and a seed determines both. An added or removed draw anywhere shifts
    // everything after it.
    MonkeyPlatform(std::mt19937 &random, const std::filesystem::path &folder) : random_(random), folder_(folder) {}
    // Stays null while the app and the window are being built; CopyToWindow drops its picture
    // until it is set.
    MainWindow *window = nullptr;

    MessageAnswer ShowMessage(const std::string &, const std::string &, MessageStyle style) override {
        // Answers only with a button that the style offers, as a user would; the other styles get
        // Ok.
        switch (style) {
        case MessageStyle::YesNoCancel: return Pick({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel});
        case MessageStyle::YesNo: return Pick({MessageAnswer::Yes, MessageAnswer::No});
        default: return MessageAnswer::Ok;
        }
    }
    std::optional<std::string> AskOpenPath(FileKind kind, const std::string &) override {
        // One time in five the user cancels, which the empty optional stands for.
        if (Chance(5)) return std::nullopt;
        // The list mixes real bitmaps with a garbage file, a file of another kind and one that
        // does not exist, so that failed loads come up as well.
        if (kind == FileKind::Bmp) {
            return Pick<std::string>({SourcePath("fuzz/corpus/bmp/rgb24-v3.bmp").string(),
                                      SourcePath("fuzz/corpus/bmp/pal8-rle.bmp").string(), (folder_ / "missing.bmp").string(),
                                      (folder_ / "a.jpg").string(), (folder_ / "picture.bmp").string()});
        }
        // Copies of the examples: once opened, File, Save writes into them.
        return Pick<std::string>({(folder_ / "pratt-truss.gwd").string(), (folder_ / "si-bridge.gwd").string(),
                                  (folder_ / "glued-frame.gwd").string(), (folder_ / "warren-truss.gwd").string(),
                                  (folder_ / "saved.gwd").string(), (folder_ / "missing.gwd").string(),
                                  (folder_ / "a.jpg").string()});
    }
    std::optional<std::string> AskSavePath(FileKind, const std::string &) override {
        if (Chance(4)) return std::nullopt;
        // This path lies in a folder that the test never creates, so that saving can fail too.
        return Pick<std::string>({(folder_ / "saved").string(), (folder_ / "a").string(),
                                  (folder_ / "no-such-folder" / "b").string()});
    }
    void CopyToWindow(const Image &windowSurface, Rect area) override {
        if (window != nullptr) window->ShowSurface(windowSurface, area);
    }
    // Every reading moves the clock on by 40 ms, so a loop that polls until some time has passed
    // comes to its end without real waiting.
    uint32_t TickCount() override { return clock_ += 40; }
    void Wait(uint32_t milliseconds) override { clock_ += milliseconds; }
    std::tm LocalTime() override {
        std::tm time{};
        // std::tm counts years from 1900 and months from 0, so this is always 1 January 2000 and
        // no run depends on the day it is made.
        time.tm_year = 100;
        time.tm_mday = 1;
        return time;
    }
    // Drawn from the shared engine, so that random choices inside the program follow the monkey's
    // seed as well.
    uint32_t RandomSeed() override { return static_cast<uint32_t>(random_()); }
    std::unique_ptr<PrintSurface> AskPrinter() override {
        // Half the time the print dialog is cancelled, which a null surface stands for.
        if (Chance(2)) return nullptr;
        // The record is a field used again for every print job, so the calls of the previous one
        // are cleared first.
        record_.calls.clear();
        // Text stands twice in the list, so two picks in six choose it and the other steps get one
        // each.
        const PrintCall::Kind failAt = Pick({PrintCall::Text, PrintCall::Text, PrintCall::StartDoc, PrintCall::StartPage,
                                             PrintCall::EndPage, PrintCall::EndDoc});
        return std::make_unique<RecordingPrintSurface>(record_, failAt);
    }

private:
    // True one time in `oneIn` on average; `oneIn` must be at least 1.
    bool Chance(int oneIn) { return std::uniform_int_distribution<int>(0, oneIn - 1)(random_) == 0; }
    // Each place in the list is equally likely, so repeating an item raises its odds. The list
    // must not be empty, or size() - 1 would wrap round.
    template <typename T> T Pick(std::initializer_list<T> items) {
        return items.begin()[std::uniform_int_distribution<size_t>(0, items.size() - 1)(random_)];
    }
    std::mt19937 &random_;
    std::filesystem::path folder_;
    uint32_t clock_ = 0;
    PrintRecord record_;
};

bool Finite(double value) { return std::isfinite(value); }

// The invariants of the model after any event; empty when they hold. `settled`: no gesture
// is under way, so every member is derived from its joints as they now stand.
// `beforeTick`: the counts before the event when it was the tick, which trims one over the limits.
std::string Violation(const Model &model, bool settled, std::optional<std::pair<int16_t, int16_t>> beforeTick) {
    std::ostringstream why;
    // The capacity bounds the table itself, while MaxJoints and MaxMembers are limits that a count
    // may pass until the tick trims it. This check is therefore against the capacity.
    if (model.JointCount < 0 || model.JointCount > JointCapacity) why << "JointCount " << model.JointCount;
    if (model.MemberCount < 0 || model.MemberCount > MemberCapacity) why << "MemberCount " << model.MemberCount;
    // One tick need not reach the limit, but it has to make progress: three joints over the limit
    // before it must be at most two over after it.
    if (beforeTick && ((beforeTick->first > MaxJoints && model.JointCount >= beforeTick->first) ||
                       (beforeTick->second > MaxMembers && model.MemberCount >= beforeTick->second))) {
        why << "the tick left " << model.JointCount << " joints and " << model.MemberCount << " members of "
            << beforeTick->first << " and " << beforeTick->second;
    }
    // Leaves early because the loops below use the counts as bounds, and a bad count would take
    // them outside the tables.
    if (!why.str().empty()) return why.str();
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &p = model.JointTable[j];
        const JointLoad &load = model.LoadTable[j];
        // Widening a float to double keeps infinities and NaN as they are, so one loop can check
        // fields of both types.
        for (double v : {double(p.worldX), double(p.worldY), double(p.dispX), double(p.dispY), double(p.dispRot),
                         double(load.fx), double(load.fy), double(load.moment)}) {
            if (!Finite(v)) return "joint " + std::to_string(j) + " holds a value that is not finite";
        }
    }
    // Static and on the heap, so that one Model is allocated for the whole run instead of one
    // after each event.
    static auto derived = std::make_unique<Model>();
    // Deriving happens on this copy, so that the check does not alter the model it judges.
    if (settled) *derived = model;
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &b = model.MemberTable[m];
        const std::string name = "member " + std::to_string(m);
        // Comes before anything that indexes the joint table by these numbers, and holds for a
        // member still being drawn too.
        if (b.startJoint < 1 || b.startJoint > model.JointCount || b.endJoint < 1 || b.endJoint > model.JointCount) {
            return name + " joins " + std::to_string(b.startJoint) + " and " + std::to_string(b.endJoint) + " of " +
                   std::to_string(model.JointCount);
        }
        if (m == model.OpenMember) continue;   // begun by a press; the release gives it its end
        if (b.startJoint == b.endJoint) return name + " has both ends on joint " + std::to_string(b.startJoint);
        for (double v : {b.pixelLength, b.angle, b.length, b.cosine, b.sine, double(b.weight), double(b.effectiveLength),
                         double(b.area), double(b.inertia), double(b.Tu), double(b.Cu), double(b.Mu),
                         double(b.axialForce), double(b.maxMoment), double(b.axialRatio), double(b.ratio),
                         double(b.startBend), double(b.endBend)}) {
            if (!Finite(v)) return name + " holds a value that is not finite";
        }
        const EndForces &f = model.EndForceTable[m];
        for (float v : {f.A1, f.V1, f.M1, f.A2, f.V2, f.M2}) {
            if (!Finite(v)) return name + " has an end force that is not finite";
        }
        // During a gesture the joints may have moved on from the stored geometry, so order, length
        // and derived values are checked only once it has ended.
        if (!settled) continue;
        const Joint &s = model.JointTable[b.startJoint], &e = model.JointTable[b.endJoint];
        if (s.x == e.x && s.y == e.y) return name + " has zero length";
        // The start is the left joint; on a vertical member it is the one with the larger y. A
        // member between (100, 300) and (100, 200) must start at y 300.
        if (s.x > e.x || (s.x == e.x && s.y < e.y)) return name + " has its ends out of order";
        // Derived again from the joints and the section: the stored values must be current.
        Member &again = derived->MemberTable[m];
        // Keeps the effective lengths from being worked out anew in the copy. They can be typed in
        // the properties dialog, so they need not follow from the joints and are not compared
        // below.
        derived->KeepFileEffectiveLengths = 1;
        AssignMaterial(*derived, static_cast<int16_t>(m), b.materialId);
        ComputeMemberGeometry(*derived, static_cast<int16_t>(m));
        CopyMemberPixelEnds(*derived, static_cast<int16_t>(m));
        ComputeMemberOutline(*derived, static_cast<int16_t>(m));
        // Compared without a tolerance: the same functions on the same joints and section must
        // give exactly the same numbers, so a difference means that some change was not followed
        // by deriving.
        if (again.pixelLength != b.pixelLength || again.angle != b.angle || again.weight != b.weight ||
            again.area != b.area || again.inertia != b.inertia || again.pixelStart != b.pixelStart ||
            again.pixelEnd != b.pixelEnd || !std::equal(std::begin(again.outline), std::end(again.outline), b.outline)) {
            return name + " has derived values that are not current";
        }
    }
    return "";
}

struct Monkey {
    std::mt19937 random;
    ScratchDir scratch;
    MonkeyPlatform platform{random, scratch.Path()};
    std::unique_ptr<App> app;
    std::unique_ptr<MainWindow> window;
    std::deque<std::string> recent;   // the last events, printed with a failure
    // Mirrors the button state between events, so that presses and releases alternate; the test
    // also takes a held button as a gesture under way.
    bool leftHeld = false;

    explicit Monkey(uint32_t seed) : random(seed) {
        EnsureQtApplication();
        app = std::make_unique<App>(platform);
        window = std::make_unique<MainWindow>(*app);
        // Set before StartProgram, so that whatever it draws reaches the window.
        platform.window = window.get();
        window->show();
        StartProgram(*app);
        window->SyncFromCore();
        // A garbage picture and a garbage data file for the open dialogs.
        WriteFileBytes(scratch / "picture.bmp", "BM not really a bitmap");
        // Starts like a data file but has a picture's name; the bitmap and the data dialog can
        // both be given it.
        WriteFileBytes(scratch / "a.jpg", "GANTRYWORK DATA FILE 1 2");
        for (const char *name : {"pratt-truss.gwd", "si-bridge.gwd", "glued-frame.gwd", "warren-truss.gwd"})
            WriteFileBytes(scratch / name, ReadFileBytes(SourcePath(std::string("examples/") + name)));
    }

    // Gives 0 to n - 1, each equally likely; n must be at least 1.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    void Note(const std::string &event) {
        recent.push_back(event);
        // Keeps the last 12 events, enough for a failure message without storing the whole run.
        if (recent.size() > 12) recent.pop_front();
    }

    QPoint AnyPoint() {
        // Mostly in the drawing area, some on the rulers and beyond the window's edges.
        if (Below(6) == 0) return {Below(760) - 60, Below(560) - 60};
        // Covers x 27 to 627 and y 10 to 410, in five cases out of six.
        return {27 + Below(601), 10 + Below(401)};
    }

    void MenuItem() {
        const auto &menus = window->Menus().TopMenus(window->Menus().Attached());
        QMenu *top = menus[static_cast<size_t>(Below(static_cast<int>(menus.size())))];
        // Emitted by hand because no menu really opens. Without it the isEnabled test below would
        // read old greying and might choose an item that a user could not.
        emit top->aboutToShow();   // the greying a user sees when opening the menu
        std::vector<QAction *> items;
        std::vector<QMenu *> open{top};
        // Walks the submenus with a list of menus still to visit, so items at any depth end up in
        // one list and are equally likely.
        while (!open.empty()) {
            QMenu *menu = open.back();
            open.pop_back();
            for (QAction *action : menu->actions()) {
                if (action->menu()) open.push_back(action->menu());
                else if (!action->isSeparator() && action->isEnabled()) items.push_back(action);
            }
        }
        if (items.empty()) return;
        QAction *item = items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
        Note("menu " + item->text().toStdString());
        item->trigger();
    }

    // File, Open: mostly one of the examples, which the analysis can rate.
    void Open() {
        Note("Open");
        window->RunMenuCommand(CmdOpen);
    }

    void Analyze() {
        Note("Analyze");
        window->RunMenuCommand(CmdAnalyze);
    }

    void Mouse() {
        CanvasWidget *canvas = window->Canvas();
        const QPoint at = AnyPoint();
        // The right press is the fourth choice and is offered only while the left button is up.
        switch (Below(leftHeld ? 3 : 4)) {
        case 0:
            Note("move " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            QTest::mouseMove(canvas, at);
            break;
        case 1:
            // One case serves both ways: the button state decides whether this is a press or a
            // release.
            if (leftHeld) {
                Note("release " + std::to_string(at.x()) + "," + std::to_string(at.y()));
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
                leftHeld = false;
            } else {
                Note("press " + std::to_string(at.x()) + "," + std::to_string(at.y()));
                QTest::mousePress(canvas, Qt::LeftButton, {}, at);
                leftHeld = true;
            }
            break;
        case 2: {
            // A drag: a few moves in a row.
            Note("drag to " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            // Three moves within 4 pixels of the point either way. With the button up they are
            // plain moves.
            for (int i = 0; i < 3; ++i) QTest::mouseMove(canvas, at + QPoint(Below(9) - 4, Below(9) - 4));
            break;
        }
        default:
            Note("right press " + std::to_string(at.x()) + "," + std::to_string(at.y()));
            QTest::mouseClick(canvas, Qt::RightButton, {}, at);
            break;
        }
    }

    void ArrowKey() {
        static const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down};
        const Qt::Key key = keys[Below(4)];
        Note("key " + std::to_string(key));
        QTest::keyClick(window->Canvas(), key);
    }

    void Dialog() {
        for (EditorDialogKind kind : {EditorDialogKind::LoadEnglish, EditorDialogKind::LoadSi, EditorDialogKind::MemberProperties}) {
            EditorDialogWindow *dialog = window->Dialog(kind);
            // An open dialog is passed over half the time, so that the first kind in the list is
            // not always the one answered.
            if (dialog == nullptr || Below(2) == 0) continue;
            // Beside plain numbers there are zero, a negative, nothing, letters and very large and
            // small values, to reach the refusals and the caps.
            static const char *const texts[] = {"1", "2.5", "0", "-3", "", "abc", "1e30", "1e-30", "99999", "12", "0.001"};
            const std::string text = texts[Below(11)];
            // setText goes past the typing filter, so texts that a user could not type also reach
            // the code behind OK.
            dialog->Field()->setText(QString::fromStdString(text));
            const bool ok = Below(3) != 0;
            Note(std::string("dialog ") + (ok ? "OK " : "Cancel ") + text);
            if (ok) dialog->accept();
            else dialog->reject();
            // One answer for each event. The dialog may have closed, so the pointer must not be
            // used after this.
            return;
        }
    }

    void Report() {
        for (ReportKind kind : {ReportKind::Data, ReportKind::Results}) {
            ReportWindowWidget *report = window->Report(kind);
            if (report == nullptr || Below(2) == 0) continue;
            if (Below(2) == 0) {
                Note("activate report");
                // The activation is sent directly, so it does not depend on the window really
                // getting the focus.
                QEvent activate(QEvent::WindowActivate);
                QCoreApplication::sendEvent(report, &activate);
                return;
            }
            std::vector<QAction *> items;
            // findChildren searches all levels, so the items of the report's submenus are found as
            // well.
            for (QAction *action : report->findChildren<QAction *>()) {
                if (!action->menu() && !action->isSeparator() && action->isEnabled()) items.push_back(action);
            }
            if (items.empty()) return;
            QAction *item = items[static_cast<size_t>(Below(static_cast<int>(items.size())))];
            Note("report item " + item->text().toStdString());
            item->trigger();
            return;
        }
    }

    // Members drawn in quick succession, to reach the tables' limits before the tick trims them.
    void Flurry() {
        // With the button already down, a press here would be the second in a row without a
        // release.
        if (leftHeld) return;
        Note("flurry of members");
        CanvasWidget *canvas = window->Canvas();
        // In drawing mode a round adds at most one member and two joints, so one flurry can add 25
        // members and 50 joints.
        for (int i = 0; i < 25; ++i) {
            const QPoint from = AnyPoint(), to = AnyPoint();
            QTest::mousePress(canvas, Qt::LeftButton, {}, from);
            QTest::mouseMove(canvas, to);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, to);
        }
    }

    void Tick() {
        Note("tick");
        window->Tick();
    }

    // Edit, Undo or Redo by its keys, as a user presses them (a gesture under way is cancelled).
    void UndoOrRedo() {
        const bool undo = Below(3) != 0;
        Note(undo ? "undo" : "redo");
        window->RunShortcut(undo ? CmdUndo : CmdRedo);
        if (app->model.settings.DrawingMember == 0 && app->model.settings.MovingJoint == 0 &&
            app->model.settings.MovingStructure == 0)
            leftHeld = false;
    }

    // One event; the counts before it when it was the tick.
    std::optional<std::pair<int16_t, int16_t>> Step() {
        const int what = Below(1000);
        if (what < 140) MenuItem();
        else if (what < 170) Analyze();
        else if (what < 185) Open();
        else if (what < 740) Mouse();
        else if (what < 810) ArrowKey();
        else if (what < 870) Dialog();
        else if (what < 910) Report();
        else if (what < 915) Flurry();
        else if (what < 935) UndoOrRedo();
        else {
            const std::pair<int16_t, int16_t> before{app->model.JointCount, app->model.MemberCount};
            const Settings &settings = app->model.settings;
            // A gesture under way holds the limit check back until it ends.
            const bool gesture = settings.DrawingMember == 1 || settings.MovingJoint == 1 || settings.MovingStructure == 1;
            Tick();
            if (!gesture) return before;
        }
        return std::nullopt;
    }
};

}  // namespace

TEST(Monkey, RandomUseOfTheWindowKeepsTheModelSound) {
    const uint32_t seed = static_cast<uint32_t>(FromEnvironment("GW_MONKEY_SEED", 20261218));
    const long events = FromEnvironment("GW_MONKEY_EVENTS", DefaultEvents);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(FromEnvironment("GW_MONKEY_SECONDS", DefaultSeconds));
    Monkey monkey(seed);
    long done = 0, results = 0;
    int16_t mostJoints = 0, mostMembers = 0;
    for (; done < events && std::chrono::steady_clock::now() < deadline; ++done) {
        const auto ticked = monkey.Step();
        const Model &model = monkey.app->model;
        mostJoints = std::max(mostJoints, model.JointCount);
        mostMembers = std::max(mostMembers, model.MemberCount);
        results += model.settings.EditMode == ModeResults;
        QCoreApplication::processEvents();
        std::string why = Violation(monkey.app->model, !monkey.leftHeld, ticked);
        // With the button up every change has been recorded: the history's current state is the structure.
        const UndoHistory &history = monkey.app->history;
        if (why.empty() && !monkey.leftHeld && StructureFileText(model, true) != history.states[history.index])
            why = "the structure is not the history's current state";
        if (!why.empty()) {
            std::string last;
            for (const std::string &event : monkey.recent) last += "\n  " + event;
            FAIL() << "seed " << seed << ", event " << done + 1 << ": " << why << "\nlast events:" << last
                   << "\nreplay: GW_MONKEY_SEED=" << seed << " GW_MONKEY_EVENTS=" << done + 1;
        }
    }
    // The history holds exactly what happened: undoing everything gives its first file text back,
    // redoing everything its last.
    App &app = *monkey.app;
    app.busy = 0;
    monkey.window->RunMenuCommand(CmdRefreshWindow);   // ends a gesture under way with a command
    const std::string first = app.history.states.front(), last = app.history.states.back();
    while (CanUndo(app)) monkey.window->RunMenuCommand(CmdUndo);
    EXPECT_EQ(StructureFileText(app.model, true), first) << "seed " << seed;
    while (CanRedo(app)) monkey.window->RunMenuCommand(CmdRedo);
    EXPECT_EQ(StructureFileText(app.model, true), last) << "seed " << seed;
    std::printf("monkey: seed %u, %ld events; up to %d joints and %d members; results shown after %ld\n", seed, done,
                mostJoints, mostMembers, results);
    // A run cut short by its time bound still counts, but it must have done real work.
    EXPECT_GE(done, std::min(events, 20000L));
}
