// Looks embedded resources up by name.
#include "resources/EmbeddedResources.h"

std::span<const unsigned char> EmbeddedResource(std::string_view name) {
    for (const EmbeddedFile *file = EmbeddedFiles(); file->name != nullptr; ++file)
        if (name == file->name) return {file->data, file->size};
    return {};
}
