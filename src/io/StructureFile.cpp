// Writing the structure data file, and reading one from disk.
#include "io/StructureFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "io/AtomicFile.h"
#include "io/TextFormat.h"
#include "model/ProgramTitle.h"

// Writes a model as the text of a data file and brings such text in from a path or an open
// descriptor. The text runs in a fixed order: header, counts, joints, members, loads and the end
// tag. Both readers collect the whole input through ReadAll before ReadStructureText sees it, so a
// read error never touches the model. Failures return 1, with the reason passed through Refused
// when the caller wants it.
std::string StructureFileText(const Model &model, bool saveAsHeader) {
    std::string text;
    AppendLine(text, saveAsHeader ? std::string("GANTRYWORK DATA FILE") : std::string(ProgramTitle) + " - DATA FILE");

    auto integer = [](long value) { return FormatInteger(value); };
    auto real = [](float value) { return FormatFixed(value, 6); };

    AppendLine(text, integer(model.MemberCount) + " " + integer(model.JointCount) + " 1 1 " +
                         integer(model.settings.DrawingSizeCode));
    for (int j = 1; j <= model.JointCount; ++j) {
        // The tables are used from index 1, so the index is also the number written.
        const Joint &joint = model.JointTable[j];
        AppendLine(text, integer(j) + " " + integer(joint.x) + " " + integer(joint.y) + " " + integer(joint.restrainRot) +
                             " " + integer(joint.restrainY) + " " + integer(joint.restrainX));
    }
    for (int m = 1; m <= model.MemberCount; ++m) {
        const Member &member = model.MemberTable[m];
        // A double member is marked by a negative area.
        const float area = member.area * (member.isDouble == 1 ? -1.0f : 1.0f);
        // A double member with an area of 0.0625 is written as -0.062500.
        AppendLine(text, integer(m) + " " + integer(member.startJoint) + " " + integer(member.endJoint) + " " +
                             integer(member.fixity) + " " + real(area) + " " + real(member.effectiveLength) + " " +
                             integer(member.materialId));
    }
    // Every joint gets a load line, one without load included. The order is moment, fy, fx.
    for (int j = 1; j <= model.JointCount; ++j) {
        const JointLoad &load = model.LoadTable[j];
        AppendLine(text, "3 " + integer(j) + " " + real(load.moment) + " " + real(load.fy) + " " + real(load.fx));
    }
    text.append("4");
    return text;
}

int16_t WriteStructureFile(Model &model, const std::string &path, bool saveAsHeader, std::string *error,
                           FileCalls &calls) {
    // SavedFlag changes only after the write has succeeded, so a failed save leaves it as it was.
    if (WriteFileAtomically(path, StructureFileText(model, saveAsHeader), error, calls) != 0) return 1;
    model.settings.SavedFlag = 1;
    return 0;
}

namespace {

// A data file is a few kilobytes; anything this large is not one.
constexpr size_t LargestFile = 64 * 1024 * 1024;

// Returns 1 so that callers can refuse and return in one statement; a null reason is accepted.
int16_t Refused(std::string *reason, const std::string &why) {
    if (reason) *reason = why;
    return 1;
}

// Everything up to the end of the descriptor's input; false with the reason otherwise.
bool ReadAll(int descriptor, std::string &text, std::string *reason) {
    char chunk[65536];
    for (;;) {
        const ssize_t got = read(descriptor, chunk, sizeof chunk);
        if (got == 0) return true;
        if (got < 0) {
            // A signal interrupted the read before any data came, so it is simply repeated.
            if (errno == EINTR) continue;
            // A non-blocking descriptor has nothing to give yet. Polling without a time limit
            // waits for input or the end instead of spinning.
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                pollfd wait{descriptor, POLLIN, 0};
                poll(&wait, 1, -1);
                continue;
            }
            Refused(reason, std::string("cannot read the file: ") + std::strerror(errno));
            return false;
        }
        text.append(chunk, static_cast<size_t>(got));
        // Checked after each chunk, so endless input stops within 64 KiB past the limit; exactly
        // 64 MiB is still accepted.
        if (text.size() > LargestFile) {
            Refused(reason, "too large for a data file");
            return false;
        }
    }
}

std::string NotAFile(mode_t mode) {
    return S_ISDIR(mode) ? "cannot open: it is a folder" : "cannot open: it is not a regular file";
}

}  // namespace

int16_t ReadStructureFile(Model &model, const std::string &path, std::string *reason) {
    // A pipe or device would wait for a writer or never end: only regular files are opened,
    // and without waiting, so one swapped in after the check is refused too.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return Refused(reason, std::string("cannot open: ") + std::strerror(errno));
    if (!S_ISREG(status.st_mode)) return Refused(reason, NotAFile(status.st_mode));
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return Refused(reason, std::string("cannot open: ") + std::strerror(errno));
    std::string text;
    // Checks the opened file itself, whatever the path names by now. When this fails, ReadAll is
    // never called.
    const bool regular = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    const bool read = regular && ReadAll(descriptor, text, reason);
    // Closed before the results are looked at, so both refusals below leave no descriptor open.
    close(descriptor);
    if (!regular) return Refused(reason, NotAFile(status.st_mode));
    // ReadAll has already stored the reason.
    if (!read) return 1;
    return ReadStructureText(model, text, reason);
}

// Has no regular-file check, since standard input may be a pipe or terminal. The descriptor is
// left open for the caller.
int16_t ReadStructureInput(Model &model, int descriptor, std::string *reason) {
    std::string text;
    if (!ReadAll(descriptor, text, reason)) return 1;
    return ReadStructureText(model, text, reason);
}
