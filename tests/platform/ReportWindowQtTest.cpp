// The report windows, the clipboard picture and PDF printing on Qt's offscreen platform;
// the PDF files are read back with poppler-utils.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QTimer>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <array>
#include <cstdio>

#include <sys/stat.h>

#include "QtTestSupport.h"
#include "app/CommandIds.h"
#include "platform/qt/EditorDialogWindows.h"
#include "app/Commands.h"
#include "app/Redraw.h"
#include "io/PrintJob.h"
#include "platform/pdf/PdfPrintSurface.h"
#include "platform/pdf/QtPrintSurface.h"
#include "platform/qt/CanvasWidget.h"
#include "platform/qt/PrinterPrintSurface.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/ReportWindowWidgets.h"
#include "render/Glyphs.h"
#include "support/ImageMagick.h"
#include "support/StructureBuilder.h"
#include "support/TestSupport.h"

namespace {

// Standard output of a shell command; the test fails when it does not exit with 0.
std::string RunTool(const std::string &command) {
    std::string output;
    // popen hands the command to the shell, which is why callers put paths in single quotes: a
    // scratch folder with a space in its name stays one argument.
    FILE *pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot run " << command;
        // A function that returns a value cannot use the ASSERT macros, so the failure is recorded
        // and the caller goes on with an empty text.
        return output;
    }
    std::array<char, 4096> buffer{};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), n);
    // pclose returns the wait status, which is 0 only for a command that ended normally with exit
    // code 0. The output read so far is returned even when this check fails.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

// The number follows the label in pdfinfo's listing: 6 is the length of "Pages:", and stoi skips
// the padding before the digits. Without the label the result is -1, which matches no expected
// page count.
int PdfPages(const std::filesystem::path &pdf) {
    const std::string info = RunTool("pdfinfo '" + pdf.string() + "'");
    const size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// The character pitch of the printed font in points, from the first word's box.
double PdfPitch(const std::filesystem::path &pdf) {
    const std::string box = RunTool("pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' -");
    const size_t word = box.find("<word xMin=\"");
    if (word == std::string::npos) return 0;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    // The pattern fixes the order of the attributes and stops at the first one that differs;
    // values not reached stay 0.
    std::sscanf(box.c_str() + word, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin, &yMin, &xMax, &yMax);
    const size_t text = box.find('>', word) + 1;
    const size_t length = box.find('<', text) - text;
    // The word's width is shared equally among its characters, which holds for a fixed-pitch font
    // only: a word of 4 characters 24 points wide gives 6. Characters are counted as bytes, so the
    // first word has to be plain ASCII without an escaped sign.
    return (xMax - xMin) / static_cast<double>(length);
}

// The page's text laid out at the font's own pitch, so runs of spaces come out as printed.
std::string PdfText(const std::filesystem::path &pdf, int page) {
    // The same number goes to -f and -l, so one page comes out. The pitch is measured on page 1
    // whichever page is asked for, so the document has to keep one font throughout.
    const std::string p = std::to_string(page);
    const std::string pitch = std::to_string(PdfPitch(pdf));
    return RunTool("pdftotext -layout -fixed " + pitch + " -f " + p + " -l " + p + " '" + pdf.string() + "' -");
}

// The non-empty lines of a text, trailing spaces and form feeds dropped.
std::vector<std::string> TextLines(const std::string &text) {
    std::vector<std::string> lines;
    size_t start = 0;
    // With "<=" a last line without a line break is still taken. A text that ends in a line break
    // gives one more, empty, line, which is dropped; start then passes the size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\f' || line.back() == '\r')) line.pop_back();
        if (!line.empty()) lines.push_back(line);
        start = end + 1;
    }
    // The left margin is the same for every line.
    size_t margin = std::string::npos;
    // Each kept line has a character other than a space, so the search finds a position. Taking
    // the smallest indent leaves deeper indents visible relative to it; with no lines the margin
    // stays npos and nothing is erased.
    for (const std::string &line : lines) margin = std::min(margin, line.find_first_not_of(' '));
    for (std::string &line : lines) line.erase(0, margin);
    return lines;
}

