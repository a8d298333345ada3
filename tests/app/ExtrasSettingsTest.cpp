/*
 * Checks that the two board aids, shown clears and colour symbols, last from one window to the
 * next through QSettings. The tests set an aid by command or by writing its key, and read back the
 * stored groups after a close or the board view of the next window.
 */
#include <QSettings>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

class ExtrasSettings : public CMainWindowTest {};

TEST_F(ExtrasSettings, BothOffLeaveTheSettingsAsTheyAlwaysWere)
{
    OpenWindow();
    CloseWindow();
    QSettings settings;
    // The comparison is exact, so an Extras group written with both aids off fails here.
    EXPECT_EQ(settings.childGroups(), QStringList{QStringLiteral("Config")});
    settings.beginGroup(QStringLiteral("Config"));
    EXPECT_EQ(settings.childKeys().size(), 2);
}

TEST_F(ExtrasSettings, TheAidsComeBackFromAGroupOfTheirOwnBesideTheOldValues)
{
    CMainWindow& first = OpenWindow();
    TriggerCommand(first, kCmdShowClears);
    CloseWindow();
    // One aid on is enough to store both keys, the other as an explicit false.
    EXPECT_EQ(Setting("Extras/ShowClears").toString(), QStringLiteral("true"));
    EXPECT_EQ(Setting("Extras/ColourSymbols").toString(), QStringLiteral("false"));
    EXPECT_TRUE(Setting(kPrefFlagsKey).isValid());
    EXPECT_TRUE(Setting(kCurrentStyleKey).isValid());

    CMainWindow& second = OpenWindow();
    EXPECT_TRUE(Controls(second).BoardView().ShowClears());
    EXPECT_FALSE(Controls(second).BoardView().ColourSymbols());
    // The commands toggle: symbols go from off to on, clears from on to off.
    TriggerCommand(second, kCmdColourSymbols);
    TriggerCommand(second, kCmdShowClears);
    CloseWindow();
    EXPECT_TRUE(Controls(OpenWindow()).BoardView().ColourSymbols());
    EXPECT_FALSE(Controls(Window()).BoardView().ShowClears());

    // Both off again: the group goes.
    TriggerCommand(Window(), kCmdColourSymbols);
    CloseWindow();
    EXPECT_FALSE(QSettings().childGroups().contains(QStringLiteral("Extras")));
}

TEST_F(ExtrasSettings, OnlyAPlainYesTurnsAnAidOn)
{
    // Case and outer spaces don't count, so " TRUE " is a yes, but "2" is not, though it is
    // nonzero.
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"true", true},    {"1", true},  {" TRUE ", true}, {"yes", false},
                 {"banana", false}, {"2", false}, {"", false},      {"false", false}};
    for (const auto& c : cases) {
        SetSetting("Extras/ColourSymbols", QString::fromLatin1(c.text));
        EXPECT_EQ(Controls(OpenWindow()).BoardView().ColourSymbols(), c.on) << c.text;
        CloseWindow();
    }
}

} // namespace
} // namespace zantrel::test
