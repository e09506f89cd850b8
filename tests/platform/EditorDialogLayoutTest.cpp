// The editor dialogs on a real font: every caption shows whole and nothing overlaps.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "QtTestSupport.h"
#include "platform/qt/EditorDialogWindows.h"

namespace {

// Fills the editor dialogs with sample texts and measures their controls in a real font. Filled
// turns a Case into the texts, an EditorDialogWindow takes them, and the tests then read geometry
// and alignment from its child widgets. They check that texts fit and keep apart, that labels keep
// their alignment, and that captions stand level with their values. Each test calls
// EnsureQtApplication first, because widgets and font metrics need an application object.
struct Case {
    const char *name;
    EditorDialogKind kind;
    const char *lengthLabel;
};

// The widest texts each dialog shows: the SI label, a doubled section, a two-pinned member.
EditorDialogs Filled(const Case &c) {
    // The texts of all dialog kinds go into one object, so the kind is not looked at; of the case
    // only the length label is used.
    EditorDialogs dialogs;
    dialogs.english.field = "1.000";
    dialogs.si.field = "4.448";
    dialogs.members.lengthLabel = c.lengthLabel;
    dialogs.members.field = "10000.000";
    dialogs.members.actualLength = "1234.567";
    dialogs.members.type = "2BAL4D1";
    dialogs.members.fixity = "P--P";
    return dialogs;
}

TEST(EditorDialogLayout, EveryTextShowsWholeAndNothingOverlaps) {
    EnsureQtApplication();
    const Case cases[] = {
        {"LOADDIALOGENGLISH", EditorDialogKind::LoadEnglish, ""},
        {"LOADDIALOGSI", EditorDialogKind::LoadSi, ""},
        {"MEMB_PROP_ENG English", EditorDialogKind::MemberProperties, "Effective Length (in.) :"},
        {"MEMB_PROP_ENG SI", EditorDialogKind::MemberProperties, "Effective Length (cm.) :"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The callback does nothing, as no test here presses a button.
        EditorDialogWindow dialog(nullptr, c.kind, [](bool, const std::string &) {});
        dialog.Fill(Filled(c));
        const QFontMetrics metrics(dialog.font());
        // A child's geometry is relative to its parent, so the rectangle to stay inside starts at
        // (0, 0) and not at the dialog's place on screen.
        const QRect inside(QPoint(0, 0), dialog.size());
        // What the user sees of each control: a label's text where its alignment puts it (labels
        // are transparent, so only their texts must keep apart), a button or field whole.
        std::vector<QRect> seen;
        // Runs parallel to `seen`: each rectangle is pushed together with its caption, so that one
        // index names both in the overlap message.
        std::vector<QString> captions;
        for (QLabel *label : dialog.findChildren<QLabel *>()) {
            const QRect place = label->geometry();
            const QString &text = label->text();
            SCOPED_TRACE(text.toStdString());
            EXPECT_TRUE(inside.contains(place)) << "outside the dialog";
            // An empty label has nothing to cut off or to overlap, so only its place inside the
            // dialog counts.
            if (text.isEmpty()) continue;
            EXPECT_GE(place.width(), metrics.horizontalAdvance(text)) << "cut off";
            EXPECT_GE(place.height(), metrics.height()) << "cut off at the top or bottom";
            seen.push_back(QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                                               QSize(metrics.horizontalAdvance(text), metrics.height()), place));
            captions.push_back(text);
        }
        for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
            SCOPED_TRACE(button->text().toStdString());
            EXPECT_TRUE(inside.contains(button->geometry())) << "outside the dialog";
            // Eight pixels more than the caption leave room for the button's frame.
            EXPECT_GE(button->width(), metrics.horizontalAdvance(button->text()) + 8) << "cut off";
            seen.push_back(button->geometry());
            captions.push_back(button->text());
        }
        EXPECT_TRUE(inside.contains(dialog.Field()->geometry()));
        seen.push_back(dialog.Field()->geometry());
        captions.push_back(QStringLiteral("the edit field"));
        // Without enough controls the pair loop would have little or nothing to compare and would
        // pass for that reason alone.
        ASSERT_GE(seen.size(), 4u);
        // k starts after i, so each pair is compared once and no rectangle with itself: 4 controls
        // make 6 pairs. Rectangles that only touch share no pixel and do not intersect.
        for (size_t i = 0; i < seen.size(); ++i)
            for (size_t k = i + 1; k < seen.size(); ++k)
                EXPECT_FALSE(seen[i].intersects(seen[k]))
                    << captions[i].toStdString() << " overlaps " << captions[k].toStdString();
    }
}

