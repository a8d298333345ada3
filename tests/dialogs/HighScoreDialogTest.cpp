/*
 * Checks the high-score dialog from the table it is given down to single pixels of its frame. A
 * table goes in through the runner or SetTable, with the row of a new entry or -1, and comes back
 * from Run or GetTable after keys and clicks. Tests of how the dialog ends run it modally through
 * DriveModal, while tests of its state, colours and layout just show it and reach its private
 * widgets through Controls. The title font and the dialog colours are shared beyond a single
 * dialog, so two tests look at them across openings or after the dialog is gone.
 */
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <gtest/gtest.h>

#include "HighScoreDialogControls.h"
#include "ModalDriver.h"
#include "dialogs/DialogColours.h"
#include "dialogs/DialogFrame.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/HighScoreDialog.h"
#include "dialogs/HighScoreDialogRunner.h"
#include "dialogs/PictureButton.h"

namespace zantrel::test {
namespace {

const QColor kCyan(224, 255, 255);
const QColor kDarkBlue(0, 0, 96);

// Scores fall in steps of 100 and all differ, so a new 300 ties with exactly one row, Cleo's row
// 2.
CHighScoreTable SampleTable()
{
    CHighScoreTable table;
    table.names = {"Ada", "Brian", "Cleo", "Dev", "Edna"};
    table.scores = {500, 400, 300, 200, 100};
    return table;
}

// The sample table after a new score of 300, and the row it took.
CHighScoreTable TableWithNewThreeHundred(int& row)
{
    CHighScoreTable table = SampleTable();
    // InsertScore changes both arrays in place and returns the row it used. The new 300 lands in
    // row 3, Dev's 200 moves down to row 4 and Edna's 100 drops off the end.
    row = InsertScore(300, table.names, table.scores);
    return table;
}

TEST(HighScoreDialog, ANewScoreEqualToAnOldOneGoesBelowIt)
{
    int row = -1;
    // The row starts at -1, which no insertion into the table would give, so a row that was never
    // set cannot pass for a result.
    const CHighScoreTable table = TableWithNewThreeHundred(row);
    EXPECT_EQ(row, 3);
    EXPECT_EQ(table.scores, (std::array<std::int32_t, 5>{500, 400, 300, 300, 200}));
    // The new row's name is empty until the player types one, and the tests that cancel the dialog
    // rely on that.
    EXPECT_EQ(table.names[3], "");
}

TEST(HighScoreDialog, EnterTwiceKeepsTheTypedName)
{
    int row = -1;
    const CHighScoreTable table = TableWithNewThreeHundred(row);
    CHighScoreTable result;
    CHighScoreDialogRunner runner(nullptr);
    const bool closed = DriveModal([&] { result = runner.Run(table, row); },
                                   [&](QWidget& dialog) {
                                       // No box is clicked first: the keys go to the dialog's
                                       // focus widget, so this also needs the new row's name box
                                       // to have the focus on opening.
                                       TypeKeys(dialog, QStringLiteral("Zoe"));
                                       PressKey(dialog, Qt::Key_Return);
                                       EXPECT_TRUE(dialog.isVisible())
                                           << "the first Enter only ends the typing";
                                       // With the typing ended, this second Enter is the one that
                                       // closes the dialog. If it did not, DriveModal would return
                                       // false.
                                       PressKey(dialog, Qt::Key_Return);
                                   });
    EXPECT_TRUE(closed);
    // The expected table is the input with one name filled in, so a change to another row fails
    // the test too.
    CHighScoreTable expected = table;
    expected.names[row] = "Zoe";
    EXPECT_EQ(result.names, expected.names);
    EXPECT_EQ(result.scores, expected.scores);
}

TEST(HighScoreDialog, EscapeLeavesTheNewNameEmptyButKeepsTheScore)
{
    int row = -1;
    const CHighScoreTable table = TableWithNewThreeHundred(row);
    CHighScoreTable result;
    CHighScoreDialogRunner runner(nullptr);
    const bool closed = DriveModal([&] { result = runner.Run(table, row); },
                                   [&](QWidget& dialog) {
                                       TypeKeys(dialog, QStringLiteral("Zoe"));
                                       PressKey(dialog, Qt::Key_Escape);
                                   });
    EXPECT_TRUE(closed);
    // The typed "Zoe" is dropped, so row 3 still has the empty name that InsertScore left. The
    // score was in the table before the dialog opened, so cancelling does not remove it.
    EXPECT_EQ(result.names, table.names);
    EXPECT_EQ(result.scores, table.scores);
}

TEST(HighScoreDialog, ClearScoresHoldsEvenAfterEscape)
{
    CHighScoreTable result;
    CHighScoreDialogRunner runner(nullptr);
    const bool closed =
        DriveModal([&] { result = runner.Run(SampleTable(), -1); },
                   [&](QWidget& dialog) {
                       // The click clears the table at once and Escape does not bring it back:
                       // unlike a typed name, clearing is not undone by cancelling.
                       Controls(static_cast<CHighScoreDialog&>(dialog)).ClearScoresButton().click();
                       PressKey(dialog, Qt::Key_Escape);
                   });
    EXPECT_TRUE(closed);
    for (int row = 0; row < kHighScoreCount; ++row) {
        EXPECT_EQ(result.names[row], "Nobody") << row;
        EXPECT_EQ(result.scores[row], 0) << row;
    }
}

TEST(HighScoreDialog, WithoutANewEntryTheFirstEnterCloses)
{
    CHighScoreTable result;
    CHighScoreDialogRunner runner(nullptr);
    // The -1 says that no row is new. There is no typing to end, so a single Enter closes the
    // dialog and the table comes back as it went in.
    const bool closed = DriveModal([&] { result = runner.Run(SampleTable(), -1); },
                                   [&](QWidget& dialog) { PressKey(dialog, Qt::Key_Return); });
    EXPECT_TRUE(closed);
    EXPECT_EQ(result.names, SampleTable().names);
    EXPECT_EQ(result.scores, SampleTable().scores);
}

TEST(HighScoreDialog, OkayKeepsTheNameBeingTyped)
{
    int row = -1;
    const CHighScoreTable table = TableWithNewThreeHundred(row);
    CHighScoreDialog dialog;
    dialog.SetTable(table);
    dialog.SetNewEntry(row);
    const bool closed =
        DriveModal([&] { dialog.exec(); },
                   [&](QWidget&) {
                       // The name is 73 characters long, so neither the name box nor GetTable may
                       // cut it at forty.
                       TypeKeys(dialog, QStringLiteral("A very long name that goes on well past "
                                                       "the forty bytes of a level record"));
                       // Okay is clicked with the box still open for typing. Unlike Enter, it
                       // needs no second press, and it must take the unfinished text along.
                       Controls(dialog).OkayButton().click();
                   });
    EXPECT_TRUE(closed);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetTable().names[row],
              "A very long name that goes on well past the forty bytes of a level record");
}

// Opening with each kind of new entry: which name box is open for typing.
class HighScoreOpeningTest : public testing::TestWithParam<int> {};

TEST_P(HighScoreOpeningTest, OpensOnlyTheNewRowForTyping)
{
    const int newEntry = GetParam();
    CHighScoreDialog dialog;
    dialog.SetTable(SampleTable());
    dialog.SetNewEntry(newEntry);
    dialog.show();
    // A row outside the table counts as no new entry, so the dialog starts in the state it
    // otherwise reaches when typing ends.
    const bool typing = newEntry >= 0 && newEntry < kHighScoreCount;
    EXPECT_EQ(dialog.IsEntryDone(), !typing);
    for (int row = 0; row < kHighScoreCount; ++row) {
        // Read-only is expected for each row but the new one. For -1 and 5 no row is equal to
        // newEntry, so all the boxes are expected to be locked.
        EXPECT_EQ(Controls(dialog).NameBox(row).isReadOnly(), row != newEntry) << row;
        EXPECT_TRUE(Controls(dialog).ScoreBox(row).isReadOnly()) << row;
        EXPECT_EQ(Controls(dialog).NameBox(row).text().toStdString(), SampleTable().names[row]);
        EXPECT_EQ(Controls(dialog).ScoreBox(row).text().toInt(), SampleTable().scores[row]);
    }
    // Without a new entry the dialog itself holds the focus rather than one of its boxes, so Enter
    // and Escape go straight to it.
    if (typing)
        EXPECT_EQ(dialog.focusWidget(), &Controls(dialog).NameBox(newEntry));
    else
        EXPECT_EQ(dialog.focusWidget(), &dialog);
}

// The rows 0, 2 and 4 are the first, a middle and the last one, while -1 and 5 lie just outside on
// either side.
INSTANTIATE_TEST_SUITE_P(NewEntries, HighScoreOpeningTest, testing::Values(-1, 0, 2, 4, 5));

TEST(HighScoreDialog, EnterEndsTheTypingAndClosesTheBoxAgain)
{
    CHighScoreDialog dialog;
    dialog.SetTable(SampleTable());
    dialog.SetNewEntry(1);
    // Shown without exec, the dialog needs no DriveModal: show returns at once and the key press
    // below is handled before PressKey returns.
    dialog.show();
    PressKey(dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.IsEntryDone());
    EXPECT_TRUE(Controls(dialog).NameBox(1).isReadOnly());
    // Ending the typing and closing the dialog are separate steps, so after one Enter the box is
    // locked but the dialog stays up.
    EXPECT_TRUE(dialog.isVisible());
}

TEST(HighScoreDialog, ClearScoresLeavesTheOpenBoxWritable)
{
    CHighScoreDialog dialog;
    dialog.SetTable(SampleTable());
    dialog.SetNewEntry(2);
    dialog.show();
    // Clearing replaces the texts in all the rows, the open one included, but does not end the
    // typing. The player can still enter a name in row 2.
    Controls(dialog).ClearScoresButton().click();
    EXPECT_FALSE(Controls(dialog).NameBox(2).isReadOnly());
    EXPECT_FALSE(dialog.IsEntryDone());
    for (int row = 0; row < kHighScoreCount; ++row) {
        EXPECT_EQ(Controls(dialog).NameBox(row).text(), QStringLiteral("Nobody"));
        EXPECT_EQ(Controls(dialog).ScoreBox(row).text(), QStringLiteral("0"));
    }
}

TEST(HighScoreDialog, MakesTheTitleFontOnceForEveryOpening)
{
    // Comparing addresses, not just font values, shows that the second opening reuses the same
    // object. The pointer outlives the dialog of the first pass. Nothing is expected before that
    // pass, since an earlier test in the same process may already have made the font.
    const QFont* first = nullptr;
    for (int opening = 0; opening < 2; ++opening) {
        CHighScoreDialog dialog;
        dialog.show();
        ASSERT_NE(CHighScoreDialogControls::TitleFont(), nullptr);
        if (!first)
            first = CHighScoreDialogControls::TitleFont();
        EXPECT_EQ(CHighScoreDialogControls::TitleFont(), first);
        EXPECT_EQ(Controls(dialog).Title().font(), *first);
        EXPECT_EQ(Controls(dialog).Title().text(), QStringLiteral("Zantrel - High Score Table"));
    }
    EXPECT_TRUE(first->bold());
    const QFontMetricsF metrics(*first);
    // Ascent plus descent is the full height of the font, wanted at 24 pixels. The tolerance of
    // one pixel allows for fonts whose real metrics do not come out even.
    EXPECT_NEAR(metrics.ascent() + metrics.descent(), 24.0, 1.0);
}

TEST(HighScoreDialog, PaintsDialogsCyanWhileItExists)
{
    {
        // The inner block ends the dialog's life before the last checks, because the shared
        // colours change back with its destruction and not with its closing.
        CHighScoreDialog dialog;
        dialog.SetNewEntry(0);
        dialog.show();
        EXPECT_EQ(DialogColours().background, kCyan);
        EXPECT_EQ(dialog.palette().color(QPalette::Window), kCyan);
        EXPECT_EQ(dialog.palette().color(QPalette::WindowText), kDarkBlue);
        // Read-only boxes look like the dialog's static text; the open one does not.
        EXPECT_EQ(Controls(dialog).NameBox(1).palette().color(QPalette::Base), kCyan);
        EXPECT_EQ(Controls(dialog).ScoreBox(0).palette().color(QPalette::Text), kDarkBlue);
        EXPECT_NE(Controls(dialog).NameBox(0).palette().color(QPalette::Base), kCyan);
    }
    // The dialog is destroyed by now, and the colours that other dialogs use must be grey and
    // black again.
    EXPECT_EQ(DialogColours().background, QColor(192, 192, 192));
    EXPECT_EQ(DialogColours().text, QColor(0, 0, 0));
}

TEST(HighScoreDialog, LaysOutItsTemplateInDialogUnits)
{
    CHighScoreDialog dialog;
    dialog.show();
    const CDialogUnits units(dialog.font());
    EXPECT_EQ(Controls(dialog).Client().size(), units.Size(191, 149));
    EXPECT_EQ(Controls(dialog).Client().pos(), QPoint(kModalFrameWidth, kModalFrameWidth));
    // The template size covers only the client area, so the frame width is added twice in each
    // direction, once per side.
    EXPECT_EQ(dialog.size(), units.Size(191, 149) + QSize(2, 2) * kModalFrameWidth);
    EXPECT_EQ(Controls(dialog).Title().geometry(), units.Rect(15, 6, 160, 19));
    for (int row = 0; row < kHighScoreCount; ++row) {
        // Rows are 17 units apart and boxes 12 high, which leaves 5 units between them. Row 4
        // starts at 31 + 68 = 99 and ends at 111.
        EXPECT_EQ(Controls(dialog).NameBox(row).geometry(), units.Rect(15, 31 + 17 * row, 102, 12)) << row;
        EXPECT_EQ(Controls(dialog).ScoreBox(row).geometry(), units.Rect(128, 31 + 17 * row, 46, 12)) << row;
    }
    // The picture buttons have sizes in plain pixels and do not grow with the font, so for their
    // place only the relations below are checked.
    EXPECT_EQ(Controls(dialog).OkayButton().size(), QSize(80, 24));
    EXPECT_EQ(Controls(dialog).ClearScoresButton().size(), QSize(176, 24));
    // Okay at the bottom left, Clear Scores to its right, both inside the dialog.
    const QRect okay = Controls(dialog).OkayButton().geometry();
    const QRect clear = Controls(dialog).ClearScoresButton().geometry();
    EXPECT_GT(okay.top(), Controls(dialog).ScoreBox(4).geometry().bottom());
    EXPECT_EQ(okay.top(), clear.top());
    EXPECT_LT(okay.right(), clear.left());
    EXPECT_TRUE(Controls(dialog).Client().rect().contains(clear));
}

// No caption, no window-manager decoration: the dialog's own raised double
// frame is what edges it against the board, and its title names it in lists.
TEST(HighScoreDialog, DrawsItsOwnModalFrameAndHasATitle)
{
    CHighScoreDialog dialog;
    dialog.show();
    EXPECT_TRUE(dialog.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zantrel - High Score Table"));
    const QImage window = dialog.grab().toImage();
    const int right = window.width() - 1;
    const int bottom = window.height() - 1;
    // One line of pixels around the window, `inset` pixels in from the edge, with one colour for
    // its left and top sides and another for its right and bottom sides.
    struct Ring {
        int inset;
        QRgb topLeft;
        QRgb bottomRight;
    };
    // From the outside in: grey against black, white against dark grey, then plain grey all round.
    // The first two make the edge look raised, with light from the top left.
    for (const Ring& ring :
         {Ring{0, qRgb(192, 192, 192), qRgb(0, 0, 0)}, Ring{1, qRgb(255, 255, 255), qRgb(128, 128, 128)},
          Ring{2, qRgb(192, 192, 192), qRgb(192, 192, 192)}}) {
        const int d = ring.inset;
        // Each side is sampled at its middle, away from the corners where the two colours of a
        // ring meet.
        EXPECT_EQ(window.pixel(d, window.height() / 2), ring.topLeft) << "left, ring " << d;
        EXPECT_EQ(window.pixel(window.width() / 2, d), ring.topLeft) << "top, ring " << d;
        EXPECT_EQ(window.pixel(right - d, window.height() / 2), ring.bottomRight) << "right, ring " << d;
        EXPECT_EQ(window.pixel(window.width() / 2, bottom - d), ring.bottomRight) << "bottom, ring " << d;
    }
    EXPECT_EQ(window.pixel(kModalFrameWidth, window.height() / 2), kCyan.rgb()) << "the plate starts inside";
}

} // namespace
} // namespace zantrel::test
