// Checks a design against an assignment's rules.
#pragma once

#include <string>
#include <vector>

#include "model/AssignmentRules.h"
#include "model/Model.h"

// Each broken rule as a short sentence with what was found and the limit, e.g.
// "weight 27.31 g over 25.00 g" or "member 12: section BAL8D1 not allowed". Expects the
// material totals computed (ComputeMaterialTotals).
std::vector<std::string> CheckRules(const Model &model, const AssignmentRules &rules);

// The sentences joined by "; ".
std::string JoinViolations(const std::vector<std::string> &violations);
