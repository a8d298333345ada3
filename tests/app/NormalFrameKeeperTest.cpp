#include <QMargins>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#include "app/NormalFrameKeeper.h"

namespace zantrel::test {
namespace {

const QRect kStored(300, 200, 602, 425);
const QMargins kDecoration(1, 20, 1, 5);

// A client rectangle as the window manager reports it, with the decoration
// around it.
struct CSeen {
    QRect client;
    QMargins decoration;
};

// The client that puts the frame on `frame` under kDecoration.
QRect ClientOf(const QRect& frame)
{
    return frame.marginsRemoved(kDecoration);
}

// What the keeper asks for after each report.
std::vector<std::optional<QRect>> Replies(CNormalFrameKeeper& keeper, const std::vector<CSeen>& reports)
{
    std::vector<std::optional<QRect>> replies;
    for (const CSeen& seen : reports)
        replies.push_back(keeper.OnNormalFrame(seen.client, seen.decoration));
    return replies;
}

TEST(NormalFrameKeeper, WithoutDecorationTheFirstFrameIsAlreadyInPlace)
{
    CNormalFrameKeeper keeper(kStored);
    EXPECT_EQ(keeper.OnNormalFrame(kStored, QMargins()), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());
    EXPECT_EQ(keeper.NormalFrame(), kStored);
}

TEST(NormalFrameKeeper, AFramedWindowIsAskedBackUntilItsFrameLandsThenFollowed)
{
    CNormalFrameKeeper keeper(kStored);
    // The window manager wrapped the client, which had the frame's size, in
    // its decoration; then it reports the resize and the move one by one.
    const CSeen wrapped{kStored.translated(1, 20), kDecoration};
    const CSeen resized{ClientOf(kStored).translated(0, 20), kDecoration}; // resized, not moved yet
    EXPECT_EQ(Replies(keeper, {wrapped, resized}), (std::vector<std::optional<QRect>>{kStored, kStored}));
    EXPECT_EQ(keeper.NormalFrame(), kStored) << "a frame on its way is not taken";
    EXPECT_EQ(keeper.OnNormalFrame(ClientOf(kStored), kDecoration), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());

    const QRect dragged(120, 90, 700, 500);
    EXPECT_EQ(keeper.OnNormalFrame(ClientOf(dragged), kDecoration), std::nullopt)
        << "the player's frame is never fought";
    EXPECT_EQ(keeper.NormalFrame(), dragged);
}

TEST(NormalFrameKeeper, PlacesAgainWhenTheDecorationWasMisread)
{
    CNormalFrameKeeper keeper(kStored);
    // Just restored from maximised: the decoration still reads as the
    // maximised one, and with it the client seems to put the frame in place.
    const QMargins maximised(0, 19, 0, 0);
    const QRect misplaced = kStored.marginsRemoved(maximised);
    EXPECT_EQ(keeper.OnNormalFrame(misplaced, maximised), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());
    // The window manager's own decoration arrives; the client has not moved.
    EXPECT_EQ(keeper.OnNormalFrame(misplaced, kDecoration), kStored);
    EXPECT_EQ(keeper.OnNormalFrame(ClientOf(kStored), kDecoration), std::nullopt);
    EXPECT_EQ(keeper.NormalFrame(), kStored);

    // Once the player has moved the window, a new decoration is just taken.
    const QRect moved = ClientOf(kStored).translated(40, 30);
    EXPECT_EQ(keeper.OnNormalFrame(moved, kDecoration), std::nullopt);
    EXPECT_EQ(keeper.OnNormalFrame(moved, QMargins(4, 30, 4, 4)), std::nullopt);
    EXPECT_EQ(keeper.NormalFrame(), moved.marginsAdded(QMargins(4, 30, 4, 4)));
}

TEST(NormalFrameKeeper, TakesWhatTheWindowManagerInsistsOn)
{
    CNormalFrameKeeper keeper(kStored);
    // Each time the window manager puts the window somewhere else of its own.
    auto refused = [](int attempt) { return ClientOf(kStored).translated(-300 + attempt, -200); };
    for (int attempt = 0; attempt < CNormalFrameKeeper::kPlacementAttempts; ++attempt)
        ASSERT_EQ(keeper.OnNormalFrame(refused(attempt), kDecoration), kStored) << attempt;
    const QRect last = refused(CNormalFrameKeeper::kPlacementAttempts);
    EXPECT_EQ(keeper.OnNormalFrame(last, kDecoration), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());
    EXPECT_EQ(keeper.NormalFrame(), last.marginsAdded(kDecoration));
}

TEST(NormalFrameKeeper, ReportsWithNothingNewUseUpNoAttempt)
{
    CNormalFrameKeeper keeper(kStored);
    const QRect wrapped = kStored.translated(1, 20);
    EXPECT_EQ(keeper.OnNormalFrame(wrapped, kDecoration), kStored);
    // Property changes and exposes while the request is on its way.
    for (int i = 0; i < 3 * CNormalFrameKeeper::kPlacementAttempts; ++i)
        ASSERT_EQ(keeper.OnNormalFrame(wrapped, kDecoration), std::nullopt) << i;
    EXPECT_TRUE(keeper.IsPlacing());
    EXPECT_EQ(keeper.OnNormalFrame(ClientOf(kStored), kDecoration), std::nullopt);
    EXPECT_FALSE(keeper.IsPlacing());
    EXPECT_EQ(keeper.NormalFrame(), kStored);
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
