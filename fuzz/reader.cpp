// libFuzzer target: the data file reader on any text. An accepted file must write back as
// a file that reads into the same structure; a rejected one must leave the model untouched.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "io/StructureFile.h"
#include "model/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const std::string text(reinterpret_cast<const char *>(data), size);
    auto model = std::make_unique<Model>();
    const std::string before = StructureFileText(*model, true);
    std::string reason;
    if (ReadStructureText(*model, text, &reason) != 0) {
        if (reason.empty() || StructureFileText(*model, true) != before) std::abort();
        return 0;
    }
    const std::string written = StructureFileText(*model, true);
    auto again = std::make_unique<Model>();
    if (ReadStructureText(*again, written, &reason) != 0) std::abort();
    if (StructureFileText(*again, true) != written) std::abort();
    return 0;
}
