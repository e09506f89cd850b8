// The paper size the user's locale prefers, for the pages printed on sheets the user trims.
#pragma once

#include <string>

#include "platform/PrintSurface.h"

// The paper of a locale name ("en_US.UTF-8", "de_DE"): the system's locale data when it has
// the locale, else the territory's custom; Letter for "", "C", "POSIX" and a name without a territory.
PaperSize PaperSizeOfLocale(const std::string &name);
// The locale of LC_ALL, else LC_PAPER, else LANG, as the C library chooses the paper locale.
PaperSize DefaultPaperSize();
