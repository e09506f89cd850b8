// The program's name and version as its window title, messages and data files show it.
#pragma once

constexpr const char *ProgramTitle = "Gantrywork v1.77";
