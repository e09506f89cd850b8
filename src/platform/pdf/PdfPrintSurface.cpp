// Printing to a PDF file on Qt Gui alone: pages made in memory, written whole at the end.
#include "platform/pdf/PdfPrintSurface.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>

#include "io/AtomicFile.h"
#include "model/ProgramTitle.h"
#include "platform/pdf/QtPrintSurface.h"

namespace {

// Comes first in the surface, so the application exists before the writer and ends after it.
struct GuiApplicationHolder {
    GuiApplicationHolder() {
        if (QCoreApplication::instance() != nullptr) return;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // The command line reports its own failures; Qt's notes about the desktop are noise there.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &message) {
            if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
        });
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    int argc = 1;
    char name[16] = "gantrywork-cli";
    char *argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> application;
};

// The pages are made in memory and written with the atomic file writer once the document is
// complete: a failed or abandoned print leaves no half-written PDF and the old file as it was.
struct PdfBytesHolder {
    PdfBytesHolder(const std::string &path, std::string *error) : path(path), error(error) {
        buffer.open(QIODevice::WriteOnly);
    }
    std::string path;
    std::string *error;
    QBuffer buffer;
};

std::unique_ptr<QPdfWriter> PdfWriter(QBuffer &buffer, PaperSize paper) {
    auto writer = std::make_unique<QPdfWriter>(&buffer);
    writer->setResolution(1200);
    writer->setPageLayout(QPageLayout(QPageSize(paper == PaperSize::A4 ? QPageSize::A4 : QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QString::fromUtf8(ProgramTitle));
    return writer;
}

class PdfFileSurface : private GuiApplicationHolder, private PdfBytesHolder, public QtPrintSurface {
public:
    PdfFileSurface(const std::string &path, PaperSize paper, std::string *error)
        : PdfBytesHolder(path, error), QtPrintSurface(PdfWriter(buffer, paper)) {}
    bool EndDoc() override {
        if (!QtPrintSurface::EndDoc()) return false;
        const QByteArray &bytes = buffer.data();
        return WriteFileAtomically(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())), error) == 0;
    }
};

}  // namespace

std::unique_ptr<PrintSurface> OpenPdfPrintSurface(const std::string &path, PaperSize paper, std::string *error) {
    return std::make_unique<PdfFileSurface>(path, paper, error);
}
