// Animation waits on the platform clock.
#include "render/FramePacing.h"

// Sleeps until the clock has passed the limit, asking for one millisecond more than remains and
// checking again after each wait, so an early wake-up only costs another round.
void WaitUntilPast(Platform &platform, uint32_t start, uint32_t milliseconds) {
    if (milliseconds == 0) return;
    for (;;) {
        const uint32_t elapsed = platform.TickCount() - start;
        if (elapsed > milliseconds) return;
        platform.Wait(milliseconds - elapsed + 1);
    }
}

void Pause(Platform &platform, uint32_t milliseconds) { WaitUntilPast(platform, platform.TickCount(), milliseconds); }
