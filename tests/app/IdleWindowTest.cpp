// A window nobody touches asks for no timer ticks at all.

#include "AppTestSupport.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {
namespace {

using MainWindowIdle = test::CMainWindowTest;

TEST_F(MainWindowIdle, OnceTheScoreIsShownNoTimerIsArmed)
{
    CMainWindow& window = OpenWindow();
    // The new game's score waits for one tick to be drawn...
    EXPECT_TRUE(window.ScoreDisplay().IsCountUpTimerArmed());
    EXPECT_FALSE(window.BoardView().IsAnimationTimerArmed());
    window.ScoreDisplay().OnTimer(CScoreDisplay::kCountUpTimerId);
    // ...and after it nothing moves until the player does something.
    EXPECT_FALSE(window.ScoreDisplay().IsCountUpTimerArmed());
    EXPECT_FALSE(window.BoardView().IsAnimationTimerArmed());

    test::TakePiece(window);
    EXPECT_EQ(window.BoardView().IsAnimationTimerArmed(), window.Game().m_animateNewPieces);
}

} // namespace
} // namespace zantrel::test
