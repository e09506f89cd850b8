// Helpers shared by the tests: paths of the source tree and scratch folders.
#pragma once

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
