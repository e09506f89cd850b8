// The printed documents: the structure drawing on one page and a report text in pages of
// 65 lines, drawn on any PrintSurface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Model.h"
#include "platform/PrintSurface.h"
#include "render/Glyphs.h"

constexpr int ReportLinesPerPage = 65;
constexpr int ReportLinePitch = 14;       // hundredths of an inch
constexpr int ReportLineBuffer = 120;     // characters a printed line holds
constexpr int PathLineBuffer = 256;       // characters of the drawing's "File Path" line

// The window pixel (x, y) on the page: a quarter turn counter-clockwise, about 9.5 / 15 of
// 2.5 page units per pixel, truncated to whole units.
PagePoint DrawingToPage(int x, int y);

// The report text as printed: a line runs up to the next CR, the CRs and LFs after it are
// skipped (an empty line vanishes, a line of one space stays); a line longer than the
// buffer is wrapped onto the next printed lines.
std::vector<std::string> ReportPrintLines(const std::string &text);

// "Gantrywork Drawing": the headings, member outlines and numbers, joints, supports and
// loads. Returns 0 when printed, 1 when the device could not start or finish the document.
int16_t PrintDrawingDocument(PrintSurface &surface, const Model &model, const GlyphImageSet &glyphs,
                             const std::string &filePath);

// A report text under its document name ("Gantrywork Data", "Gantrywork Results").
// Returns 0 when printed, 1 when the device could not start or finish the document.
int16_t PrintReportDocument(PrintSurface &surface, const std::string &documentName, const std::string &text);
