// Shared helpers of the file, report and export tests.
#pragma once

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "io/StructureFile.h"
#include "model/Model.h"
#include "support/TestSupport.h"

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

// Switches the whole process to a locale that writes 12,5 for 12.5 and returns its name; when
// none is installed, one is made with localedef in a folder of the test's own. nullptr when
// neither works.
inline const char *UseDecimalCommaLocale() {
    for (const char *name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name)) return name;
    }
    static const ScratchDir folder;
    const std::string made = (folder / "de_DE.UTF-8").string();
    const std::string command = "localedef -i de_DE -f UTF-8 '" + made + "' >'" + made + ".log' 2>&1";
    if (!std::filesystem::exists(made) && std::system(command.c_str()) != 0 && !std::filesystem::exists(made)) {
        return nullptr;
    }
    setenv("LOCPATH", folder.Path().c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") ? "de_DE.UTF-8" : nullptr;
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
