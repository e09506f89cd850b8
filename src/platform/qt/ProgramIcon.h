// The program's icon (RcPgmIcon), drawn from the SVG built into the program.
#pragma once

#include <QIcon>

QIcon ProgramIcon();
