// Operations of the background image, the JPG export and the animated analysis, called by
// the command table through these names.
#pragma once

#include <cstdint>

struct App;

void RunAnalyzeCommand(App &app);              // 122: AnalyzeCommand
int16_t ExportJpg(App &app);                   // 316: 0 attempted (a failed write is reported), 1 cancelled
int16_t LoadBackgroundImage(App &app);         // 313: 0 loaded, 1 cancelled or failed
void ClearBackgroundImage(App &app);           // 315: forgets the image
