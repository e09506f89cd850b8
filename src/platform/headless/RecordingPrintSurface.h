// A print device that records every call, and can be told to fail at one of them.
#pragma once

#include <string>
#include <vector>

#include "platform/PrintSurface.h"

struct PrintCall {
    enum Kind { StartDoc, StartPage, EndPage, EndDoc, AbortDoc, Origin, Text, Polygon, Cell } kind;
    std::string text;                // document name or printed text
    PrintFont font = PrintFont::Upright;
    std::vector<PagePoint> points;   // the origin, the text point, the polygon or the cell corner
    const Image *image = nullptr;    // the image a cell came from
    Rect cell{};
};

struct PrintRecord {
    std::vector<PrintCall> calls;

    std::vector<PrintCall> Calls(PrintCall::Kind kind) const;
    int Count(PrintCall::Kind kind) const { return static_cast<int>(Calls(kind).size()); }
    // The texts of each page, in order.
    std::vector<std::vector<PrintCall>> PageTexts() const;
};

class RecordingPrintSurface : public PrintSurface {
public:
    // failAt: the call that returns false (StartDoc, StartPage, EndPage or EndDoc); any other
    // kind fails nothing.
    // sheet: what the device says its sheet is.
    explicit RecordingPrintSurface(PrintRecord &record, PrintCall::Kind failAt = PrintCall::Text,
                                   PrintableSheet sheet = {})
        : record_(record), failAt_(failAt), sheet_(sheet) {}

    bool StartDoc(const std::string &name) override;
    bool StartPage() override { return Step(PrintCall::StartPage); }
    bool EndPage() override { return Step(PrintCall::EndPage); }
    bool EndDoc() override { return Step(PrintCall::EndDoc); }
    void AbortDoc() override { Step(PrintCall::AbortDoc); }
    void SetWindowOrigin(int x, int y) override;
    void Text(PagePoint at, const std::string &text, PrintFont font) override;
    void Polygon(const std::vector<PagePoint> &points) override;
    void AndCell(const Image &image, Rect cell, PagePoint corner) override;
    PrintableSheet Sheet() const override { return sheet_; }

private:
    bool Step(PrintCall::Kind kind);

    PrintRecord &record_;
    PrintCall::Kind failAt_;
    PrintableSheet sheet_;
};
