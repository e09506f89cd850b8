// The files of resources/ built into the program: glyphs, font, waves, about picture.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

struct EmbeddedFile {
    const char *name;            // path below resources/, such as "waves/crack.wav"
    const unsigned char *data;
    size_t size;
};

// The table ends with a null name.
const EmbeddedFile *EmbeddedFiles();

// The bytes of one resource; empty when there is no such file.
std::span<const unsigned char> EmbeddedResource(std::string_view name);
