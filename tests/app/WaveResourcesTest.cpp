// The three waves the program plays are built into it as PCM WAV files.
#include <gtest/gtest.h>

#include <cstring>

#include "resources/Waves.h"

TEST(WaveResources, EachWaveIsAnEmbeddedMonoWavFile) {
    for (Wave wave : {Wave::Crack, Wave::Cheers, Wave::Wrench}) {
        SCOPED_TRACE(std::string(WaveResourceName(wave)));
        auto bytes = WaveResource(wave);
        ASSERT_GT(bytes.size(), 44u);
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVE", 4), 0);
        EXPECT_EQ(bytes[22], 1);   // one channel
        EXPECT_EQ(bytes[23], 0);
    }
}
