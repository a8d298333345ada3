// The commands that open the game design and colours dialogs, through the main
// window: what they change in the game, on the board and in the files.

#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "dialogs/ColourSwatch.h"
#include "dialogs/ColoursDialog.h"
#include "dialogs/GameDesignDialog.h"
#include "dialogs/GameDesignDialogControls.h"
#include "dialogs/LedSpinner.h"
#include "dialogs/ModalDriver.h"
#include "dialogs/PictureButton.h"
#include "view/BackgroundPatterns.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

void Click(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton);
}

// Runs a command whose dialog the actions handle; the actions must close it.
template <typename Dialog>
void RunCommand(CMainWindow& window, int commandId, const std::function<void(Dialog&)>& actions)
{
    // The command does not return while its dialog is open, so the actions cannot simply follow
    // it. DriveModal triggers the command and hands the open dialog to the second function.
    const bool closed = DriveModal([&] { TriggerCommand(window, commandId); },
                                   [&](QWidget& dialog) {
                                       auto* typed = dynamic_cast<Dialog*>(&dialog);
                                       // The cast gives null for a dialog of another type. The
                                       // ASSERT then leaves only this lambda, so the actions never
                                       // run on the wrong dialog.
                                       ASSERT_NE(typed, nullptr) << "the command opens its dialog";
                                       actions(*typed);
                                   });
    EXPECT_TRUE(closed) << commandId;
}

// Every board cell that holds a piece shows its colour from the table.
void ExpectBoardInColours(CMainWindow& window, const CBoardView::CColourTable& colours)
{
    const CBoard& board = window.Game().GetBoard();
    const CBoardView& view = Controls(window).BoardView();
    int filled = 0;
    for (int x = 0; x < Internals(view).BoardGrid().columns; ++x)
        for (int y = 0; y < Internals(view).BoardGrid().rows; ++y) {
            const int colour = board.CellAt(x, y).Get();
            // A negative colour marks a cell without a piece; it must be skipped, as it would be
            // no valid index into the table.
            if (colour < 0)
                continue;
            ++filled;
            const CRect cell = Internals(view).BoardGrid().Cell(x, y);
            // The middle of the cell is sampled, away from its edges: a cell from 10 to 30 is read
            // at 20.
            const QRgb pixel = Internals(view).ScreenImage().pixel((cell.left + cell.right) / 2,
                                                                   (cell.top + cell.bottom) / 2);
            EXPECT_EQ(pixel, ToQColor(colours[colour]).rgb()) << x << "," << y;
        }
    // Without this check an empty board would pass, since no pixel would have been compared.
    EXPECT_GT(filled, 0);
}

// The background behind the board shows the tile of this pattern.
void ExpectBackground(CMainWindow& window, int pattern)
{
    const QImage& tile = BackgroundPatternTiles()[pattern];
    const QImage& screen = Internals(Controls(window).BoardView()).ScreenImage();
    // The tile and the screen are read at the same coordinates, so the points must lie inside the
    // first tile, outside the board, and the tiling must start in the screen's corner.
    for (QPoint p : {QPoint(3, 3), QPoint(7, 20), QPoint(20, 5)})
        EXPECT_EQ(screen.pixel(p), tile.pixel(p)) << "pattern " << pattern << " at " << p.x() << "," << p.y();
}

class DesignAndColours : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        // "Classic" gets index 0 and "Tiny" index 1, so a level added by a test comes in at 2. The
        // file is written before a window opens and reads it.
        WriteLevelFile({ClassicLevel(), TinyLevel()});
    }
};

