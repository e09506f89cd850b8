// Writing the structure data file, and reading one from disk.
#include "io/StructureFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "io/AtomicFile.h"
#include "io/TextFormat.h"
#include "model/ProgramTitle.h"

std::string StructureFileText(const Model &model, bool saveAsHeader) {
    std::string text;
    AppendLine(text, saveAsHeader ? std::string("GANTRYWORK DATA FILE") : std::string(ProgramTitle) + " - DATA FILE");

    auto integer = [](long value) { return FormatInteger(value); };
    auto real = [](float value) { return FormatFixed(value, 6); };

    AppendLine(text, integer(model.MemberCount) + " " + integer(model.JointCount) + " 1 1 " +
                         integer(model.settings.DrawingSizeCode));
    for (int j = 1; j <= model.JointCount; ++j) {
        const Joint &joint = model.JointTable[j];
        AppendLine(text, integer(j) + " " + integer(joint.x) + " " + integer(joint.y) + " " + integer(joint.restrainRot) +
                             " " + integer(joint.restrainY) + " " + integer(joint.restrainX));
    }
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        // A double member is marked by a negative area.
        const float area = member.area * (member.isDouble == 1 ? -1.0f : 1.0f);
        AppendLine(text, integer(m) + " " + integer(member.startJoint) + " " + integer(member.endJoint) + " " +
                             integer(member.fixity) + " " + real(area) + " " + real(member.effectiveLength) + " " +
                             integer(member.materialId));
    }
    for (int j = 1; j <= model.JointCount; ++j) {
        const JointLoad &load = model.LoadTable[j];
        AppendLine(text, "3 " + integer(j) + " " + real(load.moment) + " " + real(load.fy) + " " + real(load.fx));
    }
    text.append("4");
    return text;
}

int16_t WriteStructureFile(Model &model, const std::string &path, bool saveAsHeader, std::string *error,
                           FileCalls &calls) {
    if (WriteFileAtomically(path, StructureFileText(model, saveAsHeader), error, calls) != 0) return 1;
    model.settings.SavedFlag = 1;
    return 0;
}

int16_t ReadStructureFile(Model &model, const std::string &path, std::string *reason) {
    // A data file is a few kilobytes; anything this large is not one.
    constexpr std::streamoff LargestFile = 64 * 1024 * 1024;
    auto reject = [&](const std::string &why) {
        if (reason) *reason = why;
        return int16_t{1};
    };
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return reject(std::string("cannot open: ") + std::strerror(errno));
    if (S_ISDIR(status.st_mode)) return reject("cannot open: it is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) return reject(std::string("cannot open: ") + std::strerror(errno));
    std::string text;
    char chunk[65536];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        if (static_cast<std::streamoff>(text.size()) > LargestFile) return reject("too large for a data file");
    }
    if (in.bad()) return reject("cannot read the file");
    return ReadStructureText(model, text, reason);
}
