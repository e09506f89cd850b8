// Helpers shared by the tests: paths of the source tree and scratch folders.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// The source tree (for fixtures, examples, goldens) and the build tree (for built programs).
std::filesystem::path SourcePath(const std::string &relative);
std::filesystem::path BinaryPath(const std::string &relative);

// A fresh empty folder for one test, removed when the object goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;
    const std::filesystem::path &Path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

std::string ReadFileBytes(const std::filesystem::path &path);
void WriteFileBytes(const std::filesystem::path &path, const std::string &bytes);
// The names in a folder, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path &folder);

// The bits of a number as one word, to compare results exactly (std::bit_cast, which the
// browser build's library lacks).
inline uint32_t BitsOf(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline uint64_t BitsOf(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