TEST_F(DesignAndColours, AnAddedLevelIsPlayedAtOnceAndListedWithItsRulesAfterARestart)
{
    CMainWindow& window = OpenWindow();
    ChooseLevel(window, 1);
    RunCommand<CGameDesignDialog>(window, kCmdAddNewLevel, [](CGameDesignDialog& dialog) {
        // It starts from the rules of the level being played.
        EXPECT_EQ(Controls(dialog).NameBox().text(), QStringLiteral("New Level"));
        EXPECT_EQ(Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).GetValue(), 10);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zantrel! Game Design Dialog"));
        // From Tiny's rules the clicks lead to a board of 10 + 3 = 13, to 3 + 1 = 4 colours and to
        // a rectangle one wider, which the window title below shows as 3 x 2.
        for (int click = 0; click < 3; ++click)
            Click(Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).UpButton());
        Click(Controls(dialog).Spinner(CGameDesignDialog::kColourCountId).UpButton());
        Click(Controls(dialog).Spinner(CGameDesignDialog::kRectWidthId).UpButton());
        Controls(dialog).NameBox().setFocus();
        // The box already holds "New Level". With all of it selected, the typed name replaces that
        // text instead of being added to it.
        Controls(dialog).NameBox().selectAll();
        TypeKeys(dialog, QStringLiteral("Mine"));
        Click(Controls(dialog).OkayButton());
    });

    EXPECT_EQ(SelectorItems(window), (std::vector<std::string>{"Classic", "Tiny", "Mine"}));
    EXPECT_EQ(Controls(window).LevelSelector().currentIndex(), 2);
    EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), 2);
    const CLevel& playing = window.Game().m_level;
    EXPECT_EQ(playing.GetName(), "Mine");
    // The new level starts from Tiny's rules, and Tiny is built in, but that mark must not be
    // taken over: the menu check at the end relies on the level being the player's own.
    EXPECT_FALSE(playing.m_builtIn);
    EXPECT_EQ(playing.m_boardSize, 13);
    EXPECT_EQ(window.Game().GetBoard().m_width, 13);
    EXPECT_EQ(Internals(Controls(window).BoardView()).BoardGrid().columns, 13);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zantrel!   ( 4 colours, Make 3 x 2 rectangle )"));
    EXPECT_EQ(window.Game().GetScore(), 0);
    EXPECT_EQ(playing.GetHighScores().scores, (std::array<std::int32_t, 5>{}));

    // Play it, then leave.
    TakePiece(window);
    DropOnCell(window, 6, 6);
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    // The bytes are copied now because playing refers to a level inside the window's game, which
    // must not be used once the window is closed.
    const std::vector<std::uint8_t> designed = RecordBytes(playing);
    CloseWindow();

    CMainWindow& again = OpenWindow();
    EXPECT_EQ(SelectorItems(again), (std::vector<std::string>{"Classic", "Tiny", "Mine"}));
    ASSERT_EQ(Controls(again).Levels().GetCount(), 3);
    EXPECT_EQ(RecordBytes(Controls(again).Levels().GetAt(2)), designed);
    EXPECT_EQ(Controls(again).LevelSelector().currentIndex(), 2);
    EXPECT_EQ(again.Game().m_level.GetName(), "Mine");
    EXPECT_EQ(again.Game().GetBoard().m_width, 13);
    // A level of the player's own can be deleted.
    OpenPopup(again, QStringLiteral("Level"));
    EXPECT_TRUE(Controls(again).CommandAction(kCmdDeleteThisLevel)->isEnabled());
}

TEST_F(DesignAndColours, CancellingAddNewLevelAddsNothing)
{
    CMainWindow& window = OpenWindow();
    // A piece is held on purpose: if cancelling started a new game, the mode would be back to
    // choosing and the check below would notice.
    TakePiece(window);
    const CBoard before = window.Game().GetBoard();
    RunCommand<CGameDesignDialog>(window, kCmdAddNewLevel, [](CGameDesignDialog& dialog) {
        Click(Controls(dialog).Spinner(CGameDesignDialog::kBoardSizeId).UpButton());
        Click(Controls(dialog).CancelButton());
    });
    EXPECT_EQ(SelectorItems(window), (std::vector<std::string>{"Classic", "Tiny"}));
    EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), 0);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding) << "the game goes on";
    EXPECT_TRUE(window.Game().GetBoard() == before);
}

TEST_F(DesignAndColours, ShowCurrentRulesShowsThePlayedLevelAndChangesNothing)
{
    CMainWindow& window = OpenWindow();
    ChooseLevel(window, 1);
    TakePiece(window);
    const std::vector<std::uint8_t> playing = RecordBytes(window.Game().m_level);
    RunCommand<CGameDesignDialog>(window, kCmdShowCurrentRules, [](CGameDesignDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Rules of current level (changes will be ignored)"));
        EXPECT_EQ(Controls(dialog).NameBox().text(), QStringLiteral("Tiny"));
        EXPECT_EQ(Controls(dialog).Spinner(CGameDesignDialog::kColourCountId).GetValue(), 3);
        // The dialog is changed and then closed with Okay, not Cancel, so the test shows that even
        // confirmed changes are ignored. The record is compared byte for byte afterwards.
        Click(Controls(dialog).Spinner(CGameDesignDialog::kColourCountId).UpButton());
        Click(Controls(dialog).OkayButton());
    });
    EXPECT_EQ(RecordBytes(window.Game().m_level), playing);
    EXPECT_TRUE(window.Game().m_level.m_builtIn);
    EXPECT_EQ(Controls(window).Levels().GetCount(), 2);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
}

