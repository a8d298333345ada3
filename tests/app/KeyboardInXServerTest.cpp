// The game by keyboard in the real window, with and without a window manager:
// the menus open with F10 and Alt+letter and Left and Right move between
// them, the largest dialog opens whole on the screen at the first start, a
// held piece drops in every corner, and F1 without an opener says so.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <set>
#include <span>
#include <vector>

#include "GameInXServer.h"
#include "engine/Game.h"
#include "engine/SavedGameBytes.h"
#include "files/FileNames.h"
#include "support/CraftedGame.h"

namespace zantrel::test {
namespace {

constexpr int kNoStartMaximised = 31; // every option but Start Maximised: the window at (10, 10), 400 x 320

class KeyboardInXServer : public GameInXServerTest, public testing::WithParamInterface<bool> {
  protected:
    void SetUp() override
    {
        GameInXServerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam())
            if (const std::optional<QString> why = StartOpenbox())
                GTEST_SKIP() << why->toStdString();
        WritePrefFlags(kNoStartMaximised);
    }

    void TearDown() override
    {
        if (m_game.state() != QProcess::NotRunning)
            StopGameWithSigterm();
        GameInXServerTest::TearDown();
    }

    void Keys(const QStringList& keys) const
    {
        RunTool(QStringLiteral("xdotool"),
                QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + keys);
        QThread::msleep(400);
    }

