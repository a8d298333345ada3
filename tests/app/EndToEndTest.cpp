// The real game in a real X server: start it, take and drop a piece with
// xdotool, read the screen, close it with SIGTERM, start it again and check
// that the game comes back exactly.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

#include <sys/stat.h>

#include "GameInXServer.h"
#include "engine/Level.h"
#include "files/LevelFile.h"
#include "files/LevelList.h"
#include "files/PrefsFile.h"
#include "support/NoSessionBus.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

struct CRgb {
    int r, g, b;
    bool operator==(const CRgb&) const = default;
};

CRgb PixelAt(const QImage& image, QPoint p)
{
    const QRgb rgb = image.pixel(p);
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

std::ostream& operator<<(std::ostream& out, const CRgb& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

class EndToEndTest : public GameInXServerTest {
  protected:
    void SetUp() override
    {
        GameInXServerTest::SetUp();
        // Every option but Start Maximised: no window manager here to maximise.
        WritePrefFlags(31);
    }
};

// The coloured cells of a slot, relative to its middle cell.
std::vector<std::pair<QPoint, CRgb>> PieceInSlot(const QImage& screen, const CScreenLayout& layout)
{
    std::vector<std::pair<QPoint, CRgb>> cells;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const CRgb colour = PixelAt(screen, layout.viewOrigin + CellCentre(layout.slot0, column, row));
            if (!(colour == CRgb{0, 0, 0}))
                cells.push_back({QPoint(column - 2, row - 2), colour});
        }
    }
    return cells;
}

TEST_F(EndToEndTest, PlayCloseWithSigtermAndResume)
{
    const int boardSize = CLevel().m_boardSize;
    std::optional<CXWindow> game = StartGame();
    ASSERT_TRUE(game) << "the game window did not appear";
    QRect window = game->client;
    QImage screen = Screenshot();
    ASSERT_FALSE(screen.isNull());
    std::optional<CScreenLayout> layout = FindBoardLayout(screen, window, boardSize);
    ASSERT_TRUE(layout) << "no board frame where the layout puts it; window at " << window.x() << ", "
                        << window.y() << ", " << window.width() << " x " << window.height();

    // The frame's three rings and slot 0's grey ones.
    const CRect boardArea = layout->board.Area();
    const CRect slotArea = layout->slot0.Area();
    int frameRings = 0;
    for (int d = 1; d < 30; ++d) {
        const QPoint corner(boardArea.left - d, boardArea.top - d);
        if (PixelAt(screen, layout->viewOrigin + corner) == CRgb{128, 64, 0} &&
            PixelAt(screen, layout->viewOrigin + QPoint(boardArea.right - 1 + d, boardArea.bottom - 1 + d)) ==
                CRgb{192, 128, 0})
            ++frameRings;
    }
    EXPECT_EQ(frameRings, 3) << "the board frame has three bevelled rings";
    int slotRings = 0;
    for (int d = 1; d < 15; ++d)
        if (PixelAt(screen, layout->viewOrigin + QPoint(slotArea.left - d, slotArea.top - d)) ==
            CRgb{96, 96, 96})
            ++slotRings;
    EXPECT_EQ(slotRings, 3) << "slot 0 has its own grey frame";

    const std::vector<std::pair<QPoint, CRgb>> first = PieceInSlot(screen, *layout);
    ASSERT_GE(first.size(), 4u) << "slot 0 shows the next piece";

    // Take it and drop it with its centre on the middle of the board.
    const int middle = boardSize / 2;
    Click(layout->viewOrigin + CellCentre(layout->slot0, 2, 2));
    Click(layout->viewOrigin + CellCentre(layout->board, middle, middle));
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
    QThread::msleep(1200); // the queue slides for 0.6 s
    screen = Screenshot();
    int coloured = 0;
    for (int column = 0; column < boardSize; ++column) {
        for (int row = 0; row < boardSize; ++row) {
            const CRgb shown = PixelAt(screen, layout->viewOrigin + CellCentre(layout->board, column, row));
            std::optional<CRgb> expected;
            for (const auto& [offset, colour] : first)
                if (offset == QPoint(column - middle, row - middle))
                    expected = colour;
            EXPECT_EQ(shown, expected.value_or(CRgb{0, 0, 0})) << "board cell " << column << ", " << row;
            coloured += expected ? 1 : 0;
        }
    }
    EXPECT_EQ(coloured, static_cast<int>(first.size()));

    // Hold the next piece, then stop the game as a session end would.
    const std::vector<std::pair<QPoint, CRgb>> held = PieceInSlot(screen, *layout);
    Click(layout->viewOrigin + CellCentre(layout->slot0, 2, 2));
    ASSERT_TRUE(StopGameWithSigterm());
    QFile saved(m_folder.filePath(QStringLiteral("gsd.sav")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray firstSave = saved.readAll();
    saved.close();
    const QByteArray firstPrefs = [&] {
        QFile prefs(m_folder.filePath(QStringLiteral("prefs.sav")));
        return prefs.open(QIODevice::ReadOnly) ? prefs.readAll() : QByteArray();
    }();
    EXPECT_EQ(firstPrefs.size(), 96);

    // The game comes back with the held piece at the head of the queue.
    game = StartGame();
    ASSERT_TRUE(game);
    window = game->client;
    screen = Screenshot();
    layout = FindBoardLayout(screen, window, boardSize);
    ASSERT_TRUE(layout) << "the window came back elsewhere or in another size";
    EXPECT_EQ(PieceInSlot(screen, *layout), held);
    for (const auto& [offset, colour] : first)
        EXPECT_EQ(PixelAt(screen, layout->viewOrigin +
                                      CellCentre(layout->board, middle + offset.x(), middle + offset.y())),
                  colour);
    ASSERT_TRUE(StopGameWithSigterm());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), firstSave) << "the resumed game is saved as it was read";
    QFile prefs(m_folder.filePath(QStringLiteral("prefs.sav")));
    ASSERT_TRUE(prefs.open(QIODevice::ReadOnly));
    EXPECT_EQ(prefs.readAll(), firstPrefs) << "the window came back at its place";
}

