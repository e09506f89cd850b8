// The time and date lines both reports end their heading or their text with.
#pragma once

#include <ctime>
#include <string>

// "Time: HH:MM:SS", 24-hour clock.
std::string ReportTimeLine(const std::tm &localTime);
// "Date: MM/DD/YY", two-digit year.
std::string ReportDateLine(const std::tm &localTime);
