// The extension rule, on the last component of a path.
#include "io/FileExtension.h"

#include "model/Require.h"

// Measures the name from behind the last slash, so that a dot in a folder never decides between
// replacing and appending.
std::string ApplyExtension(const std::string &path, const std::string &extension) {
    Require(extension.size() == 3, "extensions have three characters");
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t nameLength = path.size() - nameStart;
    // The length test goes first: it keeps size() - 4 from wrapping and from reaching into the
    // folder part, as it would for a.b/c.
    if (nameLength >= 4 && path[path.size() - 4] == '.') return path.substr(0, path.size() - 3) + extension;
    return path + "." + extension;
}