TEST_F(EndToEndTest, ASecondGameOnTheSameFolderSaysSoAndWritesNothing)
{
    // A saved game to play on.
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(StopGameWithSigterm());
    const QByteArray saved = ReadGameFile("gsd.sav");
    ASSERT_FALSE(saved.isEmpty());

    ASSERT_TRUE(StartGame());
    const QStringList before = QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QProcess second;
    second.setProcessEnvironment(m_environment);
    second.setWorkingDirectory(m_folder.path());
    second.start(QStringLiteral(ZANTREL_GAME_PATH), {});
    ASSERT_TRUE(second.waitForStarted(10000));
    // The second game shows its message box; the player presses Enter.
    QString box;
    for (int i = 0; i < 150 && box.isEmpty(); ++i) {
        QThread::msleep(100);
        box = RunTool(QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--pid"), QString::number(second.processId()),
                       QStringLiteral("--name"), QStringLiteral("^Zantrel!$")})
                  .section(QLatin1Char('\n'), 0, 0)
                  .trimmed();
    }
    ASSERT_FALSE(box.isEmpty()) << "the second game showed no message";
    QThread::msleep(500);
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), box});
    RunTool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
    ASSERT_TRUE(second.waitForFinished(15000)) << "the second game did not end";
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_TRUE(
        QString::fromLocal8Bit(second.readAllStandardError()).contains(QStringLiteral("already running")));
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
    EXPECT_EQ(ReadGameFile("gsd.sav"), saved);

    // The first game goes on and saves its game as it was read.
    ASSERT_TRUE(StopGameWithSigterm());
    EXPECT_EQ(ReadGameFile("gsd.sav"), saved);
}

TEST_F(EndToEndTest, AGameKilledOutrightLeavesNoLockOrTemporaryFileInTheWay)
{
    ASSERT_TRUE(StartGame());
    const qint64 killed = m_game.processId();
    m_game.kill(); // SIGKILL: the lock file stays
    ASSERT_TRUE(m_game.waitForFinished(10000));
    ASSERT_TRUE(QFile::exists(m_folder.filePath(QStringLiteral("zantrel.lock"))));
    // The X server lets the dead game's window go on its own time.
    for (int i = 0;
         i < 100 && !RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--name"),
                                                         QStringLiteral("^Zantrel!")})
                         .trimmed()
                         .isEmpty();
         ++i)
        QThread::msleep(100);
    const QString leftover = m_folder.filePath(QStringLiteral("gsd.sav.zantrel-tmp-%1-k9Lm2Q").arg(killed));
    {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a save");
    }
    ASSERT_TRUE(StartGame()) << "the stale lock blocked the start";
    EXPECT_FALSE(QFile::exists(leftover));
    ASSERT_TRUE(StopGameWithSigterm());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("zantrel.lock"))));
    EXPECT_FALSE(ReadGameFile("gsd.sav").isEmpty());
}

