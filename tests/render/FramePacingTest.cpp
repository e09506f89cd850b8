// Animation waits: strictly more than the time asked, across a wrap of the millisecond counter.
#include <gtest/gtest.h>

#include "platform/headless/RecordingPlatform.h"
#include "render/FramePacing.h"

TEST(FramePacing, WaitsMoreThanTheTimeEvenWhenTheCounterWraps) {
    struct Case { uint32_t start, step, milliseconds; };
    for (Case c : {Case{1000, 0, 400}, Case{0xFFFFFF00u, 0, 400}, Case{0xFFFFFFF0u, 7, 400}, Case{5, 3, 2000}}) {
        SCOPED_TRACE(testing::Message() << c.start << " step " << c.step);
        RecordingPlatform platform;
        platform.clock = c.start;
        platform.tickStep = c.step;
        WaitUntilPast(platform, c.start, c.milliseconds);
        const uint32_t elapsed = platform.clock - c.start;
        EXPECT_GT(elapsed, c.milliseconds);
        EXPECT_LE(elapsed, c.milliseconds + 1 + 2 * c.step);   // no hanging on past the end
        EXPECT_FALSE(platform.waits.empty());
    }
}

TEST(FramePacing, NothingToWaitForAtTheFastestSpeed) {
    RecordingPlatform platform;
    Pause(platform, 0);
    EXPECT_TRUE(platform.waits.empty());
}