// Each label keeps the alignment of its resource: centred, right-aligned or plain (left).
TEST(EditorDialogLayout, LabelsKeepTheirAlignment) {
    EnsureQtApplication();
    const struct {
        EditorDialogKind kind;
        const char *text;
        Qt::Alignment horizontal;
    } cases[] = {
        {EditorDialogKind::LoadEnglish, "Enter Load (in pounds) :", Qt::AlignHCenter},
        {EditorDialogKind::LoadSi, "Enter Load (in newtons) :", Qt::AlignHCenter},
        {EditorDialogKind::MemberProperties, "Effective Length (in.) :", Qt::AlignRight},
        {EditorDialogKind::MemberProperties, "Type :", Qt::AlignRight},
        {EditorDialogKind::MemberProperties, "Actual Length :", Qt::AlignRight},
        {EditorDialogKind::MemberProperties, "Fixity :", Qt::AlignLeft},
        {EditorDialogKind::MemberProperties, "1234.567", Qt::AlignLeft},
        {EditorDialogKind::MemberProperties, "2BAL4D1", Qt::AlignLeft},
        {EditorDialogKind::MemberProperties, "P--P", Qt::AlignLeft},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EditorDialogWindow dialog(nullptr, c.kind, [](bool, const std::string &) {});
        // The name is left empty because Filled does not read it. The length label matters only to
        // the member properties case.
        dialog.Fill(Filled({"", c.kind, "Effective Length (in.) :"}));
        QLabel *found = nullptr;
        for (QLabel *label : dialog.findChildren<QLabel *>())
            if (label->text() == QString::fromUtf8(c.text)) found = label;
        // An assertion that ends the test here, because the next check dereferences the pointer.
        ASSERT_NE(found, nullptr);
        // The mask removes the vertical flags, so a label that is also centred vertically still
        // compares equal.
        EXPECT_EQ(found->alignment() & Qt::AlignHorizontal_Mask, c.horizontal);
    }
}

}  // namespace

namespace {

// Where the text of a label shows on screen.
QRect TextPlace(const QLabel *label) {
    // Uses the label's own font and its alignment, so the result is the rectangle of the text,
    // which may be smaller than the label and lie anywhere inside it.
    const QFontMetrics metrics(label->font());
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(),
                               QSize(metrics.horizontalAdvance(label->text()), metrics.height()),
                               label->geometry());
}

// Returns the first label whose whole text equals `text`, or null when there is none; callers
// assert on the result before they use it.
const QLabel *LabelWithText(const EditorDialogWindow &dialog, const char *text) {
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        if (label->text() == QString::fromUtf8(text)) return label;
    return nullptr;
}

// The captions and the values they name stand on one line, as the rectangles place them.
TEST(EditorDialogLayout, MemberPropertiesCaptionsLineUpWithTheirValues) {
    EnsureQtApplication();
    EditorDialogWindow dialog(nullptr, EditorDialogKind::MemberProperties, [](bool, const std::string &) {});
    dialog.Fill(Filled({"MEMB_PROP_ENG", EditorDialogKind::MemberProperties, "Effective Length (in.) :"}));
    const QLabel *actual = LabelWithText(dialog, "Actual Length :");
    const QLabel *fixity = LabelWithText(dialog, "Fixity :");
    ASSERT_NE(actual, nullptr);
    ASSERT_NE(fixity, nullptr);
    // Label 1026 holds the actual length and 1028 the fixity. The tops of the texts are compared
    // and not those of the labels, since labels of different heights can still show their texts on
    // one line.
    EXPECT_EQ(TextPlace(actual).top(), TextPlace(dialog.Label(1026)).top());
    EXPECT_EQ(TextPlace(fixity).top(), TextPlace(dialog.Label(1028)).top());
}

}  // namespace