TEST_F(EndToEndTest, APipeAndAnEndlessDeviceInPlaceOfTheFilesHoldUpNothing)
{
    const QByteArray pipe = QFile::encodeName(m_folder.filePath(QStringLiteral("gsd.sav")));
    ASSERT_EQ(::mkfifo(pipe.constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), m_folder.filePath(QStringLiteral("gsdata.sav"))));
    ASSERT_TRUE(StartGame()) << "the window came up";
    // Nothing the game runs waits for a session bus either.
    QFile environment(QStringLiteral("/proc/%1/environ").arg(m_game.processId()));
    ASSERT_TRUE(environment.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        environment.readAll().split('\0').contains(QByteArray("DBUS_SESSION_BUS_ADDRESS=") + kNoSessionBus));
    ASSERT_TRUE(StopGameWithSigterm());
    EXPECT_FALSE(QFile::exists(m_folder.filePath(QStringLiteral("zantrel.lock"))));
    struct stat info {};
    ASSERT_EQ(::lstat(pipe.constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode)) << "never replaced";
    EXPECT_EQ(QFile::symLinkTarget(m_folder.filePath(QStringLiteral("gsdata.sav"))),
              QStringLiteral("/dev/zero"));
}

// The resident memory of a process, from /proc.
qint64 ResidentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

TEST_F(EndToEndTest, AFlippedBitInTheSavedRectangleGivesTheFirstStartFrame)
{
    ASSERT_TRUE(StartGame());
    ASSERT_TRUE(StopGameWithSigterm());
    CPrefsRecord prefs;
    ASSERT_EQ(LoadPrefsFile(m_folder.path().toStdString(), prefs), EFileCondition::Whole);
    // One bit of the bottom flipped: a window 4 million pixels high once made the
    // game grow to gigabytes and never save again.
    prefs.placement.normalRect = {10, 10, 410, 4194634};
    ASSERT_TRUE(StorePrefsFile(m_folder.path().toStdString(), prefs));

    const std::optional<CXWindow> window = StartGame();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Frame(), QRect(10, 10, 400, 320));
    const qint64 resident = ResidentKilobytes(m_game.processId());
    EXPECT_GT(resident, 0);
    EXPECT_LT(resident, 1024 * 1024) << "kilobytes resident";
    ASSERT_TRUE(StopGameWithSigterm());
    ASSERT_EQ(LoadPrefsFile(m_folder.path().toStdString(), prefs), EFileCondition::Whole);
    EXPECT_EQ(prefs.placement.normalRect, (CPlacementRect{10, 10, 410, 330})) << "the next start is sound";
}

TEST_F(EndToEndTest, ADamagedLevelFileIsNamedAtStartAndKeptEvenWhenTheGameIsEndedThen)
{
    // One level, and a count that promises five.
    CLevelList levels;
    CLevel level;
    level.SetName("Only");
    levels.Append(level);
    ASSERT_TRUE(StoreLevelFile(m_folder.path().toStdString(), levels));
    QByteArray damaged = ReadGameFile("gsdata.sav");
    ASSERT_EQ(damaged.size(), 308);
    damaged[4] = 5;
    {
        QFile file(m_folder.filePath(QStringLiteral("gsdata.sav")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }

    m_game.setProcessEnvironment(m_environment);
    m_game.setWorkingDirectory(m_folder.path());
    m_game.start(QStringLiteral(ZANTREL_GAME_PATH), {});
    ASSERT_TRUE(m_game.waitForStarted(10000));
    // The message box, titled like the game; the main window's caption shows the rules too.
    const std::optional<CXWindow> box = WaitForWindow(QStringLiteral("^Zantrel!$"));
    ASSERT_TRUE(box) << "no message about the damaged file";
    QThread::msleep(800);

    // The desktop ends the game while the message is still up.
    ASSERT_TRUE(StopGameWithSigterm());
    const QString said = QString::fromLocal8Bit(m_game.readAllStandardError());
    EXPECT_TRUE(said.contains(QStringLiteral("\"gsdata.sav\" is damaged"))) << said.toStdString();
    const QStringList copies = QDir(m_folder.path()).entryList({QStringLiteral("gsdata.sav.damaged-*")});
    ASSERT_EQ(copies.size(), 1);
    EXPECT_TRUE(said.contains(copies[0])) << said.toStdString();
    EXPECT_EQ(ReadGameFile(copies[0].toLatin1().constData()), damaged);
    EXPECT_EQ(ReadGameFile("gsdata.sav").size(), 308);
    EXPECT_FALSE(ReadGameFile("gsd.sav").isEmpty()) << "the game was saved";
}

// The window carries our icon for the desktop's task bar and switcher: the
// window system receives it at the small sizes and the large.
TEST_F(EndToEndTest, TheWindowCarriesTheGamesIcon)
{
    const std::optional<CXWindow> window = StartGame();
    ASSERT_TRUE(window);
    const QString icon = Property(window->id, "_NET_WM_ICON");
    for (const char* size : {"Icon (16 x 16)", "Icon (32 x 32)", "Icon (128 x 128)"})
        EXPECT_TRUE(icon.contains(QString::fromLatin1(size)))
            << size << " in " << icon.left(200).toStdString();
    ASSERT_TRUE(StopGameWithSigterm());
}

} // namespace
} // namespace zantrel::test
