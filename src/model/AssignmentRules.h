// A teacher's assignment rules: limits a design is checked against. Every rule is optional.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct AssignmentRules {
    std::string title;
    std::optional<float> requiredLoadLbs;
    std::optional<float> maxWeightGrams;
    std::optional<int> maxJoints, maxMembers;
    std::optional<std::vector<std::string>> sections;   // allowed catalogue names
    std::optional<bool> allowDouble;
    // Lengths in inches; `metric` says the file gave them in centimetres, and so do the messages.
    std::optional<float> maxWidthIn, maxHeightIn, spanIn;
    float spanToleranceIn = 0;
    bool metric = false;
    std::optional<int> drawingSizeCode;   // 117, 118, 156 or 157
};