// Compares the sum of the three channels with 384, that is their mean with 128: grey 127 sums to
// 381 and is dark, grey 128 is not. Soft edges of a printed line therefore count only where they
// are more than half black.
bool Dark(Pixel p) { return ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 128; }

// Delivers the activation straight to the widget, without relying on the platform's focus
// handling. sendEvent returns after the handler has run, so a test can check the rebuilt text on
// its next line.
void Activate(QWidget *window) {
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
}

// Lists each menu's caption followed by its items in menu order, one level deep. Every action of
// the menu bar must have a menu, since its pointer is used unchecked.
std::vector<std::string> MenuCaptions(QMainWindow *window) {
    std::vector<std::string> captions;
    for (QAction *top : window->menuBar()->actions()) {
        captions.push_back(top->text().toStdString());
        for (QAction *item : top->menu()->actions()) captions.push_back(item->text().toStdString());
    }
    return captions;
}

}  // namespace

TEST(ReportWindowQt, EachWindowOpensOnceWithItsTitleMenusAndFont) {
    WindowFixture f;
    // One row per report kind: the command that opens the window, the title it must show, and the
    // captions in the order MenuCaptions gathers them.
    struct Case {
        int16_t command;
        ReportKind kind;
        const char *title;
        std::vector<std::string> captions;
    } cases[] = {
        {304, ReportKind::Data, "Gantrywork - Data",
         {"&File", "Print Model ...", "Print Data ...", "Close Data", "&Edit", "Cut", "Copy", "Paste", "Select All"}},
        {230, ReportKind::Results, "Gantrywork - Results",
         {"&File", "Print Model ...", "Print Results ...", "Close Results", "&Edit", "Cut", "Copy", "Paste", "Select All"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        f.window->RunMenuCommand(c.command);
        ReportWindowWidget *report = f.window->Report(c.kind);
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->isVisible());
        EXPECT_EQ(report->windowTitle().toStdString(), c.title);
        // The title bar is there but offers no close button; closing goes through the menu or a
        // close request from the window manager.
        EXPECT_FALSE(report->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_TRUE(report->windowFlags() & Qt::WindowTitleHint);
        EXPECT_EQ(report->parentWidget(), f.window.get());
        EXPECT_EQ(MenuCaptions(report), c.captions);
        QPlainTextEdit *edit = report->Edit();
        // QFontInfo describes the font Qt really found, not the one asked for, so a proportional
        // substitute would fail here. The report's columns line up only at a fixed pitch.
        EXPECT_TRUE(QFontInfo(edit->font()).fixedPitch());
        EXPECT_EQ(edit->font().pointSize(), 9);
        EXPECT_EQ(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
        EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_FALSE(edit->isReadOnly());
        // The same command with the window open must give back the same widget, not a second one.
        f.window->RunMenuCommand(c.command);
        EXPECT_EQ(f.window->Report(c.kind), report) << "at most one window";
    }
}

// Follows one window through its life: the text it opens with, the rebuild on activation, and the
// two ways to close it. Both ways must clear the open flag in the core as well as the main
// window's pointer.
TEST(ReportWindowQt, ActivationRebuildsAndCloseComesFromMenuOrWindowManager) {
    WindowFixture f;
    f.window->RunMenuCommand(304);
    ReportWindowWidget *report = f.window->Report(ReportKind::Data);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->Edit()->toPlainText().startsWith(QStringLiteral("Gantrywork - Numerical Data\n \n")));
    EXPECT_FALSE(report->Edit()->toPlainText().contains(QStringLiteral("\n 001")));

    // A joint at x 387 (9.00 inches) appears once the window is activated again.
    MarkStructureChanged(f.app->model.settings);
    PutJoint(f.app->model, 387, 250);
    // Choosing the command with the window already open leaves the old text standing; the next
    // check relies on that to show that the activation event is what rebuilds it.
    f.window->RunMenuCommand(304);
    EXPECT_FALSE(report->Edit()->toPlainText().contains(QStringLiteral("\n 001       9.00")));
    Activate(report);
    EXPECT_TRUE(report->Edit()->toPlainText().contains(QStringLiteral("\n 001       9.00")));

    // The window manager's close acts as Close Data.
    QPointer<ReportWindowWidget> closing = report;
    EXPECT_TRUE(report->close());
    // The widget is used after close(), so it must still exist here. The QPointer turns null on
    // deletion, so it would not be left pointing at freed memory.
    EXPECT_FALSE(closing->isVisible());
    EXPECT_FALSE(f.app->reports.data.open);
    EXPECT_EQ(f.window->Report(ReportKind::Data), nullptr);

    // The main window has let go of the closed report, so the pointer has to be fetched again
    // after reopening.
    f.window->RunMenuCommand(304);
    report = f.window->Report(ReportKind::Data);
    ASSERT_NE(report, nullptr);
    // 300 is the menu's Close Data item, triggered as a user's choice would be.
    report->Action(300)->trigger();
    EXPECT_FALSE(f.app->reports.data.open);
    EXPECT_EQ(f.window->Report(ReportKind::Data), nullptr);
}

TEST(ReportWindowQt, SelectAllAndCopyPutTheTextOnTheClipboard) {
    WindowFixture f;
    f.window->RunMenuCommand(304);
    ReportWindowWidget *report = f.window->Report(ReportKind::Data);
    ASSERT_NE(report, nullptr);
    // Emptied first, so that text left by an earlier test cannot satisfy the comparison.
    QApplication::clipboard()->clear();
    report->Action(303)->trigger();   // Select All
    report->Action(302)->trigger();   // Copy
    EXPECT_EQ(QApplication::clipboard()->text(), report->Edit()->toPlainText());
    // Cut takes the selection out; Paste puts it back.
    report->Action(301)->trigger();
    EXPECT_TRUE(report->Edit()->toPlainText().isEmpty());
    report->Action(305)->trigger();
    // Paste leaves the clipboard as it was, so it still holds the cut text and serves as the
    // expected value for the refilled window.
    EXPECT_EQ(report->Edit()->toPlainText(), QApplication::clipboard()->text());
    // Print Data goes to the core, which prints the rebuilt report.
    report->Action(299)->trigger();
    ASSERT_EQ(f.platform.printed.size(), 1u);
    // The fixture's platform records each printed document with its drawing calls; the first call
    // carries the document's name.
    EXPECT_EQ(f.platform.printed[0].calls[0].text, "Gantrywork Data");
}

// Runs the copy command against the real QtPlatform, without a main window, and compares the
// clipboard picture with the back buffer pixel by pixel.
TEST(ReportWindowQt, CopyToClipboardPlacesTheBackBufferAsAnImage) {
    EnsureQtApplication();
    QtPlatform platform;
    auto app = std::make_unique<App>(platform);
    PutJoint(app->model, 107, 330, SupportHinge);
    PutJoint(app->model, 307, 330, SupportHorizontalRoller);
    PutMember(app->model, 1, 2);
    // Draws the new structure into the back buffer before the copy, as the test changed the model
    // directly and not through a command.
    FullRedraw(*app);
    QApplication::clipboard()->setText(QStringLiteral("old text"));
    RunCommand(*app, 176);
    const Image &picture = app->drawing.BackBuffer;
    // The clipboard may hand the image back in another pixel format. RGB32 sets the top byte to
    // 0xFF, so the comparison masks it off before it meets the back buffer's plain colour values.
    const QImage copied = QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(copied.width(), 634);
    ASSERT_EQ(copied.height(), 436);
    // Differences are counted and checked once at the end; an expectation per pixel could report
    // up to 634 x 436 = 276,424 failures.
    int differing = 0, coloured = 0;
    for (int y = 0; y < 436; ++y) {
        for (int x = 0; x < 634; ++x) {
            if ((copied.pixel(x, y) & 0xFFFFFFu) != picture.At(x, y)) ++differing;
            // Guards against an empty success: two wholly white pictures would also agree in every
            // pixel.
            if (picture.At(x, y) != WhitePixel) ++coloured;
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(coloured, 1000) << "grid, rulers, member and supports";
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty()) << "the clipboard is emptied; no text is placed";
}

TEST(ReportWindowQt, TheResultsWindowHoldsItsWidestLineAndSaysWhenItIsOutOfDate) {
    WindowFixture f;
    Model &model = f.app->model;
    PutLoadedTriangle(model);
    f.window->RunMenuCommand(CmdAnalyze);
    f.window->RunMenuCommand(CmdViewResults);
    ReportWindowWidget *report = f.window->Report(ReportKind::Results);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle().toStdString(), "Gantrywork - Results");

    // The column heads end with "ratio", the widest line: the window shows it whole, unscrolled.
    QPlainTextEdit *edit = report->Edit();
    // Painting the widget into a picture makes it lay out its text, so the scroll position and
    // viewport width below are the real ones.
    edit->grab();
    QTextCursor cursor = edit->document()->find(QStringLiteral("Mu(in-#)   ratio"));
    ASSERT_FALSE(cursor.isNull());
    // find leaves the match selected; the cursor moves on to the end of that line. If the line
    // were wider than the viewport, making this position visible would scroll sideways and the
    // value checked below would not be 0.
    cursor.movePosition(QTextCursor::EndOfLine);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    QApplication::processEvents();
    EXPECT_EQ(edit->horizontalScrollBar()->value(), 0);
    EXPECT_GE(edit->viewport()->width(), QFontMetrics(edit->font()).horizontalAdvance(cursor.block().text()));

    // Picking the joint tool changes nothing in the structure, so the title must stay. The click
    // that follows adds a joint and makes the results stale, until the next analysis restores the
    // title.
    f.window->RunMenuCommand(CmdAddJoint);
    EXPECT_EQ(report->windowTitle().toStdString(), "Gantrywork - Results");
    QTest::mouseClick(f.window->Canvas(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 100));   // a joint added
    EXPECT_EQ(report->windowTitle().toStdString(), "Gantrywork - Results (out of date)");
    f.window->RunMenuCommand(CmdAnalyze);
    EXPECT_EQ(report->windowTitle().toStdString(), "Gantrywork - Results");
}

TEST(ReportWindowQt, TextScrollsSidewaysWithoutAHorizontalScrollBar) {
    // The edit control has a vertical scroll bar and scrolls sideways on its own; it has no
    // horizontal scroll bar.
    WindowFixture f;
    f.window->RunMenuCommand(304);
    ReportWindowWidget *report = f.window->Report(ReportKind::Data);
    ASSERT_NE(report, nullptr);
    // Pending events run before the test text goes in; a rebuild arriving later would replace it
    // with the report.
    QApplication::processEvents();   // the activation has rebuilt the text
    report->ShowText(std::string(400, 'w') + "\r\n \r\n");
    QPlainTextEdit *edit = report->Edit();
    edit->grab();   // lays the text out
    QTextCursor cursor = edit->textCursor();
    cursor.movePosition(QTextCursor::Start);
    // From the start of the text to the end of its first line, which is the far end of the 400
    // letters.
    cursor.movePosition(QTextCursor::EndOfLine);
    edit->setTextCursor(cursor);
    edit->ensureCursorVisible();
    QApplication::processEvents();
    EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(edit->verticalScrollBar()->isVisible());
    // A hidden scroll bar still holds the sideways offset, so its value tells how far the text has
    // moved.
    EXPECT_GT(edit->horizontalScrollBar()->value(), 0) << "the end of the long line is scrolled into view";
}

TEST(PdfPrinting, PrintDialogBelongsToTheMainWindowEvenFromAReportWindow) {
    WindowFixture f;
    // The fixture's own platform is a test double, so a real QtPlatform is attached to the same
    // main window to bring up the actual dialog.
    QtPlatform platform;
    platform.AttachWindow(f.window.get());
    f.window->RunMenuCommand(304);
    ReportWindowWidget *report = f.window->Report(ReportKind::Data);
    ASSERT_NE(report, nullptr);
    // Makes the report the active window, so a dialog that took the active window as its parent
    // would show up as the wrong owner.
    QApplication::setActiveWindow(report);
    QWidget *owner = nullptr;
    bool dialogSeen = false;
    // AskPrinter does not return while the dialog is open, so the answer has to be arranged
    // beforehand: the timer fires inside the dialog's own event loop. The reject is queued, so it
    // runs after this callback has returned.
    QTimer::singleShot(0, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogSeen = true;
            owner = dialog->parentWidget();
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    });
    EXPECT_EQ(platform.AskPrinter(), nullptr);
    ASSERT_TRUE(dialogSeen);
    EXPECT_EQ(owner, f.window.get());
}

TEST(PdfPrinting, SixtySixLinesGiveTwoPagesWithTheLastAloneOnTop) {
    EnsureQtApplication();
    ScratchDir dir;
    const auto pdf = dir / "report.pdf";
    std::string text;
    for (int n = 1; n <= 66; ++n) text += "Line " + std::to_string(n) + (n == 2 ? "  with  spaces" : "") + "\r\n";
    auto surface = OpenPdfPrintSurface(pdf.string());
    ASSERT_EQ(PrintReportDocument(*surface, "Gantrywork Data", text), 0);
    // The surface is released before the tools read the file, so nothing still holds the document
    // open.
    surface.reset();

    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_NE(RunTool("pdfinfo '" + pdf.string() + "'").find("Gantrywork Data"), std::string::npos);
    const std::vector<std::string> first = TextLines(PdfText(pdf, 1));
    ASSERT_EQ(first.size(), 65u);
    EXPECT_EQ(first[0], "Line 1");
    EXPECT_EQ(first[1], "Line 2  with  spaces");
    EXPECT_EQ(first[64], "Line 65");
    EXPECT_EQ(TextLines(PdfText(pdf, 2)), std::vector<std::string>{"Line 66"});
    // The line's cell starts 0.44 inch (31.7 points) below the top and 0.5 inch from the left.
    const std::string box = RunTool("pdftotext -bbox -f 2 -l 2 '" + pdf.string() + "' -");
    const size_t word = box.find("<word xMin=\"");
    ASSERT_NE(word, std::string::npos);
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    ASSERT_EQ(std::sscanf(box.c_str() + word, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &xMin, &yMin,
                          &xMax, &yMax),
              4);
    // 0.5 inch x 72 points = 36; the height below is 0.44 x 72 = 31.68.
    EXPECT_NEAR(xMin, 36.0, 2.0);
    EXPECT_NEAR(yMin, 31.7, 0.5);
    // The font is 14 units (10.1 points) in character height; its cell adds the internal leading.
    EXPECT_GT(yMax - yMin, 10.1);
    EXPECT_LT(yMax - yMin, 10.1 * 1.4);
}

TEST(PdfPrinting, HeadingAndReportFontHaveCharacterHeightLabelFontCellHeight) {
    // The upright font is 14 units in character height (the em, without internal leading),
    // so its cell is taller; the turned label font is 14 units in cell height.
    EnsureQtApplication();
    const QFont upright = QtPrintSurface::PrintedFont(PrintFont::Upright);
    const QFont turned = QtPrintSurface::PrintedFont(PrintFont::Turned);
    EXPECT_TRUE(QFontInfo(upright).fixedPitch());
    EXPECT_TRUE(QFontInfo(turned).fixedPitch());
    // pixelSize is the em, while height() in the font metrics is ascent plus descent, the whole
    // cell. The upright font must have an em of 14 and a cell above 14.5; the turned one must have
    // the cell itself at 14.
    EXPECT_EQ(QFontInfo(upright).pixelSize(), 14);
    EXPECT_GT(QFontMetricsF(upright).height(), 14.5);
    EXPECT_NEAR(QFontMetricsF(turned).height(), 14.0, 0.5);

    // On paper: the boxes poppler gives the words span the font's cell (points, 0.72 a unit).
    ScratchDir dir;
    const auto pdf = dir / "fonts.pdf";
    auto surface = OpenPdfPrintSurface(pdf.string());
    ASSERT_TRUE(surface->StartDoc("x") && surface->StartPage());
    // With this origin the page point (x, y) lies x + 75 units from the left and 30 - y from the
    // top: "Upright" at (0, -100) goes to (75, 130), in hundredths of an inch.
    surface->SetWindowOrigin(-75, 30);
    surface->Text({0, -100}, "Upright", PrintFont::Upright);
    surface->Text({0, -300}, "Turned", PrintFont::Turned);
    ASSERT_TRUE(surface->EndPage() && surface->EndDoc());
    surface.reset();
    const std::string boxes = RunTool("pdftotext -bbox '" + pdf.string() + "' -");
    // Finds the word between its tags, then searches back to the start of its element, where the
    // coordinates are. The result is in the order xMin, yMin, xMax, yMax.
    auto box = [&boxes](const std::string &word) {
        std::array<double, 4> b{};
        const size_t at = boxes.rfind("<word", boxes.find(">" + word + "<"));
        EXPECT_NE(at, std::string::npos) << word;
        if (at != std::string::npos)
            std::sscanf(boxes.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\" xMax=\"%lf\" yMax=\"%lf\"", &b[0], &b[1],
                        &b[2], &b[3]);
        return b;
    };
    const std::array<double, 4> up = box("Upright"), side = box("Turned");
    // 14 units x 0.72 = 10.08 points. Upright text has its cell height in y. Turned text runs
    // along the page's height, so its cell height is the box's width in x.
    EXPECT_GT(up[3] - up[1], 14 * 0.72 + 0.3);
    EXPECT_NEAR(side[2] - side[0], 14 * 0.72, 0.4);
}

TEST(PdfPrinting, EmptyStructureDrawingHasOnlyTheTwoHeadingLines) {
    EnsureQtApplication();
    ScratchDir dir;
    const auto pdf = dir / "drawing.pdf";
    Model model;
    auto surface = OpenPdfPrintSurface(pdf.string());
    ASSERT_EQ(PrintDrawingDocument(*surface, model, LoadGlyphImages(), "/class/empty.gwd"), 0);
    surface.reset();
    EXPECT_EQ(PdfPages(pdf), 1);
    // The whole list is compared, so any further text on the page, such as a label, would fail the
    // test.
    EXPECT_EQ(TextLines(PdfText(pdf, 1)),
              (std::vector<std::string>{"Gantrywork - Structure Drawing", "File Path  - /class/empty.gwd"}));
}

TEST(PdfPrinting, DownwardLoadOnAHingePrintsTheHingeAndOneArrowToTheRight) {
    EnsureQtApplication();
    ScratchDir dir;
    const auto pdf = dir / "hinge.pdf";
    Model model;
    // Joints are numbered from 1, and the load of joint 1 stands in the entry of the same number.
    model.JointCount = 1;
    model.JointTable[1].x = 67;
    model.JointTable[1].y = 370;
    model.JointTable[1].support = SupportHinge;
    model.LoadTable[1].fy = -2.0f;
    auto surface = OpenPdfPrintSurface(pdf.string());
    ASSERT_EQ(PrintDrawingDocument(*surface, model, LoadGlyphImages(), ""), 0);
    surface.reset();

    // At 100 dots per inch one dot is one page unit: page (x, y) is dot (x + 75, 30 - y).
    RunTool("pdftoppm -r 100 -png -singlefile '" + pdf.string() + "' '" + (dir / "hinge").string() + "'");
    const Image page = ReadPictureWithImageMagick(dir / "hinge.png");
    // The joint's dot is (660, 949), from which the limits below are measured.
    const int jointX = 585 + 75, jointY = 30 + 919;   // the joint prints at page (585, -919)
    // The limits start inside out, so the first dark dot sets all four. A blank page leaves right
    // at -1 and fails the check on the right edge.
    int left = page.Width(), right = -1, top = page.Height(), bottom = -1;
    for (int y = 80; y < page.Height(); ++y) {   // below the headings
        for (int x = 0; x < page.Width(); ++x) {
            if (!Dark(page.At(x, y))) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    // The hinge reaches 7 units left of the joint and 23 right; the arrow's head 37 right.
    EXPECT_GE(left, jointX - 9);
    EXPECT_GE(right, jointX + 33);
    EXPECT_LE(right, jointX + 38);
    EXPECT_GE(top, jointY - 16);
    EXPECT_LE(bottom, jointY + 17);
    // Beyond the hinge only the arrow prints, level with the joint.
    int arrowRows = 0;
    // The column 30 dots right of the joint lies past the hinge's 23 and short of the arrow's 37.
    // At least one dark row shows the arrow is there; more than 9 of the 17 rows would mean
    // something larger.
    for (int y = jointY - 8; y <= jointY + 8; ++y)
        if (Dark(page.At(jointX + 30, y))) ++arrowRows;
    EXPECT_GE(arrowRows, 1);
    EXPECT_LE(arrowRows, 9);
}

TEST(PdfPrinting, FileThatCannotBeWrittenIsAFailure) {
    EnsureQtApplication();
    ScratchDir dir;
    // The folder "missing" is never created, so the file cannot be opened. Opening still gives a
    // usable surface; the failure is reported by the printing call, as 1.
    auto surface = OpenPdfPrintSurface((dir / "missing" / "report.pdf").string());
    EXPECT_EQ(PrintReportDocument(*surface, "Gantrywork Data", "x\r\n"), 1);
}

TEST(PdfPrinting, PrinterPathWritesTheDocumentUnderItsName) {
    EnsureQtApplication();
    ScratchDir dir;
    const auto pdf = dir / "printer.pdf";
    // A QPrinter set to write PDF takes the place of a device, so the printer path runs without
    // one and its output can be read back.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(pdf.string()));
    auto surface = PrinterPrintSurface::ForPrinter(std::move(printer));
    std::string text;
    for (int n = 1; n <= 131; ++n) text += " \r\n";
    ASSERT_EQ(PrintReportDocument(*surface, "Gantrywork Results", text), 0);
    // The surface still exists while the file is read, so printing itself must have completed it.
    // The exact folder listing also shows that no second file was left behind.
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"printer.pdf"});
    EXPECT_EQ(PdfPages(pdf), 3);   // 65 + 65 + 1 blank lines of one space
    EXPECT_NE(RunTool("pdfinfo '" + pdf.string() + "'").find("Gantrywork Results"), std::string::npos);
}

TEST(PdfPrinting, APrinterFileThatCannotBeWrittenIsAFailureAndKeepsTheOldFile) {
    EnsureQtApplication();
    ScratchDir dir;
    WriteFileBytes(dir / "kept.pdf", "the old file");
    // Mode 0444 takes away writing but leaves reading, so the contents can be compared afterwards.
    ASSERT_EQ(chmod((dir / "kept.pdf").c_str(), 0444), 0);
    for (const auto &target : {dir / "kept.pdf", dir / "missing" / "new.pdf"}) {
        SCOPED_TRACE(target.string());
        // Each round needs a printer of its own, because ForPrinter takes ownership of the one it
        // is given.
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(target.string()));
        auto surface = PrinterPrintSurface::ForPrinter(std::move(printer));
        EXPECT_EQ(PrintReportDocument(*surface, "Gantrywork Data", "x\r\n"), 1);
    }
    EXPECT_EQ(ReadFileBytes(dir / "kept.pdf"), "the old file");
    // Neither failed attempt may leave a partial file or create the missing folder.
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"kept.pdf"});
}

