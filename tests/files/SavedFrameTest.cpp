// The frame the main window opens in, from whatever rectangle "prefs.sav"
// holds: the stored one only when it has a size that fits the screens and lies
// on one of them.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "files/SavedFrame.h"

namespace zantrel {

// gtest finds this by looking in the namespace of the argument's type, which is why it stands in
// zantrel and not in the test namespace below. Failures then show position and size instead of raw
// bytes.
void PrintTo(const CScreenRect& r, std::ostream* out)
{
    *out << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height;
}

namespace test {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// One 1024 x 768 screen less a 32-pixel panel at the bottom.
const std::vector<CScreenRect> kOneScreen = {{0, 0, 1024, 736}};
// Two screens side by side, the second one taller and placed lower.
const std::vector<CScreenRect> kTwoScreens = {{0, 0, 1024, 736}, {1024, 100, 1280, 1024}};

// Screens so far apart that the desktop spans more than 32 bits.
const std::vector<CScreenRect> kScreensFarApart = {{kMin, 0, 1024, 768}, {kMax - 1024, 0, 1024, 768}};

// The rectangle is stored as edges, while screens and the resulting frame are given as a corner
// with width and height.
struct CFrameCase {
    const char* name;
    CPlacementRect stored;
    // Points to one of the vectors above, which last as long as the program, or is null for no
    // screen at all.
    const std::vector<CScreenRect>* screens;
    bool kept; // otherwise the first-start frame
};

std::ostream& operator<<(std::ostream& out, const CFrameCase& c)
{
    return out << c.name;
}

// Some cases isolate one condition. InTheGapBelowTheFirstScreen lies inside the box around both
// screens but touches neither, as the first ends at 736 and the second starts at 1024.
// BottomBitFlipped is 330 + 4194304. WidthOverflows would be 330 + 2147483638 = 2147483968 wide,
// past 32 bits. AcrossBothScreens is 1900 wide, more than either screen but less than the 2304
// they span together. The last case is 4000000000 wide, less than its desktop spans but too much
// for 32 bits.
const CFrameCase kFrameCases[] = {
    {"Ordinary", {60, 70, 700, 550}, &kOneScreen, true},
    {"FirstStartFrame", {10, 10, 410, 330}, &kOneScreen, true},
    {"AsLargeAsTheAvailableArea", {0, 0, 1024, 736}, &kOneScreen, true},
    {"PartlyOffTheTopLeft", {-300, -200, 100, 120}, &kOneScreen, true},
    {"OnTheSecondScreen", {1500, 900, 1900, 1220}, &kTwoScreens, true},
    {"AcrossBothScreens", {200, 150, 2100, 800}, &kTwoScreens, true},
    {"BottomBitFlipped", {10, 10, 410, 4194634}, &kOneScreen, false},
    {"RightAMillion", {10, 10, 1000000, 330}, &kOneScreen, false},
    {"OnePixelWiderThanTheArea", {0, 0, 1025, 300}, &kOneScreen, false},
    {"OnePixelTallerThanTheArea", {0, 0, 400, 737}, &kOneScreen, false},
    {"WidthOverflows", {-2147483638, 10, 330, 330}, &kOneScreen, false},
    {"WholeIntRange", {kMin, kMin, kMax, kMax}, &kOneScreen, false},
    {"MostNegativeCorner", {kMin, kMin, kMin + 400, kMin + 320}, &kOneScreen, false},
    {"MostPositiveCorner", {kMax - 400, kMax - 320, kMax, kMax}, &kOneScreen, false},
    {"NoWidth", {300, 300, 300, 600}, &kOneScreen, false},
    {"Inverted", {700, 550, 60, 70}, &kOneScreen, false},
    {"NegativeHeight", {60, 550, 700, 70}, &kOneScreen, false},
    {"OffEveryScreenToTheLeft", {-5000, 10, -4600, 330}, &kOneScreen, false},
    {"OffEveryScreenBelow", {10, 2000, 410, 2320}, &kOneScreen, false},
    {"TouchingTheRightEdgeOnly", {1024, 10, 1424, 330}, &kOneScreen, false},
    {"InTheGapBelowTheFirstScreen", {100, 740, 500, 1060}, &kTwoScreens, false},
    {"NoScreenAtAll", {60, 70, 700, 550}, nullptr, false},
    {"WiderThanAnySizeOnScreensFarApart", {-2000000000, 0, 2000000000, 300}, &kScreensFarApart, false},
};

// Adds nothing to the gtest base; it gives the cases a suite name of their own.
class SavedFrame : public ::testing::TestWithParam<CFrameCase> {};

TEST_P(SavedFrame, IsTheStoredRectangleOnlyWhenItFitsAndOverlapsAScreen)
{
    const CFrameCase& c = GetParam();
    const std::vector<CScreenRect> none;
    const CScreenRect frame = UsableFrame(c.stored, c.screens ? *c.screens : none);
    // The sizes are worked out only for frames that are kept. In some rejected cases the same
    // subtraction would leave the 32-bit range.
    if (c.kept)
        EXPECT_EQ(frame, (CScreenRect{c.stored.left, c.stored.top, c.stored.right - c.stored.left,
                                      c.stored.bottom - c.stored.top}));
    else
        EXPECT_EQ(frame, kFirstStartFrame);
}

// The case names serve as test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rectangles, SavedFrame, ::testing::ValuesIn(kFrameCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SavedFrameScreens, AScreenWithoutAreaCountsForNothing)
{
    // One screen is empty and the other has a negative width, so neither can hold a window and the
    // result is as if there were none.
    const std::vector<CScreenRect> screens = {{0, 0, 0, 0}, {5000, 5000, -100, 50}};
    EXPECT_EQ(UsableFrame({60, 70, 700, 550}, screens), kFirstStartFrame);
    const std::vector<CScreenRect> withReal = {{0, 0, 0, 0}, {0, 0, 800, 600}};
    // An empty screen ahead of a real one does not get in the way: 700 - 60 by 550 - 70 gives 640
    // x 480, which fits 800 x 600.
    EXPECT_EQ(UsableFrame({60, 70, 700, 550}, withReal), (CScreenRect{60, 70, 640, 480}));
}

} // namespace
} // namespace test
} // namespace zantrel
