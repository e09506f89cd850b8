// What the recording platform was asked to show, as the tests compare it.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/RecordingPlatform.h"

// The texts of the message boxes shown, in order.
inline std::vector<std::string> MessageTexts(const RecordingPlatform &platform) {
    std::vector<std::string> texts;
    for (const auto &message : platform.messages) texts.push_back(message.text);
    return texts;
}
