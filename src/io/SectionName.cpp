// Section names of members, read from the fixed field the catalogue filled.
#include "io/SectionName.h"

#include <cstring>

std::string MaterialName(const Member &member) {
    return std::string(member.materialName, strnlen(member.materialName, sizeof member.materialName));
}

std::string ReportedSectionName(const Member &member) {
    std::string name = member.isDouble == 1 ? "2" : "";
    return name.append(MaterialName(member));
}
