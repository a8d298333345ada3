// In a program of its own, without the widget tests' application object: the
// test ends its process through exit(), which must run every static
// destructor, and an application destroyed that late would not end cleanly.

#include <gtest/gtest.h>

#include <cstdlib>

#include "view/BackgroundPatterns.h"

namespace zantrel::test {
namespace {

// A game that ends while tiles are still being drawn ahead ends cleanly: the
// drawings finish before the tiles they draw into are destroyed. Where the exit
// lands in a drawing varies, so the ending is tried a few times.
TEST(BackgroundPatternsDeathTest, AnExitWhileTilesAreDrawnAheadEndsCleanly)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int attempt = 0; attempt < 8; ++attempt)
        EXPECT_EXIT(
            {
                for (int i = 0; i < kBackgroundPatternCount; ++i)
                    PrepareBackgroundPatternTile(i);
                std::exit(3);
            },
            testing::ExitedWithCode(3), "")
            << "attempt " << attempt;
}

} // namespace
} // namespace zantrel::test
