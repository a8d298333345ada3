/*
 * Drives the game design dialog as a player would and checks the level it hands back. Most tests
 * go through ShowWith, which loads a level, runs the dialog modally and performs the given clicks
 * and keys while it is open; the test then reads GetLevel on the same dialog, which is why the
 * dialog is created outside the call. The last two tests need no modal run: they look at the
 * colours dialogs share and at the layout.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "GameDesignDialogControls.h"
#include "ModalDriver.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/DialogColours.h"
#include "dialogs/DialogUnits.h"
#include "dialogs/GameDesignDialog.h"
#include "dialogs/LedSpinner.h"
#include "dialogs/PictureButton.h"
#include "engine/Archive.h"

namespace zantrel::test {
namespace {

// The dialog background while a game design dialog exists; kGrey is the one that returns when it
// is gone.
const QColor kCyan(224, 255, 255);
const QColor kGrey(192, 192, 192);

// A built-in level with a won table and every rule away from its default.
CLevel SampleLevel()
{
    CLevel level;
    level.SetName("Sample");
    // An index into the list Small, Medium, Large, so this is Large.
    level.m_shapeSet = 2;
    level.m_twoColourPercent = 30;
    level.m_evilPercent = 4;
    level.m_colourCount = 7;
    // Inside the spinner's range of 8 to 24, so one click up or down changes it rather than
    // stopping at a limit.
    level.m_boardSize = 12;
    level.m_rectWidth = 5;
    level.m_rectHeight = 2;
    level.m_extraEvil = true;
    level.m_builtIn = true;
    // No control shows this value; it is set so that a save which loses it is noticed.
    level.m_reserved = 77;
    CHighScoreTable table;
    table.names = {"Ann", "Bob", "Cy", "Di", "Ed"};
    table.scores = {900, 700, 500, 300, 100};
    level.SetHighScores(table);
    return level;
}

void Click(QWidget& widget)
{
    // Without a position, mouseClick presses the middle of the widget.
    QTest::mouseClick(&widget, Qt::LeftButton);
}

// Shows the dialog with `level`, runs the player's actions, and returns how
// it ended; the dialog must be closed by the actions.
int ShowWith(CGameDesignDialog& dialog, const CLevel& level, const std::function<void()>& actions,
             bool viewOnly = false)
{
    dialog.SetLevel(level);
    dialog.SetViewOnly(viewOnly);
    // Neither Accepted (1) nor Rejected (0), so a dialog that never returned from exec cannot pass
    // for either.
    int result = -1;
    // exec blocks until the dialog closes, so the actions have to run from inside it. They capture
    // their own dialog, which is why the widget handed to them is ignored.
    const bool closed = DriveModal([&] { result = dialog.exec(); }, [&](QWidget&) { actions(); });
    EXPECT_TRUE(closed) << "the actions close the dialog";
    return result;
}

// Each control is moved from its value in SampleLevel and ends on a different one, so a control
// that saves into the wrong field, or not at all, fails a check.
TEST(GameDesignDialog, OkaySavesWhatThePlayerSetWithKeysAndClicks)
{
    CGameDesignDialog dialog;
    const int result = ShowWith(dialog, SampleLevel(), [&] {
        Click(Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).UpButton());   // 12 -> 13
        Click(Controls(dialog).Spinner(CGameDesignDialog::kRectWidthId).DownButton()); // 5 -> 4
        Click(Controls(dialog).Spinner(CGameDesignDialog::kRectHeightId).UpButton());  // 2 -> 3
        Click(Controls(dialog).Spinner(CGameDesignDialog::kColourCountId).UpButton()); // 7 -> 8
        Controls(dialog).ShapeSetList().setFocus();
        PressKey(dialog, Qt::Key_Up); // Large -> Medium
        Controls(dialog).TwoColourSlider().setFocus();
        PressKey(dialog, Qt::Key_Right); // 30 -> 31
        Controls(dialog).EvilSlider().setFocus();
        // A page on this slider is 2, so the result also tells a page step from the single step
        // used on the slider above.
        PressKey(dialog, Qt::Key_PageUp); // 4 -> 6
        Click(Controls(dialog).ExtraEvilBox());
        Controls(dialog).NameBox().setFocus();
        Controls(dialog).NameBox().selectAll();
        TypeKeys(dialog, QStringLiteral("Mine"));
        Click(Controls(dialog).OkayButton());
    });
    EXPECT_EQ(result, QDialog::Accepted);
    const CLevel& saved = dialog.GetLevel();
    EXPECT_EQ(saved.m_boardSize, 13);
    EXPECT_EQ(saved.m_rectWidth, 4);
    EXPECT_EQ(saved.m_rectHeight, 3);
    EXPECT_EQ(saved.m_colourCount, 8);
    EXPECT_EQ(saved.m_shapeSet, 1);
    EXPECT_EQ(saved.m_twoColourPercent, 31);
    EXPECT_EQ(saved.m_evilPercent, 6);
    EXPECT_FALSE(saved.m_extraEvil);
    EXPECT_EQ(saved.GetName(), "Mine");
    // The flag was set in SampleLevel and has no control: saving by itself turns a built-in level
    // into the player's own.
    EXPECT_FALSE(saved.m_builtIn);
    // What the dialog does not edit goes back as it came.
    EXPECT_EQ(saved.m_scores, SampleLevel().m_scores);
    EXPECT_EQ(saved.m_names, SampleLevel().m_names);
    EXPECT_EQ(saved.m_reserved, 77);
}

// Comparing the serialized bytes covers everything Serialize writes, including fields that no
// check here names.
TEST(GameDesignDialog, OkayWithoutChangesGivesTheSameRecordNoLongerBuiltIn)
{
    CGameDesignDialog dialog;
    ShowWith(dialog, SampleLevel(), [&] { Click(Controls(dialog).OkayButton()); });
    CLevel expected = SampleLevel();
    expected.m_builtIn = false;
    CArchive mine;
    CArchive theirs;
    // Serialize both stores and loads through one call, so it needs a level it may change; hence
    // the copy.
    CLevel saved = dialog.GetLevel();
    saved.Serialize(mine);
    expected.Serialize(theirs);
    EXPECT_EQ(mine.Buffer(), theirs.Buffer());
}

// Each bad value goes to the nearest limit: 30 to 24, 0 to 1, 11 to 10, 150 to 100 and -3 to 0.
// The checks inside the actions come before Okay, so the clamping happens on opening and the
// player sees the values that will be saved.
TEST(GameDesignDialog, OpensOutOfRangeRulesClampedAndSavesThemSo)
{
    CLevel level = SampleLevel();
    level.m_boardSize = 30;
    level.m_rectWidth = 0;
    level.m_colourCount = 11;
    level.m_twoColourPercent = 150;
    level.m_evilPercent = -3;
    CGameDesignDialog dialog;
    ShowWith(dialog, level, [&] {
        EXPECT_EQ(Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).GetValue(), 24);
        EXPECT_EQ(Controls(dialog).TwoColourSlider().value(), 100);
        Click(Controls(dialog).OkayButton());
    });
    EXPECT_EQ(dialog.GetLevel().m_boardSize, 24);
    EXPECT_EQ(dialog.GetLevel().m_rectWidth, 1);
    EXPECT_EQ(dialog.GetLevel().m_colourCount, 10);
    EXPECT_EQ(dialog.GetLevel().m_twoColourPercent, 100);
    EXPECT_EQ(dialog.GetLevel().m_evilPercent, 0);
    EXPECT_TRUE(dialog.GetLevel().HasValidRules());
}

TEST(GameDesignDialog, AShapeSetThatNamesNoSetShowsNoneAndSavesMinusOneUnlessOneIsPicked)
{
    CLevel level = SampleLevel();
    // The sets are 0 to 2, so 7 selects no entry and the list shows index -1. That index is what
    // gets saved; the 7 is not kept.
    level.m_shapeSet = 7;
    CGameDesignDialog untouched;
    ShowWith(untouched, level, [&] {
        EXPECT_EQ(Controls(untouched).ShapeSetList().currentIndex(), -1);
        Click(Controls(untouched).OkayButton());
    });
    EXPECT_EQ(untouched.GetLevel().m_shapeSet, -1);
    // A level designed so still reads back from the level file.
    CLevel saved = untouched.GetLevel();
    // An archive made empty is written to, and one made from a buffer is read from, so the same
    // Serialize call goes both ways.
    CArchive store;
    saved.Serialize(store);
    CArchive load(store.Buffer());
    CLevel read;
    EXPECT_NO_THROW(read.Serialize(load));
    EXPECT_EQ(read.m_shapeSet, -1);

    CGameDesignDialog picked;
    ShowWith(picked, level, [&] {
        Controls(picked).ShapeSetList().setCurrentIndex(0);
        Click(Controls(picked).OkayButton());
    });
    EXPECT_EQ(picked.GetLevel().m_shapeSet, 0);
}

// The box sets no limit at 39, so the cut happens on saving: all 50 characters stay visible until
// then, and the level gets the first 39.
TEST(GameDesignDialog, SavesTheFirst39CharactersOfALongName)
{
    const std::string fifty = "A name of fifty characters, which is more than 39!";
    // Guards the test's own premise: a text edited to 39 characters or fewer would pass without
    // any cut.
    ASSERT_EQ(fifty.size(), 50u);
    CGameDesignDialog dialog;
    ShowWith(dialog, SampleLevel(), [&] {
        Controls(dialog).NameBox().setFocus();
        Controls(dialog).NameBox().selectAll();
        TypeKeys(dialog, QString::fromLatin1(fifty));
        EXPECT_EQ(Controls(dialog).NameBox().text().size(), 50) << "the box takes it all";
        Click(Controls(dialog).OkayButton());
    });
    EXPECT_EQ(dialog.GetLevel().GetName(), fifty.substr(0, 39));
}

// The name and the board size are both changed first, so a save by mistake would show in either.
// GetLevel is read while the dialog is still open, to tell that the two keys wrote nothing before
// Escape is pressed.
TEST(GameDesignDialog, EnterInTheNameBoxNeitherClosesNorSavesAndEscapeCancels)
{
    CGameDesignDialog dialog;
    const int result = ShowWith(dialog, SampleLevel(), [&] {
        Controls(dialog).NameBox().setFocus();
        Controls(dialog).NameBox().selectAll();
        TypeKeys(dialog, QStringLiteral("Changed"));
        Click(Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).UpButton());
        Controls(dialog).NameBox().setFocus();
        PressKey(dialog, Qt::Key_Return);
        // Qt reports the main Return key and the keypad's Enter as different keys, so both are
        // tried.
        PressKey(dialog, Qt::Key_Enter);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.GetLevel().GetName(), "Sample");
        PressKey(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(dialog.GetLevel().GetName(), "Sample");
    EXPECT_EQ(dialog.GetLevel().m_boardSize, 12);
}

// Follows a player who uses only the keyboard: type over the selected name, go to Okay with Tab,
// press Return. Return saves here because Okay has the focus; in the name box it does nothing to
// the dialog.
TEST(GameDesignDialog, OpensWithTheNameSelectedAndTabReachesOkayWhichShowsItAndTakesReturn)
{
    CGameDesignDialog dialog;
    CLevel level = SampleLevel();
    level.SetName("New Level");
    const int result = ShowWith(dialog, level, [&] {
        // A widget has the focus only in an active window, so the focus checks below would fail if
        // they ran sooner.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        QLineEdit& name = Controls(dialog).NameBox();
        EXPECT_TRUE(name.hasFocus());
        EXPECT_EQ(name.selectedText(), QStringLiteral("New Level"));
        TypeKeys(dialog, QStringLiteral("Mine"));
        EXPECT_EQ(name.text(), QStringLiteral("Mine")) << "typing replaces the name";

        CPictureButton& okay = Controls(dialog).OkayButton();
        // Taken while the name box still has the focus, to compare with the button's look after
        // Tab reaches it.
        const QImage unfocused = okay.grab().toImage();
        // The limit of 40 ends the loop if Tab never gets to Okay; the check after it then reports
        // that.
        for (int tabs = 0; tabs < 40 && !okay.hasFocus(); ++tabs)
            PressKey(dialog, Qt::Key_Tab);
        ASSERT_TRUE(okay.hasFocus()) << "Tab reaches Okay";
        EXPECT_NE(okay.grab().toImage(), unfocused) << "Okay shows the focus";
        PressKey(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.GetLevel().GetName(), "Mine");
}

// The click takes the colour count from 7 to 8 and Cancel drops it, yet the built-in flag is
// cleared as on a save. A caller must therefore use the result of exec, not the flag, to know
// whether the player saved.
TEST(GameDesignDialog, CancelWritesNothingButTheBuiltInFlagIsClearedAnyway)
{
    CGameDesignDialog dialog;
    const int result = ShowWith(dialog, SampleLevel(), [&] {
        Click(Controls(dialog).Spinner(CGameDesignDialog::kColourCountId).UpButton());
        Click(Controls(dialog).CancelButton());
    });
    EXPECT_EQ(result, QDialog::Rejected);
    CLevel expected = SampleLevel();
    expected.m_builtIn = false;
    EXPECT_EQ(dialog.GetLevel().m_colourCount, 7);
    EXPECT_EQ(dialog.GetLevel().GetName(), expected.GetName());
    EXPECT_FALSE(dialog.GetLevel().m_builtIn);
}

TEST(GameDesignDialog, NamesItselfByWhatItIsFor)
{
    for (bool viewOnly : {false, true}) {
        // A new dialog for each pass, so the rectangle height starts at 2 both times and one click
        // makes it 3.
        CGameDesignDialog dialog;
        QString caption;
        const int result = ShowWith(
            dialog, SampleLevel(),
            [&] {
                caption = dialog.windowTitle();
                // Viewing changes nothing but the caption: the controls still work.
                Click(Controls(dialog).Spinner(CGameDesignDialog::kRectHeightId).UpButton());
                Click(Controls(dialog).OkayButton());
            },
            viewOnly);
        EXPECT_EQ(caption, viewOnly ? QStringLiteral("Rules of current level (changes will be ignored)")
                                    : QStringLiteral("Zantrel! Game Design Dialog"));
        EXPECT_EQ(result, QDialog::Accepted);
        // The change is saved in view-only mode as well, with Accepted as the result. Ignoring it,
        // as the caption promises, is left to whoever opened the dialog.
        EXPECT_EQ(dialog.GetLevel().m_rectHeight, 3);
    }
}

// DialogColours is shared by the dialogs, so the cyan set for this one has to be undone when it is
// destroyed. The inner block ends its life before the grey is checked.
TEST(GameDesignDialog, PaintsDialogsCyanOnlyWhileItExists)
{
    {
        CGameDesignDialog dialog;
        EXPECT_EQ(DialogColours().background, kCyan);
        EXPECT_EQ(dialog.palette().color(QPalette::Window), kCyan);
        EXPECT_EQ(dialog.palette().color(QPalette::WindowText), QColor(0, 0, 96));
    }
    EXPECT_EQ(DialogColours().background, kGrey);
    EXPECT_EQ(DialogColours().text, QColor(0, 0, 0));
    // The next dialog is grey again.
    CColoursDialog colours;
    // Created after the design dialog is gone, because a dialog's palette follows the shared
    // colours.
    EXPECT_EQ(colours.palette().color(QPalette::Window), kGrey);
}

TEST(GameDesignDialog, LaysOutItsTemplateWithTheSpinnersOverTheirPlaceholders)
{
    CGameDesignDialog dialog;
    dialog.SetLevel(SampleLevel());
    dialog.show();
    const CDialogUnits units(dialog.font());
    EXPECT_EQ(dialog.size(), units.Size(343, 202));
    // The id, the place of the spinner's placeholder in dialog units, and the range in the
    // spinner's own values.
    const struct {
        int id;
        int x, y;
        int min, max;
    } spinners[] = {
        {1026, 231, 29, 8, 24}, {1032, 15, 80, 1, 10}, {1027, 133, 80, 1, 24}, {1028, 231, 80, 1, 24}};
    for (const auto& s : spinners) {
        CLedSpinner& spinner = Controls(dialog).Spinner(s.id);
        // Controls gives the colour count spinner for an id it does not know, so this check
        // catches a lookup that went astray.
        EXPECT_EQ(spinner.Id(), s.id);
        EXPECT_EQ(spinner.pos(), units.Rect(s.x, s.y, 70, 15).topLeft()) << s.id;
        // The width is the placeholder's but at least 102 pixels: with characters 6 wide, 70 units
        // are 105 and win, while with 5 they are 88 and 102 is used. The height is 30 pixels
        // whatever the font.
        EXPECT_EQ(spinner.width(), std::max(102, units.X(70))) << s.id;
        EXPECT_EQ(spinner.height(), 30) << s.id;
        EXPECT_EQ(spinner.Min(), s.min);
        EXPECT_EQ(spinner.Max(), s.max);
        EXPECT_EQ(spinner.Step(), 1);
    }
    EXPECT_EQ(Controls(dialog).ShapeSetList().geometry(), units.Rect(133, 29, 70, 15));
    EXPECT_EQ(Controls(dialog).ShapeSetList().count(), 3);
    EXPECT_EQ(Controls(dialog).ShapeSetList().itemText(0), QStringLiteral("Small"));
    EXPECT_EQ(Controls(dialog).ShapeSetList().itemText(2), QStringLiteral("Large"));
    EXPECT_EQ(Controls(dialog).TwoColourSlider().maximum(), 100);
    EXPECT_EQ(Controls(dialog).TwoColourSlider().tickInterval(), 10);
    EXPECT_EQ(Controls(dialog).EvilSlider().maximum(), 20);
    EXPECT_EQ(Controls(dialog).EvilSlider().tickInterval(), 2);
    EXPECT_EQ(Controls(dialog).OkayButton().size(), QSize(80, 24));
    EXPECT_EQ(Controls(dialog).CancelButton().size(), QSize(80, 24));
    // Okay bottom left, Cancel bottom right, below every spinner.
    EXPECT_LT(Controls(dialog).OkayButton().x(), dialog.width() / 4);
    // The button is 80 wide, so this asks that its right edge lie beyond three quarters of the
    // dialog's width.
    EXPECT_GT(Controls(dialog).CancelButton().x(), dialog.width() * 3 / 4 - 80);
    EXPECT_EQ(Controls(dialog).OkayButton().y(), Controls(dialog).CancelButton().y());
    // Spinner 1028 stands in the lowest row, at 80 units with two others of the same height, so
    // being below it means being below them all.
    EXPECT_GT(Controls(dialog).OkayButton().y(), Controls(dialog).Spinner(1028).geometry().bottom());
    EXPECT_TRUE(dialog.rect().contains(Controls(dialog).CancelButton().geometry()));
}

} // namespace
} // namespace zantrel::test
