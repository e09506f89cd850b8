// The full-size template: the structure at true size tiled over as many sheets as it needs,
// each with its grid label, overlap bands and alignment marks, a check square and a map of
// the whole; the cut list on the last pages.
#pragma once

#include <cstdint>
#include <string>

#include "model/Model.h"
#include "platform/PrintSurface.h"

// Page units are hundredths of an inch.
constexpr int TemplateMargin = 40;     // at least this far inside the sheet's edge, printers need it
constexpr int TemplateOverlap = 50;    // the band two neighbouring sheets share
constexpr int TemplateMaxSheets = 100;

struct TemplateLayout {
    double unitsPerPixel = 0;   // page units per drawing pixel: the drawing at true size
    Rect content;               // sheet coordinates, rightwards and downwards: inside the margins
    Rect drawing;               // sheet coordinates: where a sheet's part of the structure goes
    int rows = 1, columns = 1;
    // The top left corner of sheet A1's part, in page units from the data report's origin
    // (the drawing area's lower left corner), y upwards.
    double left = 0, top = 0;
    int checkSquare = 100;      // 1 inch, or 2 cm to the nearest unit

    int StepX() const { return drawing.Width() - TemplateOverlap; }
    int StepY() const { return drawing.Height() - TemplateOverlap; }
    int Sheets() const { return rows * columns; }
};

TemplateLayout LayOutTemplate(const Model &model, const PrintableSheet &sheet);
// "A1", "A2", ... "B1": the row's letters, then the column's number, both from the top left.
std::string TemplateSheetName(int row, int column);

// "The template needs 120 sheets; at most 100 are printed."
std::string TemplateTooLargeMessage(const Model &model, const PrintableSheet &sheet);

// "Gantrywork Template". SectionLength must be current (ComputeMaterialTotals) for the cut
// list. Returns 0 when printed, 1 when the device could not start or finish the document,
// 2 when the structure needs more than TemplateMaxSheets sheets (nothing is printed).
int16_t PrintTemplateDocument(PrintSurface &surface, const Model &model, const std::string &filePath);