TEST(PdfPrinting, CancelledPrintDialogGivesNoDevice) {
    EnsureQtApplication();
    // No window is attached here, so the dialog must also come up without a main window. A null
    // result is how a cancelled dialog reaches the caller.
    QtPlatform platform;
    bool dialogSeen = false;
    QTimer::singleShot(0, [&dialogSeen] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            dialogSeen = true;
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        }
    });
    EXPECT_EQ(platform.AskPrinter(), nullptr);
    EXPECT_TRUE(dialogSeen);
}

TEST(PdfPrinting, SheetsOfTheTwoPapersAndOfAPrinterWithMargins) {
    EnsureQtApplication();
    ScratchDir dir;
    // A4 is 210 x 297 mm: 826.8 x 1169.3 hundredths of an inch.
    for (auto [paper, width, height] : {std::tuple{PaperSize::Letter, 850, 1100}, std::tuple{PaperSize::A4, 827, 1169}}) {
        // The sheet is copied out of a temporary surface on which no document was started, so
        // paper sizes are known before printing. A PDF file has no margins: the printable area is
        // the whole sheet.
        const PrintableSheet sheet = OpenPdfPrintSurface((dir / "sheet.pdf").string(), paper)->Sheet();
        EXPECT_EQ(sheet.width, width);
        EXPECT_EQ(sheet.height, height);
        EXPECT_EQ(sheet.printable, (Rect{0, 0, width, height}));
    }
    // A device whose layout keeps a quarter inch free: the printable area lies inside it, turned with the paper.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString((dir / "printer.pdf").string()));
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.25, 0.25, 0.25, 0.25),
                                       QPageLayout::Inch));
    const PrintableSheet sheet = PrinterPrintSurface(std::move(printer)).Sheet();
    EXPECT_EQ(sheet.width, 1100);
    EXPECT_EQ(sheet.height, 850);
    // A quarter inch is 25 units, so the right edge is 1100 - 25 = 1075 and the bottom 850 - 25 =
    // 825.
    EXPECT_EQ(sheet.printable, (Rect{25, 25, 1075, 825}));
}

