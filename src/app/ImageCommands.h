// The background picture's Load and Clear commands and the JPG export of the BackBuffer.
#pragma once

#include <cstdint>

struct App;

// Asks for a BMP file and puts it behind the drawing (BackgroundShown 1, FullRedraw).
// 0: a new background is in place; 1: cancelled or refused, the old one stays with its flags.
int16_t LoadBackgroundImage(App &app);

// Forgets the background bitmap; the caller resets the flags and redraws.
void ClearBackgroundImage(App &app);

// The whole BackBuffer as a JPEG file of quality 90 under a name the user gives (extension
// "jpg" forced, overwriting asked). 0: attempted (a failed write is reported); 1: cancelled.
int16_t ExportJpg(App &app);
