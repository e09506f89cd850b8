// Program-wide settings, structure state flags, the interaction mode and the drag state.
#pragma once

#include <cstdint>

#include "model/DrawingSizes.h"
#include "model/EditModes.h"

struct Point {
    int16_t x = 0;
    int16_t y = 0;
    friend bool operator==(const Point &, const Point &) = default;
};

// Every value holds its start value; a fresh Settings is the state of a program just started.
struct Settings {
    // Units and drawing size (New commands and the data file set them)
    int16_t EnglishUnits = 1;
    int16_t DrawingSizeCode = DrawingSmallEnglish;   // one of DrawingSizes, or a code a file held
    int16_t DrawingSizeFactor = 1;
    int16_t SnapSpacing = 10;         // pixels: 10 English, 8 SI

    // Defaults for new members and loads
    int16_t DefaultMaterial = 260;    // BAL4D1
    int16_t DefaultFixity = 0;        // F--F
    int16_t UseDoubleMember = 0;
    float DefaultLoadMagnitude = 1.0f;   // pounds (English) or newtons (SI)

    // Analysis options
    int16_t CalculateMaximum = 1;
    int16_t IncludeMemberWeight = 1;
    int16_t LiveResults = 0;          // every change analysed at once and shown in the drawing

    // Display options
    int16_t SoundOn = 0;
    int16_t AnimationDelay = 400;     // milliseconds: 0, 200, 400, 600, 800 or 2000
    int16_t ShowGrid = 1;
    int16_t ShowRulers = 1;
    int16_t ShowCollapse = 1;         // always the opposite of ShowDisplacements
    int16_t ShowDisplacements = 0;
    int16_t ShowBrokenMembers = 0;
    int16_t ShowBentMembers = 1;
    int16_t ShowStressLevels = 0;
    int16_t ShowTriangles = 0;
    int16_t DeflectionExaggeration = 1;   // displacements drawn x1, x10 or x100; 0: Auto
    int16_t BackgroundShown = 0;
    int16_t BackgroundFaded = 0;
    int16_t ShownMember = 1;
    int16_t ShownJoint = 1;

    // Structure state
    int16_t SavedFlag = 1;
    int16_t ResultsValid = 0;
    int16_t DisplacementsValid = 0;

    // Interaction mode: the menu command id that selected it
    int16_t EditMode = ModeAdd;

    // Drag state
    Point PointerPosition{};
    int16_t DrawingMember = 0;
    Point AnchorPoint{};
    int16_t MovingJoint = 0;
    int16_t MovedJoint = 0;
    int16_t MovingStructure = 0;
    Point MoveStart{};
    Point MoveCurrent{};
    int16_t Measuring = 0;
};

// Takes the size's code, units, scale factor and snap spacing.
inline void SetDrawingSize(Settings &settings, const DrawingSize &size) {
    settings.DrawingSizeCode = size.code;
    settings.EnglishUnits = size.englishUnits;
    settings.DrawingSizeFactor = size.factor;
    settings.SnapSpacing = size.snap;
}

// Called before every change of the structure: unsaved, and the results no longer belong to it.
inline void MarkStructureChanged(Settings &settings) {
    settings.SavedFlag = 0;
    settings.ResultsValid = 0;
    settings.DisplacementsValid = 0;
}
