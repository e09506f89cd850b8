// The Print Full-Size Template command.
#include "app/TemplateCommand.h"

#include "app/App.h"
#include "io/LocalePaper.h"
#include "io/TemplatePages.h"
#include "model/Totals.h"

// Prints the structure at full size on the printer and paper picked in the dialog, and shows a
// message when that fails.
void PrintFullSizeTemplate(App &app) {
    std::unique_ptr<PrintSurface> printer = app.platform.AskPrinterWithPaper(DefaultPaperSize());
    if (!printer) return;
    ComputeMaterialTotals(app.model);
    // A structure without a file name goes to the pages with an empty path.
    const std::string path = app.file.HasFileName == 1 ? app.file.CurrentFilePath : std::string();
    const int16_t status = PrintTemplateDocument(*printer, app.model, path);
    // Status 2 has its own message, built from the chosen sheet.
    if (status == 2)
        app.platform.ShowMessage(TemplateTooLargeMessage(app.model, printer->Sheet()), "", MessageStyle::OkInformation);
    else if (status != 0)
        app.platform.ShowMessage("Error: Cannot print Gantrywork Template", "", MessageStyle::OkInformation);
}
