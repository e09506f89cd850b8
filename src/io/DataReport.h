// The data report: file, weight, bill of materials, joints with their members, members.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "model/Model.h"

// The text of the data report with CR LF line ends. TotalWeight and SectionLength must be
// current (ComputeMaterialTotals just before). The path is printed only while the
// structure has a file name.
std::string BuildDataReport(const Model &model, const std::string &currentFilePath, int16_t hasFileName,
                            const std::tm &localTime);
