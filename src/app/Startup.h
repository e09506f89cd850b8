// The program's start once its window exists.
#pragma once

struct App;

// The start-up steps after the window exists: title, empty structure, Add mode, first picture.
void StartProgram(App &app);
