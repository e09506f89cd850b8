// The refresh operations on the program's own drawing, model and platform.
#include "app/Redraw.h"

#include "app/App.h"
#include "render/Refresh.h"

void FullRedraw(App &app) { FullRedraw(app.drawing, app.model, app.platform); }
void AreaRedraw(App &app) { AreaRedraw(app.drawing, app.model, app.platform); }
void WindowCopy(App &app) { WindowCopy(app.drawing, app.platform); }
void AreaCopy(App &app) { AreaCopy(app.drawing, app.platform); }
