#include <QMargins>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "app/NormalFrameKeeper.h"

namespace zantrel::test {
namespace {

const QRect kStored(300, 200, 602, 425);

// What the keeper asks for after each frame the window manager reports.
std::vector<std::optional<QRect>> Replies(CNormalFrameKeeper& keeper, const std::vector<QRect>& frames)
{
    std::vector<std::optional<QRect>> replies;
    for (const QRect& frame : frames)
        replies.push_back(keeper.OnNormalFrame(frame));
    return replies;
}

TEST(NormalFrameKeeper, WithoutDecorationTheFirstFrameIsAlreadyInPlace)
{
    CNormalFrameKeeper keeper(kStored);
    EXPECT_EQ(keeper.OnNormalFrame(kStored), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());
    EXPECT_EQ(keeper.NormalFrame(), kStored);
}

TEST(NormalFrameKeeper, AFramedWindowIsAskedBackUntilItsFrameLandsThenFollowed)
{
    CNormalFrameKeeper keeper(kStored);
    // The window manager wrapped the client, which had the frame's size, in
    // its decoration; then it reports the move and the resize one by one.
    const QRect grown(300, 200, 604, 450);
    const QRect moved(300, 200, 602, 450);
    EXPECT_EQ(Replies(keeper, {grown, moved}), (std::vector<std::optional<QRect>>{kStored, kStored}));
    EXPECT_EQ(keeper.NormalFrame(), kStored) << "a frame on its way is not taken";
    EXPECT_EQ(keeper.OnNormalFrame(kStored), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());

    const QRect dragged(120, 90, 700, 500);
    EXPECT_EQ(keeper.OnNormalFrame(dragged), std::nullopt) << "the player's frame is never fought";
    EXPECT_EQ(keeper.NormalFrame(), dragged);
}

TEST(NormalFrameKeeper, TakesWhatTheWindowManagerInsistsOn)
{
    CNormalFrameKeeper keeper(kStored);
    const QRect refused(0, 0, 602, 425);
    for (int attempt = 0; attempt < CNormalFrameKeeper::kPlacementAttempts; ++attempt)
        ASSERT_EQ(keeper.OnNormalFrame(refused), kStored) << attempt;
    EXPECT_EQ(keeper.OnNormalFrame(refused), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());
    EXPECT_EQ(keeper.NormalFrame(), refused);
}

struct MinimumCase {
    QMargins decoration;
    QSize client;
};

class NormalFrameKeeperMinimum : public testing::TestWithParam<MinimumCase> {};

TEST_P(NormalFrameKeeperMinimum, MakesAFrameOf400By300)
{
    EXPECT_EQ(CNormalFrameKeeper::MinimumClientSize(GetParam().decoration), GetParam().client);
}

INSTANTIATE_TEST_SUITE_P(Decorations, NormalFrameKeeperMinimum,
                         testing::Values(MinimumCase{QMargins(), QSize(400, 300)},
                                         MinimumCase{QMargins(1, 20, 1, 5), QSize(398, 275)},
                                         MinimumCase{QMargins(4, 30, 4, 4), QSize(392, 266)},
                                         MinimumCase{QMargins(300, 200, 300, 200), QSize(0, 0)}));

} // namespace
} // namespace zantrel::test
