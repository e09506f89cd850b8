// Paper sizes from locale names, without touching the program's own locale.
#include "io/LocalePaper.h"

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>

namespace {

// The territories whose locales print on Letter.
constexpr const char *LetterTerritories[] = {"US", "CA", "MX", "CL", "CO", "VE", "CR", "GT", "PA", "SV",
                                             "DO", "NI", "HN", "PR", "PH", "BZ"};

std::string Territory(const std::string &name) {
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos) return "";
    const size_t end = name.find_first_of(".@", underscore);
    return name.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
}

}  // namespace

PaperSize PaperSizeOfLocale(const std::string &name) {
    if (name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0) return PaperSize::Letter;
#if defined(LC_PAPER_MASK) && defined(_NL_PAPER_WIDTH)
    if (locale_t locale = newlocale(LC_PAPER_MASK, name.c_str(), static_cast<locale_t>(nullptr))) {
        // glibc gives the sheet's width in millimetres in place of a string: 216 Letter, 210 A4.
        const auto width = static_cast<unsigned>(reinterpret_cast<uintptr_t>(nl_langinfo_l(_NL_PAPER_WIDTH, locale)));
        freelocale(locale);
        if (width == 210) return PaperSize::A4;
        if (width == 216) return PaperSize::Letter;
    }
#endif
    // Without the locale's own paper (another C library, or a locale not installed): by territory.
    const std::string territory = Territory(name);
    if (territory.empty()) return PaperSize::Letter;
    for (const char *letter : LetterTerritories)
        if (territory == letter) return PaperSize::Letter;
    return PaperSize::A4;
}

PaperSize DefaultPaperSize() {
    for (const char *variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char *value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return PaperSizeOfLocale(value);
    }
    return PaperSize::Letter;
}
