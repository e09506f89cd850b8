// The modeless editor dialogs: the default magnitude in pounds and in newtons, the
// member properties and the joint properties. The core holds what they show; the platform
// shows them while open.
#pragma once

#include <cstdint>
#include <string>

#include "app/JointProperties.h"

struct App;

enum class EditorDialogKind { LoadEnglish, LoadSi, MemberProperties };

struct LoadMagnitudeDialog {
    bool open = false;
    std::string field;        // edit field 1023 (English) or 1024 (SI)
};

struct MemberPropertiesDialog {
    bool open = false;
    int16_t PropertiesMember = 0;
    // The member as the dialog found it: OK acts on it only while no member has been removed
    // or renumbered since and it still joins the same joints.
    uint32_t memberRenumberings = 0;
    int16_t startJoint = 0;
    int16_t endJoint = 0;
    std::string lengthLabel;   // label 1029
    std::string field;         // edit field 1025
    std::string actualLength;  // label 1026
    std::string type;          // label 1027
    std::string fixity;        // label 1028
};

struct EditorDialogs {
    LoadMagnitudeDialog english;
    LoadMagnitudeDialog si;
    MemberPropertiesDialog members;
    JointPropertiesDialog joints;   // app/JointProperties.h
    bool jointsShown = true;        // false where the desktop has no Joint Properties window yet
    uint32_t revision = 0;     // grows when a dialog opens or closes or its texts change
};

// Set Default Magnitude (325): opens the dialog of the current unit system unless it is open.
void OpenLoadMagnitudeDialog(App &app);
// OK with the text of the edit field: stores the value or beeps and stays open.
void LoadMagnitudeDialogOk(App &app, EditorDialogKind kind, const std::string &text);
void LoadMagnitudeDialogCancel(App &app, EditorDialogKind kind);

// The right button on member m; nothing happens while the dialog is open.
void OpenMemberPropertiesDialog(App &app, int16_t member);
void MemberPropertiesDialogOk(App &app, const std::string &text);
void MemberPropertiesDialogCancel(App &app);

// Leading-number conversion of at most 18 characters: text not starting with a number gives 0.
float ReadDialogNumber(const std::string &text);
