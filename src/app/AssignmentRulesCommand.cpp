// Loading and clearing the assignment rules, and the texts the rules add to the results.
#include "app/AssignmentRulesCommand.h"

#include <cstdio>
#include <filesystem>

#include "app/App.h"
#include "app/CommandIds.h"
#include "io/RulesFile.h"
#include "io/TextFormat.h"

// The texts are matched to the fields by position, so they must keep the order of the struct. The
// fourth needs exactly one %d, which RulesSummaryText fills.
const AssignmentRulesTexts RulesTexts = {
    "Cannot read the assignment rules ",
    "Stop checking designs against the assignment rules ",
    "Rules: met",
    "Rules: %d broken",
    "Assignment Rules: ",
};

namespace {

// What the user knows the rules by: their title, else the file's name.
std::string RulesName(const LoadedRules &loaded) {
    if (loaded.rules && !loaded.rules->title.empty()) return loaded.rules->title;
    return std::filesystem::path(loaded.path).filename().string();
}

// Both language bars are marked, so the check does not depend on which one is attached.
void MarkRulesItem(App &app, bool checked) {
    for (Language language : {Language::English, Language::Spanish})
        CheckMenuItemOn(app.menus, language, CmdAssignmentRules, checked);
}

}  // namespace

void AssignmentRulesCommand(App &app) {
    if (app.rules.rules) {
        std::string question = RulesTexts.clearQuestion;
        question.append(RulesName(app.rules)).append("?");
        if (app.platform.ShowMessage(question, "", MessageStyle::YesNo) != MessageAnswer::Yes) return;
        // Replacing the whole object drops the rules and their path together.
        app.rules = LoadedRules();
        MarkRulesItem(app, false);
        return;
    }
    const std::optional<std::string> path = app.platform.AskOpenPath(FileKind::Rules, "");
    // No path means the user cancelled, and nothing changes.
    if (!path) return;
    RulesRead read = ReadRulesFile(*path);
    // The file is read into a local first, so app.rules is touched only after a successful read.
    if (!read.rules) {
        std::string message = RulesTexts.cannotRead;
        message.append(*path).append(":\n").append(read.error);
        app.platform.ShowMessage(message, "", MessageStyle::OkError);
        return;
    }
    app.rules.rules = std::move(read.rules);
    // The path is kept because RulesName falls back on its file name when the title is empty.
    app.rules.path = *path;
    MarkRulesItem(app, true);
}

std::string RulesSummaryText(const std::vector<std::string> &violations) {
    if (violations.empty()) return RulesTexts.met;
    char text[64];
    // The cast gives %d the int it expects, and a translation longer than 63 characters is cut off
    // rather than overrunning the buffer.
    std::snprintf(text, sizeof text, RulesTexts.broken, static_cast<int>(violations.size()));
    return text;
}

std::string RulesReportText(const LoadedRules &loaded, const std::vector<std::string> &violations) {
    std::string text;
    AppendBlankLine(text);
    std::string heading = RulesTexts.reportHeading;
    AppendLine(text, heading.append(RulesName(loaded)));
    AppendLine(text, RulesSummaryText(violations));
    // Each broken rule is indented by two spaces; with none broken the verdict line stands alone.
    for (const std::string &violation : violations) {
        std::string line = "  ";
        AppendLine(text, line.append(violation));
    }
    AppendBlankLine(text);
    return text;
}
