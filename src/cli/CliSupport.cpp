// What every subcommand shares: reading a structure file and reporting a failure.
#include <iostream>
#include <unistd.h>

#include "cli/Commands.h"
#include "io/StructureFile.h"
#include "model/Model.h"
#include "model/Removal.h"

void ReportFileError(const std::string &file, const std::string &reason) {
    std::cerr << "gantrywork-cli: " << file << ": " << reason << "\n";
}

bool LoadStructureForCli(const std::string &file, Model &model) {
    std::string reason;
    // "-" is standard input, the one input that may be a pipe or a terminal.
    const int16_t refused = file == "-" ? ReadStructureInput(model, STDIN_FILENO, &reason)
                                        : ReadStructureFile(model, file, &reason);
    if (refused != 0) {
        ReportFileError(file, reason);
        return false;
    }
    // The program's limit check trims a file saved the second before it ran.
    if (model.JointCount > MaxJoints) {
        ReportFileError(file, "Maximum Number of Joints Exceeded - Deleting Joint(s)");
        while (model.JointCount > MaxJoints) RemoveJoint(model, model.JointCount);
    }
    if (model.MemberCount > MaxMembers) {
        ReportFileError(file, "Maximum Number of Members Exceeded - Deleting Member(s)");
        while (model.MemberCount > MaxMembers) RemoveMember(model, model.MemberCount);
    }
    return true;
}
