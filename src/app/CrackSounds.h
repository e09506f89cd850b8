// The crack sounds of a failing structure and the random pauses between them.
#pragma once

#include <cstdint>

#include "model/Model.h"
#include "platform/Platform.h"

// A small generator of our own: the same values on every platform, 0..32767 inclusive.
class CrackPauseGenerator {
public:
    static constexpr int32_t Largest = 32767;
    explicit CrackPauseGenerator(uint32_t seed) : state_(seed) {}

    int32_t Next() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int32_t>(state_ >> 16 & 0x7FFFu);
    }

    // A pause of 0 to 200 milliseconds: r x 200 / 32767 in integers.
    uint32_t NextPause() { return static_cast<uint32_t>(Next() * 200 / Largest); }

private:
    uint32_t state_;
};

// With sound and the collapse display on, a crack for every broken member (ratio > 1.0), each
// followed by a random pause; from the 26th member examined on, one last crack ends the cracking.
void PlayCrackSounds(const Model &model, Platform &platform);
