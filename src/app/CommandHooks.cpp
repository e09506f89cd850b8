// The operations the command table calls by name: the animated analysis.
#include "app/CommandHooks.h"

#include "analysis/AnalyzeCommand.h"
#include "app/App.h"
#include "app/Commands.h"
#include "app/ReportWindows.h"

void RunAnalyzeCommand(App &app) {
    AnalyzeCommand(app.model, app.drawing, app.platform,
                   {[&app] { ClearModeMarks(app); }, [&app] { MarkResultsAvailable(app); }});
    // The report of these results, for the results window after the next edit.
    if (app.model.settings.ResultsValid == 1) KeepResultsReport(app);
}
