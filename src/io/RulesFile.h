// Reads an assignment's rules from a TOML file.
#pragma once

#include <optional>
#include <string>

#include "model/AssignmentRules.h"

struct RulesRead {
    std::optional<AssignmentRules> rules;
    std::string error;   // without rules: "line 3: max_weight_g must be a number above 0"
};

RulesRead ReadRulesFile(const std::string &path);
RulesRead ParseRules(const std::string &text, const std::string &path);
