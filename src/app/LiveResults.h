// Live results: while on, every drawing of the structure shows the analysis of the structure as
// it stands, run on a copy with the live analysis's own workspace.
#pragma once

#include <cstdint>

struct App;

// Analyses the structure as it stands, moved by (dx, dy) during a structure drag, and puts
// the outcome on the drawing; while live results are off only takes them off the drawing.
// The App redraws run it first, so a change is shown with its results by the one redraw.
void RefreshLiveResults(App &app, int dx = 0, int dy = 0);

// Turns them on (1) or off (0): the setting, the item's mark on both bars and the drawing.
void SetLiveResults(App &app, int16_t on);

// After an edit that draws only an overlay of its own (a load arrow, the fixity marks): the
// structure drawn again with its results first while they are on; nothing while they are off.
void RedrawForLiveResults(App &app);
