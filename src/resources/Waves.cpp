// Names of the wave resources.
#include "resources/Waves.h"

#include "resources/EmbeddedResources.h"

// Switches from a wave to its path below resources/, which WaveResource passes to EmbeddedResource
// to find the recording's bytes.
std::string_view WaveResourceName(Wave wave) {
    switch (wave) {
    case Wave::Crack: return "waves/crack.wav";
    case Wave::Cheers: return "waves/cheers.wav";
    case Wave::Wrench: return "waves/wrench.wav";
    }
    return "";
}

std::span<const unsigned char> WaveResource(Wave wave) { return EmbeddedResource(WaveResourceName(wave)); }