    // The game's shown windows other than its main window: its open menu, its dialogs.
    std::vector<CXWindow> OtherWindows() const
    {
        std::vector<CXWindow> windows;
        const QStringList ids =
            RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                QStringLiteral("--class"), QStringLiteral("zantrel")})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& id : ids) {
            const CXWindow window = ReadWindow(id.trimmed());
            if (window.id != m_main.id && window.client != m_main.client)
                windows.push_back(window);
        }
        return windows;
    }

    // The left edge of the open menu, which tells which menu it is; none when none is open.
    std::optional<int> OpenMenuLeft() const
    {
        for (int i = 0; i < 20; ++i) {
            for (const CXWindow& window : OtherWindows())
                // A menu hangs from the menu bar, just below the frame's top.
                if (window.client.top() > m_main.client.top() &&
                    window.client.top() < m_main.client.top() + 60)
                    return window.client.left();
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    void CloseMenus() const { Keys({QStringLiteral("Escape"), QStringLiteral("Escape")}); }

    static bool OnScreen(const QRect& frame)
    {
        return QRect(0, 0, kScreenWidth, kScreenHeight).contains(frame);
    }

    CXWindow m_main;
};

TEST_P(KeyboardInXServer, F10AndAltFOpenTheMenusAndRightAndLeftMoveBetweenThem)
{
    const std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    m_main = *game;

    Keys({QStringLiteral("F10")});
    const std::optional<int> file = OpenMenuLeft();
    ASSERT_TRUE(file) << "F10 opened no menu";
    EXPECT_LT(*file - m_main.client.left(), 20) << "F10 opens the first menu, File";
    Keys({QStringLiteral("Right")});
    const std::optional<int> prefs = OpenMenuLeft();
    ASSERT_TRUE(prefs) << "Right closed the menus";
    EXPECT_GT(*prefs, *file) << "Right opens the next menu";
    Keys({QStringLiteral("Right")});
    const std::optional<int> level = OpenMenuLeft();
    ASSERT_TRUE(level);
    EXPECT_GT(*level, *prefs);
    Keys({QStringLiteral("Left")});
    EXPECT_EQ(OpenMenuLeft(), prefs) << "Left goes back";
    CloseMenus();
    EXPECT_FALSE(OpenMenuLeft()) << "Escape closes the menus";

    Keys({QStringLiteral("alt+f")});
    EXPECT_EQ(OpenMenuLeft(), file) << "Alt+F opens File";
    Keys({QStringLiteral("Right")});
    EXPECT_EQ(OpenMenuLeft(), prefs);
    CloseMenus();
    Keys({QStringLiteral("alt+h")});
    const std::optional<int> help = OpenMenuLeft();
    ASSERT_TRUE(help) << "Alt+H opened no menu";
    EXPECT_GT(*help, *level);
    Keys({QStringLiteral("Left")});
    EXPECT_EQ(OpenMenuLeft(), level);
    CloseMenus();
}

TEST_P(KeyboardInXServer, TheDesignDialogOpensWhollyOnTheScreenAtTheFirstStart)
{
    const std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    m_main = *game;
    ASSERT_EQ(m_main.client.topLeft() - QPoint(m_main.extents.left(), m_main.extents.top()), QPoint(10, 10))
        << "the first start's frame";
    // Level, Show Current Rules: the largest dialog.
    Keys({QStringLiteral("alt+l"), QStringLiteral("Down"), QStringLiteral("Return")});
    const std::optional<CXWindow> dialog = WaitForWindow(QStringLiteral("^Rules of current level"));
    ASSERT_TRUE(dialog) << "no design dialog";
    QThread::msleep(800);
    const CXWindow shown = ReadWindow(dialog->id);
    EXPECT_GT(shown.Frame().width(), m_main.Frame().width()) << "a dialog wider than the window";
    EXPECT_TRUE(OnScreen(shown.Frame())) << "the dialog's frame " << testing::PrintToString(shown.Frame());
    Keys({QStringLiteral("Escape")});
    EXPECT_FALSE(FindWindow(QStringLiteral("^Rules of current level")));
    // The keyboard is the game's again.
    Keys({QStringLiteral("alt+f")});
    EXPECT_TRUE(OpenMenuLeft()) << "after the dialog Alt+F still opens File";
    CloseMenus();
}

TEST_P(KeyboardInXServer, F1WithNoProgramToOpenTheManualShowsABoxOnTheScreen)
{
    // The game finds no xdg-open on its search path; the manual is there.
    const QString noPrograms = m_folder.filePath(QStringLiteral("no-programs"));
    ASSERT_TRUE(QDir().mkpath(noPrograms));
    m_gameSearchPath = noPrograms;
    QFile manual(m_folder.filePath(QStringLiteral("Zantrelg.html")));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    manual.write("<html><body>Zantrel</body></html>\n");
    manual.close();

    const std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    m_main = *game;
    Keys({QStringLiteral("F1")});
    const std::optional<CXWindow> box = WaitForWindow(QStringLiteral("^Zantrel!$"));
    ASSERT_TRUE(box) << "F1 showed no box";
    QThread::msleep(600);
    EXPECT_TRUE(OnScreen(ReadWindow(box->id).Frame()));
    Keys({QStringLiteral("Return")});
    EXPECT_FALSE(FindWindow(QStringLiteral("^Zantrel!$"))) << "Return closes the box";
    Keys({QStringLiteral("F1")});
    EXPECT_TRUE(WaitForWindow(QStringLiteral("^Zantrel!$"))) << "and F1 shows it again";
    Keys({QStringLiteral("Escape")});
}

// A piece pushed into each corner by the arrow keys drops there with Return:
// the game resumes a crafted game on an empty 12 x 12 board whose queue holds
// an L of five cells, and keeps the board it ends with.
TEST_P(KeyboardInXServer, AHeldPiecePushedIntoEachCornerByTheArrowsDropsWithReturn)
{
    CCraftedGame crafted;
    crafted.level.m_boardSize = 12;
    crafted.level.m_colourCount = 6;
    crafted.board.Reset(12, 12);
    CPiece l;
    for (const CPieceCell& cell : {CPieceCell{0, 0, 1}, CPieceCell{0, 1, 2}, CPieceCell{0, 2, 3},
                                   CPieceCell{1, 2, 4}, CPieceCell{2, 2, 5}})
        l.AddCell(cell);
    for (int i = 0; i < CGame::kQueueLength; ++i)
        crafted.queue.push_back(l);
    const std::vector<std::uint8_t> bytes = SavedGameBytes(crafted);
    QFile saved(m_folder.filePath(QLatin1String(kGameFileName)));
    ASSERT_TRUE(saved.open(QIODevice::WriteOnly));
    saved.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    saved.close();

    const std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    m_main = *game;
    const auto push = [](const char* key) { return QStringList(12, QString::fromLatin1(key)); };
    for (const auto& [across, down] : {std::pair{"Left", "Up"}, std::pair{"Right", "Up"},
                                       std::pair{"Left", "Down"}, std::pair{"Right", "Down"}})
        Keys(QStringList{QStringLiteral("Return")} + push(across) + push(down) +
             QStringList{QStringLiteral("Return")});
    ASSERT_TRUE(StopGameWithSigterm());

    const QByteArray kept = ReadGameFile(kGameFileName);
    CGame ended;
    ASSERT_TRUE(LoadSavedGameBytes(ended, std::span(reinterpret_cast<const std::uint8_t*>(kept.constData()),
                                                    static_cast<std::size_t>(kept.size()))));
    // The L's five cells in each corner's 3 x 3 square, and nothing else.
    std::set<std::pair<int, int>> expected;
    for (const int left : {0, 9})
        for (const int top : {0, 9})
            for (const CPieceCell& cell : l.m_cells)
                expected.insert({left + cell.m_x, top + cell.m_y});
    std::set<std::pair<int, int>> filled;
    for (int x = 0; x < 12; ++x)
        for (int y = 0; y < 12; ++y)
            if (!ended.GetBoard().CellAt(x, y).IsEmpty())
                filled.insert({x, y});
    EXPECT_EQ(filled, expected);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, KeyboardInXServer, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Openbox" : "NoWindowManager";
                         });

} // namespace
} // namespace zantrel::test
