// Shared helpers of the file, report and export tests.
#pragma once

#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/StructureFile.h"
#include "model/Model.h"

// Joins lines with CR LF after each, as the files and reports end their lines.
inline std::string CrLf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string &line : lines) text += line + "\r\n";
    return text;
}

// The lines of a report; the test fails unless every line ends with CR LF.
inline std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    EXPECT_EQ(start, text.size()) << "every line ends with CR LF";
    return lines;
}

// A model read from data file text; the test fails when the text is rejected.
inline std::unique_ptr<Model> ModelFromText(const std::string &text) {
    auto model = std::make_unique<Model>();
    std::string reason;
    EXPECT_EQ(ReadStructureText(*model, text, &reason), 0) << reason;
    return model;
}

// 4 March 2001, 09:05:07.
inline std::tm FixedLocalTime() {
    std::tm time{};
    time.tm_year = 101;
    time.tm_mon = 2;
    time.tm_mday = 4;
    time.tm_hour = 9;
    time.tm_min = 5;
    time.tm_sec = 7;
    return time;
}
