// The results report: verdict, loads or breaking load, one line per member, weight, date.
#pragma once

#include <ctime>
#include <string>

#include "model/Model.h"

// The text of the results report with CR LF line ends. Runs ComputeLoadTotals itself; the
// strength results, capacities, analysis lengths, TotalWeight and LoadFactor must be current.
std::string BuildResultsReport(Model &model, const std::tm &localTime);
// The ratio as the report prints it: an infinite one (a capacity it needs is missing) as the
// largest the column holds.
float ReportedRatio(const Member &member);
