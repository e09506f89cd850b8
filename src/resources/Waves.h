// The program's wave sounds: CRACK, CHEERS and WRENCH, as embedded resources.
#pragma once

#include <span>
#include <string_view>

enum class Wave { Crack, Cheers, Wrench };

// Path below resources/ of the wave's recording, such as "waves/crack.wav".
std::string_view WaveResourceName(Wave wave);

// The bytes of the wave's WAV file.
std::span<const unsigned char> WaveResource(Wave wave);
