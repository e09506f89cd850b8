// The printer's job name and abort, beside the painting every paged device shares.
#include "platform/qt/PrinterPrintSurface.h"

namespace {
QPrinter &PrinterOf(QPagedPaintDevice *device) { return *static_cast<QPrinter *>(device); }
}  // namespace

void PrinterPrintSurface::NameDocument(const QString &name) { PrinterOf(Device()).setDocName(name); }

void PrinterPrintSurface::AbandonDocument() { PrinterOf(Device()).abort(); }
