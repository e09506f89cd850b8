// The printer's job name, abort and error state, and PDF files written whole, beside the
// painting every paged device shares.
#include "platform/qt/PrinterPrintSurface.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "io/AtomicFile.h"

namespace {

QPrinter &PrinterOf(QPagedPaintDevice *device) { return *static_cast<QPrinter *>(device); }

// Comes first in the surface, so that the temporary file exists before the printer writes it.
struct TemporaryPdf {
    TemporaryPdf() {
        file.setFileTemplate(QDir::tempPath() + QStringLiteral("/gantrywork-XXXXXX.pdf"));
        opened = file.open();
        file.close();   // the printer opens it by its name; it goes with this object
    }
    QTemporaryFile file;
    bool opened = false;
};

class PdfFilePrinterSurface : private TemporaryPdf, public PrinterPrintSurface {
public:
    PdfFilePrinterSurface(std::unique_ptr<QPrinter> printer, std::string target)
        : PrinterPrintSurface(Redirected(std::move(printer), file.fileName())), target_(std::move(target)) {}
    bool EndDoc() override {
        if (!PrinterPrintSurface::EndDoc() || !opened) return false;
        QFile pages(file.fileName());
        if (!pages.open(QIODevice::ReadOnly)) return false;
        const QByteArray bytes = pages.readAll();
        if (pages.error() != QFileDevice::NoError) return false;
        return WriteFileAtomically(target_, std::string(bytes.constData(), static_cast<size_t>(bytes.size())), nullptr) == 0;
    }

private:
    static std::unique_ptr<QPrinter> Redirected(std::unique_ptr<QPrinter> printer, const QString &temporary) {
        printer->setOutputFileName(temporary);
        return printer;
    }
    std::string target_;
};

}  // namespace

std::unique_ptr<PrinterPrintSurface> PrinterPrintSurface::ForPrinter(std::unique_ptr<QPrinter> printer) {
    const QString file = printer->outputFileName();
    if (printer->outputFormat() == QPrinter::PdfFormat && !file.isEmpty())
        return std::make_unique<PdfFilePrinterSurface>(std::move(printer), QFile::encodeName(file).toStdString());
    return std::make_unique<PrinterPrintSurface>(std::move(printer));
}

bool PrinterPrintSurface::EndDoc() {
    const bool ended = QtPrintSurface::EndDoc();
    return ended && PrinterOf(Device()).printerState() != QPrinter::Error;
}

void PrinterPrintSurface::NameDocument(const QString &name) { PrinterOf(Device()).setDocName(name); }

void PrinterPrintSurface::AbandonDocument() { PrinterOf(Device()).abort(); }
