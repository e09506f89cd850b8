// A printer the print dialog chose, as the page-drawing device.
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/pdf/QtPrintSurface.h"

class PrinterPrintSurface : public QtPrintSurface {
public:
    explicit PrinterPrintSurface(std::unique_ptr<QPrinter> printer) : QtPrintSurface(std::move(printer)) {}

    // The surface for a printer the print dialog set up. A printer that prints into a PDF file
    // makes the pages in a temporary file and writes the chosen file whole with the atomic file
    // writer when the document ends, so that a failure never leaves a cut PDF.
    static std::unique_ptr<PrinterPrintSurface> ForPrinter(std::unique_ptr<QPrinter> printer);

    // The painter's end says nothing of the device: a printer in its error state failed.
    bool EndDoc() override;

protected:
    void NameDocument(const QString &name) override;   // the job's name in the print queue
    void AbandonDocument() override;                   // the job is dropped, not printed
};
