// A printer the print dialog chose, as the page-drawing device.
#pragma once

#include <QPrinter>
#include <memory>

#include "platform/pdf/QtPrintSurface.h"

class PrinterPrintSurface : public QtPrintSurface {
public:
    explicit PrinterPrintSurface(std::unique_ptr<QPrinter> printer) : QtPrintSurface(std::move(printer)) {}

protected:
    void NameDocument(const QString &name) override;   // the job's name in the print queue
    void AbandonDocument() override;                   // the job is dropped, not printed
};
