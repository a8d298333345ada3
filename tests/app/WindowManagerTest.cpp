// The real game under a real window manager (Openbox in Xvfb): the frame
// that "prefs.sav" holds is the whole window, it comes back to the pixel
// however often the game starts and closes, and the smallest frame the
// player can drag to is 400 x 300.

#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

#include "GameInXServer.h"
#include "dialogs/DialogFrame.h"
#include "files/FileNames.h"
#include "files/PrefsFile.h"
#include "support/CraftedGame.h"

namespace zantrel::test {
namespace {

const QRect kFirstStartFrame(10, 10, 400, 320);

// The placement fields of "prefs.sav": show command and normal rectangle.
struct CStoredPlacement {
    std::int32_t showCommand = 0;
    QRect frame;
    bool operator==(const CStoredPlacement&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CStoredPlacement& p)
{
    return out << "show " << p.showCommand << ", frame (" << p.frame.left() << ", " << p.frame.top() << ")-("
               << p.frame.left() + p.frame.width() << ", " << p.frame.top() + p.frame.height() << ")";
}

CStoredPlacement StoredPlacement(const QByteArray& prefs)
{
    if (prefs.size() < 44)
        return {};
    auto field = [&prefs](int offset) {
        std::int32_t value = 0;
        std::memcpy(&value, prefs.constData() + offset, sizeof value);
        return value;
    };
    return {field(8), QRect(QPoint(field(28), field(32)), QPoint(field(36) - 1, field(40) - 1))};
}

class WindowManagerTest : public GameInXServerTest {
  protected:
    void SetUp() override
    {
        GameInXServerTest::SetUp();
        if (HasFatalFailure())
            return;
        if (const std::optional<QString> why = StartOpenbox())
            GTEST_SKIP() << why->toStdString() << ": no window manager test";
    }

    void TearDown() override
    {
        if (m_game.state() != QProcess::NotRunning)
            StopGameWithSigterm();
        GameInXServerTest::TearDown();
    }

    bool IsViewable(const QString& id) const
    {
        return RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id})
            .contains(QStringLiteral("IsViewable"));
    }

    bool IsMaximised(const CXWindow& window) const
    {
        return Property(window.id, "_NET_WM_STATE").contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"));
    }

