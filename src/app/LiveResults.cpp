// Live results: the copy analysed, its view on the drawing, and the menu mark.
#include "app/LiveResults.h"

#include "analysis/LiveAnalysis.h"
#include "app/App.h"
#include "app/CommandIds.h"
#include "app/Redraw.h"
#include "render/LiveReadout.h"

// Keeps the results on the drawing in step with the structure. This function analyses a copy held
// in app.live, with any drag offset applied there, and passes the outcome to the drawing. The
// other two only ask for an AreaRedraw, which runs the analysis first.
void RefreshLiveResults(App &app, int dx, int dy) {
    if (app.model.settings.LiveResults != 1) return HideLiveResults(app.drawing);
    const Model &analysed = AnalyseCopy(app.live, app.model, dx, dy);
    ShowLiveResults(app.drawing, analysed, app.live.result);
}

void SetLiveResults(App &app, int16_t on) {
    app.model.settings.LiveResults = on == 1 ? 1 : 0;
    // Both bars are marked, so the item agrees whichever language is attached.
    for (Language language : {Language::English, Language::Spanish})
        CheckMenuItemOn(app.menus, language, CmdLiveResults, on == 1);
    AreaRedraw(app);
}

void RedrawForLiveResults(App &app) {
    if (app.model.settings.LiveResults == 1) AreaRedraw(app);
}
