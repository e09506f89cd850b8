// The PDF print device.
#include "platform/qt/PdfPrintSurface.h"

#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <cstdio>

#include "platform/qt/QtPrintSurface.h"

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

std::unique_ptr<QPdfWriter> LetterPdfWriter(const std::string &path) {
    auto writer = std::make_unique<QPdfWriter>(QString::fromStdString(path));
    writer->setResolution(1200);
    writer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer->setCreator(QStringLiteral("Gantrywork v1.77"));
    return writer;
}

class PdfFileSurface : private GuiApplicationHolder, public QtPrintSurface {
public:
    explicit PdfFileSurface(const std::string &path) : QtPrintSurface(LetterPdfWriter(path)) {}
};

}  // namespace

std::unique_ptr<PrintSurface> OpenPdfPrintSurface(const std::string &path) {
    return std::make_unique<PdfFileSurface>(path);
}
