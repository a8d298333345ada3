// Where a message of a failed start is shown: the window systems tried for its
// box, and none without a display.

#include <gtest/gtest.h>

#include "app/StartProblem.h"

namespace zantrel::test {
namespace {

// One row: the command line and the three environment values go in, and the last two fields are
// the expected answer. Passing the values as arguments leaves the process's own environment
// untouched.
struct CPlatformCase {
    const char* what;
    QStringList arguments;
    QByteArray qpaPlatform, display, waylandDisplay;
    bool fromCommandLine;
    QByteArray platforms;
};

// Wayland goes before X when both are there, and offscreen comes last. A platform named in the
// environment takes the place of the displays, and offscreen is not added twice. A platform on the
// command line gives an empty list even with display ":1", and only the flag tells that from
// having no display.
TEST(StartProblem, TheBoxTriesTheNamedDisplaysThenAScreenOfNoneAndNeedsADisplay)
{
    const QString game = QStringLiteral("zantrel");
    const CPlatformCase cases[] = {
        {"an X display", {game}, "", ":1", "", false, "xcb;offscreen"},
        {"Wayland with X beside it", {game}, "", ":0", "wayland-0", false, "wayland;xcb;offscreen"},
        {"Wayland alone", {game}, "", "", "wayland-0", false, "wayland;offscreen"},
        {"no display", {game, QStringLiteral("--folder"), QStringLiteral("/x")}, "", "", "", false, ""},
        {"a platform named in the environment", {game}, "xcb", "", "", false, "xcb;offscreen"},
        {"the tests' platform", {game}, "offscreen", "", "", false, "offscreen"},
        {"a list that ends in it", {game}, "xcb;offscreen", ":1", "", false, "xcb;offscreen"},
        {"a platform on the command line",
         {game, QStringLiteral("-platform"), QStringLiteral("xcb")},
         "",
         "",
         "",
         true,
         ""},
        {"the same with two dashes", {game, QStringLiteral("--platform=xcb")}, "", ":1", "", true, ""},
    };
    for (const CPlatformCase& c : cases) {
        // Names the row in a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.what);
        const CStartMessagePlatforms chosen =
            StartMessagePlatforms(c.arguments, c.qpaPlatform, c.display, c.waylandDisplay);
        EXPECT_EQ(chosen.fromCommandLine, c.fromCommandLine);
        EXPECT_EQ(chosen.platforms.toStdString(), c.platforms.toStdString());
    }
}

} // namespace
} // namespace zantrel::test