TEST_F(DesignAndColours, ChosenColoursAndPatternReachTheBoardAndOutliveARestart)
{
    CMainWindow& window = OpenWindow();
    TakePiece(window);
    DropOnCell(window, 5, 5);
    RunCommand<CColoursDialog>(window, kCmdChangeColours, [](CColoursDialog& dialog) {
        EXPECT_EQ(dialog.GetPattern(), 0);
        // All swatches are set to the default colours first, so the expected table below is
        // kDefaultColours with only entry 0 replaced.
        Click(dialog.DefaultButton());
        // The picker opens while the colours dialog is still running, so a second DriveModal is
        // nested in the first. It has to finish before the clicks that follow.
        ASSERT_TRUE(DriveModal([&] { Click(dialog.Swatch(0)); },
                               [](QWidget& picker) {
                                   auto& colourPicker = static_cast<QColorDialog&>(picker);
                                   colourPicker.setCurrentColor(QColor(10, 200, 30));
                                   colourPicker.accept();
                               }));
        // A click on the preview moves on to the next pattern. It starts at 0, so two clicks give
        // the 2 that is expected below.
        Click(dialog.Preview());
        Click(dialog.Preview());
        Click(dialog.OkButton());
    });
    CBoardView::CColourTable chosen = CColoursDialog::kDefaultColours;
    chosen[0] = Rgb(10, 200, 30);
    EXPECT_EQ(Controls(window).BoardView().Colours(), chosen);
    EXPECT_EQ(Controls(window).BoardView().BackgroundPattern(), 2);
    ExpectBoardInColours(window, chosen);
    ExpectBackground(window, 2);
    CloseWindow();

    CMainWindow& again = OpenWindow();
    EXPECT_EQ(Controls(again).BoardView().Colours(), chosen);
    EXPECT_EQ(Controls(again).BoardView().BackgroundPattern(), 2);
    // After the restart this checks the saved game as well: the dropped piece must be on the board
    // again, or no filled cell would be found.
    ExpectBoardInColours(again, chosen);
    ExpectBackground(again, 2);
}

TEST_F(DesignAndColours, CancelledColoursLeaveTheBoardAsItWas)
{
    CMainWindow& window = OpenWindow();
    TakePiece(window);
    DropOnCell(window, 5, 5);
    // Let the queue's slide end first: the dialog's event loop would run its
    // ticks, and the comparison below is about the colours only.
    for (int tick = 0; tick < 20 && Internals(Controls(window).BoardView()).IsAnimationTimerArmed(); ++tick)
        Internals(Controls(window).BoardView()).OnTimer(CBoardView::kAnimationTimerId);
    ASSERT_FALSE(Internals(Controls(window).BoardView()).IsAnimationTimerArmed());
    const CBoardView::CColourTable before = Controls(window).BoardView().Colours();
    // QImage shares its pixels until one side is written to, so this copy keeps the picture as it
    // is now, whatever the view paints later.
    const QImage screen = Internals(Controls(window).BoardView()).ScreenImage();
    RunCommand<CColoursDialog>(window, kCmdChangeColours, [](CColoursDialog& dialog) {
        Click(dialog.DefaultButton());
        // A colour chosen in the picker, then the whole dialog cancelled.
        ASSERT_TRUE(DriveModal([&] { Click(dialog.Swatch(3)); },
                               [](QWidget& picker) {
                                   auto& colourPicker = static_cast<QColorDialog&>(picker);
                                   colourPicker.setCurrentColor(QColor(1, 2, 3));
                                   colourPicker.accept();
                               }));
        // The picked colour has reached the dialog at this point. The unchanged board below is
        // therefore due to Cancel and not to a choice that never arrived.
        EXPECT_EQ(dialog.Swatch(3).Colour(), Rgb(1, 2, 3));
        Click(dialog.Preview());
        Click(dialog.CancelButton());
    });
    EXPECT_EQ(Controls(window).BoardView().Colours(), before);
    EXPECT_EQ(Controls(window).BoardView().BackgroundPattern(), 0);
    EXPECT_EQ(Internals(Controls(window).BoardView()).ScreenImage(), screen);
    CloseWindow();
    // The restart shows that the cancelled colours were not written to the file either.
    EXPECT_EQ(Controls(OpenWindow()).BoardView().Colours(), before);
}

} // namespace
} // namespace zantrel::test
