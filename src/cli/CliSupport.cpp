// What every subcommand shares: reading a structure file and reporting a failure.
#include <iostream>
#include <unistd.h>

#include "cli/CliCommands.h"
#include "io/PrintableName.h"
#include "io/StructureFile.h"
#include "model/Model.h"
#include "model/Removal.h"

std::string FileErrorLine(const std::string &file, const std::string &reason) {
    std::string line = "gantrywork-cli: ";
    line += PrintableName(file);
    line += ": ";
    line += PrintableName(reason);
    line += "\n";
    return line;
}

void ReportFileError(const std::string &file, const std::string &reason) {
    std::cerr << FileErrorLine(file, reason);
}

bool ReadStructureForCli(const std::string &file, Model &model, std::string &notes, std::string &reason) {
    // "-" is standard input, the one input that may be a pipe or a terminal.
    const int16_t refused = file == "-" ? ReadStructureInput(model, STDIN_FILENO, &reason)
                                        : ReadStructureFile(model, file, &reason);
    if (refused != 0) {
        notes += FileErrorLine(file, reason);
        return false;
    }
    // The program's limit check trims a file saved the second before it ran.
    if (model.JointCount > MaxJoints) {
        notes += FileErrorLine(file, "Maximum Number of Joints Exceeded - Deleting Joint(s)");
        while (model.JointCount > MaxJoints) RemoveJoint(model, model.JointCount);
    }
    if (model.MemberCount > MaxMembers) {
        notes += FileErrorLine(file, "Maximum Number of Members Exceeded - Deleting Member(s)");
        while (model.MemberCount > MaxMembers) RemoveMember(model, model.MemberCount);
    }
    return true;
}

bool LoadStructureForCli(const std::string &file, Model &model) {
    std::string notes, reason;
    const bool read = ReadStructureForCli(file, model, notes, reason);
    std::cerr << notes;
    return read;
}
