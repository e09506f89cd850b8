// The refresh operations on the program's own drawing, model and platform.
#include "app/Redraw.h"

#include "app/App.h"
#include "app/LiveResults.h"
#include "render/Refresh.h"

void FullRedraw(App &app) {
    RefreshLiveResults(app);
    FullRedraw(app.drawing, app.model, app.platform);
}

void AreaRedraw(App &app) {
    RefreshLiveResults(app);
    AreaRedraw(app.drawing, app.model, app.platform);
}
void WindowCopy(App &app) { WindowCopy(app.drawing, app.platform); }
void AreaCopy(App &app) { AreaCopy(app.drawing, app.platform); }
