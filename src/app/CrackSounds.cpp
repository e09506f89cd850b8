// Cracks of the broken members with random pauses between them.
#include "app/CrackSounds.h"

#include "render/FramePacing.h"

namespace {
constexpr int MaxCracks = 25;
}

void PlayCrackSounds(const Model &model, Platform &platform) {
    const Settings &settings = model.settings;
    CrackPauseGenerator generator(platform.RandomSeed());
    int counter = 0;
    for (int16_t m = 1; m <= model.MemberCount; ++m) {
        const uint32_t pause = generator.NextPause();
        if (settings.SoundOn == 1 && model.MemberTable[m].ratio > 1.0f && settings.ShowCollapse == 1) {
            platform.PlayWave(Wave::Crack);
            if (counter >= MaxCracks) break;
            Pause(platform, pause);
        }
        ++counter;   // every member examined, broken or not
    }
}
