// Paths and scratch folders for the tests.
#include "TestSupport.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

// Joins relative names to two roots set at compile time, gives each test a folder of its own, and
// reads and writes whole files as raw bytes.
std::filesystem::path SourcePath(const std::string &relative) { return std::filesystem::path(GW_SOURCE_DIR) / relative; }
std::filesystem::path BinaryPath(const std::string &relative) { return std::filesystem::path(GW_BINARY_DIR) / relative; }

ScratchDir::ScratchDir() {
    std::random_device device;
    for (;;) {
        std::ostringstream name;
        name << "gantrywork-test-" << std::hex << device() << device();
        path_ = std::filesystem::temp_directory_path() / name.str();
        // False means the name is already taken, so the loop draws another; other failures throw.
        if (std::filesystem::create_directory(path_)) break;
    }
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // A test may have taken away the folder's own permissions, which would block deleting its
    // entries. The error_code overloads keep the destructor from throwing.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> FolderEntries(const std::filesystem::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    // Directory iteration has no specified order.
    std::sort(names.begin(), names.end());
    return names;
}