// With the zoom the report's text and the editor dialogs grow, and shrink back.
TEST(ReportWindowQt, ReportWindowsAndDialogsScaleTheirFontsWithTheZoom) {
    WindowFixture f;
    f.window->RunMenuCommand(304);
    f.window->RunMenuCommand(CmdSetDefaultMagnitude);
    ReportWindowWidget *report = f.window->Report(ReportKind::Data);
    EditorDialogWindow *dialog = f.window->Dialog(EditorDialogKind::LoadEnglish);
    ASSERT_NE(report, nullptr);
    ASSERT_NE(dialog, nullptr);
    // The sizes at the starting zoom are kept as the measure for both the growth and the return.
    const QSize dialogSize = dialog->size(), reportSize = report->size();
    EXPECT_EQ(dialog->font().pointSize(), 10);
    f.window->RunMenuCommand(CmdZoom300);
    EXPECT_EQ(report->Edit()->font().pointSize(), 27);
    EXPECT_EQ(dialog->font().pointSize(), 30);
    // Fonts must grow exactly threefold, 9 to 27 and 10 to 30 points, but windows need only reach
    // two and a half times: a width of 400 must become at least 1000.
    EXPECT_GE(dialog->width(), 5 * dialogSize.width() / 2);
    EXPECT_GE(report->height(), 5 * reportSize.height() / 2);
    f.window->RunMenuCommand(CmdZoom100);
    EXPECT_EQ(report->Edit()->font().pointSize(), 9);
    EXPECT_EQ(dialog->size(), dialogSize);
}
