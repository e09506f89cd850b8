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
    PdfBytesHolder(const std::string &path, std::string *error, std::string *bytes)
        : path(path), error(error), bytes(bytes) {
        buffer.open(QIODevice::WriteOnly);
    }
    std::string path;
    std::string *error;
    std::string *bytes;   // where the finished file goes instead of `path`, when given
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
    PdfFileSurface(const std::string &path, PaperSize paper, std::string *error, std::string *bytes = nullptr)
        : PdfBytesHolder(path, error, bytes), QtPrintSurface(PdfWriter(buffer, paper)) {}
    bool EndDoc() override {
        if (!QtPrintSurface::EndDoc()) return false;
        const QByteArray &made = buffer.data();
        std::string file(made.constData(), static_cast<size_t>(made.size()));
        if (bytes != nullptr) {
            *bytes = std::move(file);
            return true;
        }
        return WriteFileAtomically(path, file, error) == 0;
    }
};

}  // namespace

std::unique_ptr<PrintSurface> OpenPdfPrintSurface(const std::string &path, PaperSize paper, std::string *error) {
    return std::make_unique<PdfFileSurface>(path, paper, error);
}

std::unique_ptr<PrintSurface> OpenPdfBytesSurface(std::string &bytes, PaperSize paper) {
    return std::make_unique<PdfFileSurface>(std::string(), paper, nullptr, &bytes);
}
