// A member's section name as the reports and the command-line output show it.
#pragma once

#include <string>

#include "model/Model.h"

// The member's materialName ("BAL4D1").
std::string MaterialName(const Member &member);
// The name with the digit 2 in front for a double member ("2BAL4D1").
std::string ReportedSectionName(const Member &member);
