// A member's section name as the reports and the command-line output show it.
#pragma once

#include <string>

#include "model/Model.h"

// The member's materialName ("BAL4D1").
std::string MaterialName(const Member &member);
// The name with the digit 2 in front for a double member ("2BAL4D1").
std::string ReportedSectionName(const Member &member);
// A catalogue name in words, as the bill of materials labels it: "BAL6D2" is "3/16 Balsa D2".
std::string SectionDescription(const std::string &materialName);
