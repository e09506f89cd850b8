// Joint Properties, opened by the right button on a joint: its number, its position in the
// drawing's units, its support and its loads. OK changes them as the mouse operations would.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/MenuTable.h"
#include "model/Model.h"

struct App;

// The supports the dialog offers, in its list's order.
inline constexpr std::array<int16_t, 5> JointSupportChoices = {SupportNone, SupportHinge, SupportHorizontalRoller,
                                                                SupportVerticalRoller, SupportFixed};

// Every text the dialog shows, in one language.
struct JointDialogTexts {
    const char *title;
    const char *number;
    const char *x;
    const char *y;
    const char *support;
    const char *loadX;
    const char *loadY;
    const char *ok;
    const char *cancel;
    std::array<const char *, 5> supports;   // JointSupportChoices' names
};
const JointDialogTexts &JointDialogTextsIn(Language language);

struct JointPropertiesDialog {
    bool open = false;
    Language language = Language::English;   // the bar attached when it opened
    int16_t joint = 0;
    int16_t x = 0, y = 0;                     // where the joint stood: OK acts only while it is there
    int16_t jointCount = 0;
    std::string number;                       // "Joint 4"
    std::string unit, loadUnit;               // "in." or "cm."; "lb" or "N"
    std::string fieldX, fieldY;               // in the drawing's units, from its bottom-left corner
    size_t support = 0;                       // index into JointSupportChoices
    std::string fieldLoadX, fieldLoadY;       // right and up
};

// What the user typed and chose.
struct JointPropertiesAnswer {
    std::string x, y, loadX, loadY;
    size_t support = 0;
};

void OpenJointPropertiesDialog(App &app, int16_t joint);
// OK: bad values (a field that is not a number, a load beyond the magnitude cap) beep and keep
// the dialog open; good ones are snapped to the grid, kept inside the drawing area and applied
// as one undo step.
void JointPropertiesDialogOk(App &app, const JointPropertiesAnswer &answer);
void JointPropertiesDialogCancel(App &app);
