// Analysis, Assignment Rules...: a teacher's rules file held by the program, and what the
// summary and the results report say of the analysed design against it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/AssignmentRules.h"
#include "model/Model.h"

struct App;

// The rules in use; without them the summary and the report are as they always were.
struct LoadedRules {
    std::optional<AssignmentRules> rules;
    std::string path;
};

// Every text of the feature, so that another language can give its own.
struct AssignmentRulesTexts {
    const char *cannotRead;     // then the file name, ": " and the reason
    const char *clearQuestion;  // then the rules' title or file name and "?"
    const char *met;            // the summary's line and the report's
    const char *broken;         // "Rules: %d broken"
    const char *reportHeading;  // then the rules' title or file name
};
extern const AssignmentRulesTexts RulesTexts;

// Menu command 4270. Without rules: asks for a rules file and, when it reads, uses it and
// checks the item on both bars; a file that does not read is shown and changes nothing.
// With rules: asks whether to clear them, and clears them on Yes.
void AssignmentRulesCommand(App &app);

// "Rules: met" or "Rules: N broken" for the design as the analysis left it.
std::string RulesSummaryText(const std::vector<std::string> &violations);

// The end of the results report: a blank line, the heading, the verdict and each broken rule.
std::string RulesReportText(const LoadedRules &loaded, const std::vector<std::string> &violations);
