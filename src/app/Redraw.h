// The refresh operations on the program's own drawing, model and platform; the two redraws
// bring live results up to date first.
#pragma once

struct App;

void FullRedraw(App &app);
void AreaRedraw(App &app);
void WindowCopy(App &app);
void AreaCopy(App &app);
