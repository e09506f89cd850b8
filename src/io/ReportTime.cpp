// Local time and date as the reports print them, two digits each.
#include "io/ReportTime.h"

#include "io/TextFormat.h"

std::string ReportTimeLine(const std::tm &localTime) {
    return "Time: " + FormatInteger(localTime.tm_hour, 2) + ":" + FormatInteger(localTime.tm_min, 2) + ":" +
           FormatInteger(localTime.tm_sec, 2);
}

std::string ReportDateLine(const std::tm &localTime) {
    const int year = ((localTime.tm_year + 1900) % 100 + 100) % 100;
    return "Date: " + FormatInteger(localTime.tm_mon + 1, 2) + "/" + FormatInteger(localTime.tm_mday, 2) + "/" +
           FormatInteger(year, 2);
}
