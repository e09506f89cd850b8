// The status line under the drawing: the mode in force in words, what a click does in it, and
// whether the structure has unsaved changes, in the language of the attached bar.
#pragma once

#include <string>

struct App;

// The line's height in window pixels at 100 %; with the zoom it grows as the drawing does, so
// the drawing keeps its place at the window's top left.
constexpr int StatusLineHeight = 36;

struct StatusLineText {
    std::string mode;    // "Add joints and members"
    std::string hint;    // what a click (or drag) does in the mode, one line
    std::string saved;   // "Unsaved changes", or empty when the structure is as stored
};

StatusLineText StatusLine(const App &app);
