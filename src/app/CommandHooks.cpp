// The commands whose operations are not built into this program yet do nothing.
#include "app/CommandHooks.h"

#include "app/App.h"

void RunAnalyzeCommand(App &) {}
void PrintStructureDrawing(App &) {}
void CopyDrawingToClipboard(App &) {}
void OpenDataReportWindow(App &) {}
void OpenResultsReportWindow(App &) {}
