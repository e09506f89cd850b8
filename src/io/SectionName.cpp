// Section names of members, read from the fixed field the catalogue filled.
#include "io/SectionName.h"

#include <cstdlib>
#include <cstring>

std::string MaterialName(const Member &member) {
    return std::string(member.materialName, strnlen(member.materialName, sizeof member.materialName));
}

std::string ReportedSectionName(const Member &member) {
    std::string name = member.isDouble == 1 ? "2" : "";
    return name.append(MaterialName(member));
}

std::string SectionDescription(const std::string &materialName) {
    // Wood, the side in 32nds of an inch, "D" and the density grade.
    const size_t grade = materialName.find('D', 3);
    if (materialName.size() < 5 || grade == std::string::npos) return materialName;
    const std::string wood = materialName.substr(0, 3) == "BAL" ? "Balsa" : materialName.substr(0, 3) == "BAS" ? "Bass" : "";
    int numerator = std::atoi(materialName.substr(3, grade - 3).c_str()), denominator = 32;
    if (wood.empty() || numerator <= 0) return materialName;
    while (numerator % 2 == 0) {
        numerator /= 2;
        denominator /= 2;
    }
    return std::to_string(numerator) + "/" + std::to_string(denominator) + " " + wood + " " + materialName.substr(grade);
}
