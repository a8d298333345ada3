// The New and Undo buttons of the strip, driven by clicks on the board view.

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

#include "AppTestSupport.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;

class MainWindowUndoButton : public CMainWindowTest {
  protected:
    // The button always says what the game can do.
    void ExpectMirrorsGame(bool enabled)
    {
        // Button and game are each compared with the expected value, so a failure shows which of
        // the two is wrong.
        EXPECT_EQ(Controls(Window()).UndoButton().isEnabled(), enabled);
        EXPECT_EQ(Window().Game().IsUndoAvailable(), enabled);
    }
};

TEST_F(MainWindowUndoButton, IsDisabledInANewGame)
{
    OpenWindow();
    ExpectMirrorsGame(false);
}

TEST_F(MainWindowUndoButton, TakingAPieceEnablesItAndUndoPutsThePieceBack)
{
    CMainWindow& window = OpenWindow();
    // A copy, because taking the piece changes the queue that the pointer leads into.
    const CPiece head = *window.Game().GetQueuePiece(0);
    test::TakePiece(window);
    ASSERT_EQ(window.Game().GetMode(), kModeHolding);
    ExpectMirrorsGame(true);

    Controls(window).UndoButton().click();
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    EXPECT_EQ(window.Game().GetQueuePiece(0)->m_cells, head.m_cells);
    ExpectMirrorsGame(false);
}

// Taking and dropping are two actions, yet a single undo brings back the board from before both
// and leaves nothing more to undo.
TEST_F(MainWindowUndoButton, DroppingKeepsItEnabledAndUndoTakesTheDropBack)
{
    CMainWindow& window = OpenWindow();
    const CBoard before = window.Game().GetBoard();
    test::TakePiece(window);
    test::DropOnCell(window, 8, 8);
    ASSERT_EQ(window.Game().GetMode(), kModeChoosing);
    // Without a changed board, the comparison after the undo would pass even if the undo did
    // nothing.
    ASSERT_FALSE(window.Game().GetBoard() == before);
    ExpectMirrorsGame(true);

    Controls(window).UndoButton().click();
    EXPECT_TRUE(window.Game().GetBoard() == before);
    ExpectMirrorsGame(false);
    // Nothing left to undo: a second click cannot reach the game.
    Controls(window).UndoButton().click();
    EXPECT_TRUE(window.Game().GetBoard() == before);
}

TEST_F(MainWindowUndoButton, NewDropsTheGameAndDisablesIt)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    // Shows that there was something to undo, so the disabled button at the end is the work of
    // New.
    ASSERT_TRUE(Controls(window).UndoButton().isEnabled());
    QPushButton* newButton = test::FindButton(window, "New");
    ASSERT_NE(newButton, nullptr);
    newButton->click();
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength);
    ExpectMirrorsGame(false);
}

class MainWindowSpaceBar : public CMainWindowTest {
  protected:
    // Sends both halves of the keystroke, because a Qt push button clicks on the release of the
    // space bar, not on the press. sendEvent delivers at once and does not take ownership, so the
    // events can live on the stack.
    void PressSpace(QWidget& target)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(&target, &press);
        QApplication::sendEvent(&target, &release);
    }
};

TEST_F(MainWindowSpaceBar, TurnsTheHeldPieceAQuarterAsARightClickDoes)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    // The expected piece is a copy turned once. The real one stays as it is until the key arrives,
    // and a turn on both press and release would go one too far.
    CPiece turned = window.Game().GetHeldPiece();
    turned.Rotate();
    PressSpace(Controls(window).BoardView());
    EXPECT_EQ(window.Game().GetHeldPiece().m_cells, turned.m_cells);
}

// The key goes straight to the Undo button, which a Qt button would normally take as a click. That
// click would put the piece back and return the game to kModeChoosing, so still holding the piece
// shows that the key did not press it.
TEST_F(MainWindowSpaceBar, NeverPressesAButtonOfTheStrip)
{
    CMainWindow& window = OpenWindow();
    test::TakePiece(window);
    PressSpace(Controls(window).UndoButton());
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
    EXPECT_TRUE(Controls(window).UndoButton().isEnabled());
}

} // namespace
} // namespace zantrel::test
