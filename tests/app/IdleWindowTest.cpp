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
    EXPECT_FALSE(Internals(Controls(window).BoardView()).IsAnimationTimerArmed());
    // The new game's score is drawn at the first count-up tick, which a slow
    // start may already have delivered while the window opened...
    if (Controls(window).ScoreDisplay().IsCountUpTimerArmed())
        Controls(window).ScoreDisplay().OnTimer(CScoreDisplay::kCountUpTimerId);
    // ...and after it nothing moves until the player does something.
    EXPECT_FALSE(Controls(window).ScoreDisplay().IsCountUpTimerArmed());
    EXPECT_FALSE(Internals(Controls(window).BoardView()).IsAnimationTimerArmed());

    test::TakePiece(window);
    EXPECT_EQ(Internals(Controls(window).BoardView()).IsAnimationTimerArmed(),
              window.Game().m_animateNewPieces);
}

} // namespace
} // namespace zantrel::test
