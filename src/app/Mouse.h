// What the left and right buttons, the pointer and the arrow keys do in each EditMode.
#pragma once

#include "model/Settings.h"

struct App;

enum class ArrowKey { Left, Up, Right, Down };

// Positions are client pixels of the main window (the BackBuffer's pixels); during a drag they
// may lie outside it. The window floors fractional positions before it calls these.
void OnLeftButtonDown(App &app, Point click);
void OnPointerMove(App &app, Point pointer);
void OnLeftButtonUp(App &app, Point release);
void OnRightButtonDown(App &app, Point click);
void OnArrowKey(App &app, ArrowKey key);
// Esc: the gesture in progress (a member drawn, a joint or the structure dragged, a measurement)
// stops, the structure as before it; the button's release then does nothing.
void OnEscapeKey(App &app);
