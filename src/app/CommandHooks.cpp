// The operations the command table calls by name: the animated analysis; those not built
// into this program yet do nothing.
#include "app/CommandHooks.h"

#include "analysis/AnalyzeCommand.h"
#include "app/App.h"
#include "app/Commands.h"

void RunAnalyzeCommand(App &app) {
    AnalyzeCommand(app.model, app.drawing, app.platform,
                   {[&app] { ClearModeMarks(app); }, [&app] { MarkResultsAvailable(app); }});
}
void PrintStructureDrawing(App &) {}
void CopyDrawingToClipboard(App &) {}
void OpenDataReportWindow(App &) {}
void OpenResultsReportWindow(App &) {}