    // Polls until the condition holds, then lets the window settle.
    static bool WaitUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 50; ++i) {
            if (condition()) {
                QThread::msleep(600);
                return true;
            }
            QThread::msleep(100);
        }
        return false;
    }

    // A double click on the title bar, as a player maximises and restores.
    CXWindow ToggleMaximised(const CXWindow& window)
    {
        const bool wasMaximised = IsMaximised(window);
        const QRect frame = window.Frame();
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(frame.left() + frame.width() / 2),
                 QString::number(frame.top() + window.extents.top() / 2), QStringLiteral("click"),
                 QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("80"), QStringLiteral("1")});
        EXPECT_TRUE(WaitUntil([&] { return IsMaximised(ReadWindow(window.id)) != wasMaximised; }))
            << "the double click on the title bar did not " << (wasMaximised ? "restore" : "maximise");
        return SettledWindow(window.id);
    }

    // The window once its frame has stopped changing (a busy machine may take
    // a while to deliver the last configure events).
    CXWindow SettledWindow(const QString& id) const
    {
        CXWindow last = ReadWindow(id);
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(250);
            const CXWindow now = ReadWindow(id);
            if (now.Frame() == last.Frame() && now.extents == last.extents)
                return now;
            last = now;
        }
        return last;
    }

    // The smallest frame the window manager lets the player drag to.
    QSize MinimumFrame(const CXWindow& window) const
    {
        const QRegularExpression line(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
        const QRegularExpressionMatch hint = line.match(Property(window.id, "WM_NORMAL_HINTS"));
        return QSize(hint.captured(1).toInt(), hint.captured(2).toInt()) +
               QSize(window.extents.left() + window.extents.right(),
                     window.extents.top() + window.extents.bottom());
    }

    void Xdotool(const QStringList& arguments) const
    {
        RunTool(QStringLiteral("xdotool"), arguments);
        QThread::msleep(800);
    }

    void StoreFrame(const QRect& frame)
    {
        CPrefsRecord prefs;
        prefs.placement.normalRect = {frame.left(), frame.top(), frame.left() + frame.width(),
                                      frame.top() + frame.height()};
        ASSERT_TRUE(StorePrefsFile(m_folder.path().toStdString(), prefs));
    }

    // Three more starts, each checked and closed without a change, store the
    // bytes of the first close.
    void ExpectSameBytesOverCycles(const QByteArray& first,
                                   const std::function<void(const CXWindow&)>& checkStart)
    {
        for (int cycle = 1; cycle <= 3; ++cycle) {
            SCOPED_TRACE(testing::Message() << "cycle " << cycle);
            const std::optional<CXWindow> game = StartGame();
            ASSERT_TRUE(game);
            checkStart(*game);
            ASSERT_TRUE(StopGameWithSigterm());
            EXPECT_EQ(ReadGameFile("prefs.sav"), first);
        }
    }

    // A saved game whose board is full, so that taking the next piece ends it
    // with the given score.
    void StoreFullBoardGame(int score)
    {
        CCraftedGame game;
        const int size = game.level.m_boardSize;
        game.board.Reset(size, size);
        for (int x = 0; x < size; ++x)
            for (int y = 0; y < size; ++y)
                game.board.CellAt(x, y).Set((x + y) % 2);
        for (int i = 0; i < 10; ++i) {
            CPiece piece;
            piece.AddCell({0, 0, 2});
            game.queue.push_back(piece);
        }
        game.score = score;
        const std::vector<std::uint8_t> bytes = SavedGameBytes(game);
        QFile file(m_folder.filePath(QLatin1String(kGameFileName)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    // Starts the game on a full board and takes the next piece, which ends the game.
    void StartAndEndAGame(int score)
    {
        StoreFullBoardGame(score);
        const std::optional<CXWindow> game = StartGame();
        ASSERT_TRUE(game) << "the game window did not appear";
        m_main = *game;
        const std::optional<CScreenLayout> layout =
            FindBoardLayout(Screenshot(), game->client, CCraftedGame().level.m_boardSize);
        ASSERT_TRUE(layout) << "no board where the layout puts it";
        Click(layout->viewOrigin + CellCentre(layout->slot0, 2, 2));
    }

    // A dialog's frame centre lies on the main window's, give or take the
    // rounding of odd sizes, unless that would put part of it off the screen:
    // then it is moved back just inside.
    void ExpectCentredOnTheMainWindow(const CXWindow& dialog) const
    {
        const CXWindow main = ReadWindow(m_main.id);
        const QRect screen(0, 0, kScreenWidth, kScreenHeight);
        const QPoint centred = CentredFrameOrigin(main.Frame(), dialog.Frame().size());
        const QPoint expected = KeptInside(screen, centred, dialog.Frame().size());
        const QPoint offset = dialog.Frame().topLeft() - expected;
        EXPECT_LE(std::abs(offset.x()), 2) << "dialog frame " << testing::PrintToString(dialog.Frame())
                                           << ", main frame " << testing::PrintToString(main.Frame());
        EXPECT_LE(std::abs(offset.y()), 2) << "dialog frame " << testing::PrintToString(dialog.Frame())
                                           << ", main frame " << testing::PrintToString(main.Frame());
        EXPECT_TRUE(screen.contains(dialog.Frame())) << testing::PrintToString(dialog.Frame());
    }

    // The Motif hints that every X window manager reads ask for a title, a
    // system menu and a close function, and for no minimise or maximise box;
    // Openbox then offers no maximise (it keeps its own minimise in its window
    // menu, whatever a program asks).
    void ExpectCaptionSystemMenuAndCloseBoxOnly(const CXWindow& box) const
    {
        constexpr unsigned kFunctionMinimise = 0x8, kFunctionMaximise = 0x10, kFunctionClose = 0x20;
        constexpr unsigned kDecorTitle = 0x8, kDecorMenu = 0x10, kDecorMinimise = 0x20, kDecorMaximise = 0x40;
        const QStringList hints =
            Property(box.id, "_MOTIF_WM_HINTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
        ASSERT_GE(hints.size(), 3) << "no Motif hints";
        const unsigned functions = hints[1].trimmed().toUInt(nullptr, 16);
        const unsigned decorations = hints[2].trimmed().toUInt(nullptr, 16);
        EXPECT_EQ(functions & (kFunctionMinimise | kFunctionMaximise | kFunctionClose), kFunctionClose);
        EXPECT_EQ(decorations & (kDecorTitle | kDecorMenu | kDecorMinimise | kDecorMaximise),
                  kDecorTitle | kDecorMenu);
        const QString actions = Property(box.id, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE"))) << actions.toStdString();
        EXPECT_GT(box.extents.top(), 0) << "a caption bar";
    }

    CXWindow m_main;
};

TEST_F(WindowManagerTest, StartMaximisedComesBackTheSameEveryCycle)
{
    WritePrefFlags(63);
    std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    EXPECT_TRUE(IsMaximised(*game)) << "a first start opens maximised";

    CXWindow window = ToggleMaximised(*game);
    EXPECT_EQ(window.Frame(), kFirstStartFrame) << "the first start's normal frame is the whole window";
    EXPECT_EQ(MinimumFrame(window), QSize(400, 300));
    Xdotool({QStringLiteral("windowminimize"), window.id});
    Xdotool({QStringLiteral("windowactivate"), window.id});
    window = ReadWindow(window.id);
    EXPECT_EQ(MinimumFrame(window), QSize(400, 300)) << "after a minimise and restore";
    EXPECT_EQ(window.Frame(), kFirstStartFrame);
    ToggleMaximised(window);
    ASSERT_TRUE(StopGameWithSigterm());
    const QByteArray first = ReadGameFile("prefs.sav");
    EXPECT_EQ(StoredPlacement(first), (CStoredPlacement{kShowMaximised, kFirstStartFrame}));

    ExpectSameBytesOverCycles(first, [this](const CXWindow& started) { EXPECT_TRUE(IsMaximised(started)); });
}

TEST_F(WindowManagerTest, AMovedAndResizedFrameComesBackToThePixel)
{
    WritePrefFlags(31);
    std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    EXPECT_FALSE(IsMaximised(*game));
    EXPECT_EQ(game->Frame(), kFirstStartFrame);
    EXPECT_EQ(MinimumFrame(*game), QSize(400, 300));

    // The window manager keeps the client to the hint when asked for less.
    Xdotool({QStringLiteral("windowsize"), game->id, QStringLiteral("100"), QStringLiteral("100")});
    EXPECT_EQ(ReadWindow(game->id).Frame().size(), QSize(400, 300));

    Xdotool({QStringLiteral("windowmove"), game->id, QStringLiteral("123"), QStringLiteral("145")});
    Xdotool({QStringLiteral("windowsize"), game->id, QStringLiteral("650"), QStringLiteral("470")});
    const QRect moved = ReadWindow(game->id).Frame();
    ASSERT_NE(moved, kFirstStartFrame);
    ASSERT_TRUE(StopGameWithSigterm());
    const QByteArray first = ReadGameFile("prefs.sav");
    EXPECT_EQ(StoredPlacement(first), (CStoredPlacement{kShowNormal, moved}));

    ExpectSameBytesOverCycles(first,
                              [&moved](const CXWindow& started) { EXPECT_EQ(started.Frame(), moved); });
}

TEST_F(WindowManagerTest, AWindowMaximisedByThePlayerKeepsItsNormalFrame)
{
    WritePrefFlags(31);
    const QRect stored(300, 200, 602, 425);
    StoreFrame(stored);
    QByteArray first;
    for (int cycle = 0; cycle < 3; ++cycle) {
        std::optional<CXWindow> game = StartGame();
        ASSERT_TRUE(game) << "the game window did not appear";
        EXPECT_FALSE(IsMaximised(*game)) << "Start Maximised is off";
        EXPECT_EQ(game->Frame(), stored) << "cycle " << cycle;
        EXPECT_TRUE(IsMaximised(ToggleMaximised(*game)));
        ASSERT_TRUE(StopGameWithSigterm());
        const QByteArray prefs = ReadGameFile("prefs.sav");
        EXPECT_EQ(StoredPlacement(prefs), (CStoredPlacement{kShowMaximised, stored})) << "cycle " << cycle;
        if (cycle == 0)
            first = prefs;
        EXPECT_EQ(prefs, first) << "cycle " << cycle;
    }
}

TEST_F(WindowManagerTest, TheHighScoreDialogDrawsItsFrameHasATitleAndSitsInTheMiddle)
{
    WritePrefFlags(31);
    StartAndEndAGame(500);
    const std::optional<CXWindow> dialog = WaitForWindow(QStringLiteral("^Zantrel - High Score Table$"));
    ASSERT_TRUE(dialog) << "no window named after the high-score table";
    QThread::msleep(800);
    const CXWindow shown = ReadWindow(dialog->id);
    EXPECT_EQ(shown.extents, QMargins()) << "no caption bar and no decoration of the window manager";
    ExpectCentredOnTheMainWindow(shown);

    // The raised double frame of its own, then the cyan plate.
    const QImage screen = Screenshot();
    const QRect r = shown.client;
    const int middleY = r.top() + r.height() / 2;
    EXPECT_EQ(screen.pixel(r.left(), middleY), qRgb(192, 192, 192));
    EXPECT_EQ(screen.pixel(r.left() + 1, middleY), qRgb(255, 255, 255));
    EXPECT_EQ(screen.pixel(r.right(), middleY), qRgb(0, 0, 0));
    EXPECT_EQ(screen.pixel(r.right() - 1, middleY), qRgb(128, 128, 128));
    EXPECT_EQ(screen.pixel(r.left() + 3, middleY), qRgb(224, 255, 255));

    // Enter ends the typing of the name, the next one closes the table.
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    QThread::msleep(300);
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    EXPECT_TRUE(WaitUntil([&] { return !FindWindow(QStringLiteral("^Zantrel - High Score Table$")); }));
}

TEST_F(WindowManagerTest, TheGameOverAndAboutBoxesHaveNoMinimiseOrMaximiseAndSitInTheMiddle)
{
    WritePrefFlags(31);
    StartAndEndAGame(0); // no place in the table: the game-over box
    const std::optional<CXWindow> gameOver = WaitForWindow(QStringLiteral("^Zantrel!$"));
    ASSERT_TRUE(gameOver) << "no game-over box";
    QThread::msleep(800);
    ExpectCaptionSystemMenuAndCloseBoxOnly(ReadWindow(gameOver->id));
    ExpectCentredOnTheMainWindow(ReadWindow(gameOver->id));
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(WaitUntil([&] { return !FindWindow(QStringLiteral("^Zantrel!$")); }));

    // The About box comes with a right click on the menu bar, normal and maximised.
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "normal");
        if (maximised)
            m_main = ToggleMaximised(ReadWindow(m_main.id));
        const CXWindow main = ReadWindow(m_main.id);
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(main.client.right() - 10),
                 QString::number(main.client.top() + 6), QStringLiteral("click"), QStringLiteral("3")});
        const std::optional<CXWindow> about = WaitForWindow(QStringLiteral("^About Zantrel!$"));
        ASSERT_TRUE(about) << "no About box";
        QThread::msleep(800);
        ExpectCaptionSystemMenuAndCloseBoxOnly(ReadWindow(about->id));
        ExpectCentredOnTheMainWindow(ReadWindow(about->id));
        // Openbox minimises the game with its modal box; the box comes straight back.
        Xdotool({QStringLiteral("windowminimize"), about->id});
        QThread::msleep(500);
        EXPECT_TRUE(IsViewable(about->id)) << "the About box came back";
        EXPECT_TRUE(IsViewable(m_main.id)) << "the game came back with it";
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        ASSERT_TRUE(WaitUntil([&] { return !FindWindow(QStringLiteral("^About Zantrel!$")); }));
    }
}

TEST_F(WindowManagerTest, TheDesignAndColoursDialogsHaveATitleAndACloseBoxOnlyAndComeBackWhenMinimised)
{
    WritePrefFlags(31);
    const std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    m_main = *game;
    const struct {
        QStringList keys; // from the menu bar to the item
        const char* title;
    } dialogs[] = {
        {{QStringLiteral("alt+l"), QStringLiteral("Down"), QStringLiteral("Return")},
         "^Rules of current level"},
        {{QStringLiteral("alt+p"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
          QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"), QStringLiteral("Down"),
          QStringLiteral("Return")},
         "^Choose colours"},
    };
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        Xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} + d.keys);
        const std::optional<CXWindow> dialog = WaitForWindow(QString::fromLatin1(d.title));
        ASSERT_TRUE(dialog) << "the dialog did not open";
        ExpectCaptionSystemMenuAndCloseBoxOnly(ReadWindow(dialog->id));
        Xdotool({QStringLiteral("windowminimize"), dialog->id});
        QThread::msleep(500);
        EXPECT_TRUE(IsViewable(dialog->id)) << "the dialog came back";
        EXPECT_TRUE(IsViewable(m_main.id)) << "the game came back with it";
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        ASSERT_TRUE(WaitUntil([&] { return !FindWindow(QString::fromLatin1(d.title)); }));
    }
}

} // namespace
} // namespace zantrel::test
