// Shared helpers of the file, report and export tests.
#pragma once

#include <ctime>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "io/StructureFile.h"
#include "model/Model.h"

// Joins lines with CR LF after each, as the files and reports end their lines.
inline std::string CrLf(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string &line : lines) text += line + "\r\n";
    return text;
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
