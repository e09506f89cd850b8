// Waits of the animations: measured on the platform's monotonic millisecond clock.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

// Returns once more than `milliseconds` have passed since `start` (a TickCount value). The
// platform sleeps meanwhile and keeps the window painted. Elapsed time is taken as the unsigned
// difference, so a counter that wraps around neither ends the wait early nor hangs it. A wait
// of 0 returns at once: the fastest animation speed has no pauses.
void WaitUntilPast(Platform &platform, uint32_t start, uint32_t milliseconds);

// WaitUntilPast from now.
void Pause(Platform &platform, uint32_t milliseconds);
