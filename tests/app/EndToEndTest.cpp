// The real game in a real X server: start it, take and drop a piece with
// xdotool, read the screen, close it with SIGTERM, start it again and check
// that the game comes back exactly.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

#include "engine/Level.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kStripHeight = 30;

QString RunTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// Where the game's board view sits on the screen, and its geometry.
struct CScreenLayout {
    QPoint viewOrigin;
    CCellGrid board;
    CCellGrid slot0;
};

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

class EndToEndTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        // Xvfb picks a free display itself and writes its number on standard output.
        m_xvfb.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        ASSERT_TRUE(m_xvfb.waitForStarted(10000)) << "Xvfb did not start";
        QByteArray number;
        for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
            m_xvfb.waitForReadyRead(100);
            number += m_xvfb.readAllStandardOutput();
        }
        ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display number";
        m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

        const QString home = m_folder.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/.config/Corvana Zantrel"));
        QFile conf(home + QStringLiteral("/.config/Corvana Zantrel/zantrel.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        // Every option but Start Maximised: a window manager would be needed for that.
        conf.write("[Config]\nPrefFlags=31\n");
        conf.close();

        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert(QStringLiteral("DISPLAY"), m_display);
        m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_environment.insert(QStringLiteral("HOME"), home);
        m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        m_environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
        // A sanitizer build of the game must not fail on what system libraries keep until exit.
        QFile suppressions(m_folder.filePath(QStringLiteral("lsan.supp")));
        ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly));
        suppressions.write("leak:libdbus-1.so\nleak:libfontconfig.so\n");
        suppressions.close();
        m_environment.insert(QStringLiteral("LSAN_OPTIONS"),
                             QStringLiteral("suppressions=") + suppressions.fileName());
    }

    void TearDown() override
    {
        if (m_game.state() != QProcess::NotRunning) {
            m_game.kill();
            m_game.waitForFinished(5000);
        }
        m_xvfb.terminate();
        m_xvfb.waitForFinished(5000);
    }

    // Starts the game and waits for its window; returns the window's geometry.
    std::optional<QRect> StartGame()
    {
        m_game.setProcessEnvironment(m_environment);
        m_game.setWorkingDirectory(m_folder.path());
        m_game.setProcessChannelMode(QProcess::ForwardedChannels);
        m_game.start(QStringLiteral(ZANTREL_GAME_PATH), {});
        if (!m_game.waitForStarted(10000))
            return std::nullopt;
        for (int i = 0; i < 150; ++i) {
            const QString window =
                RunTool(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--name"), QStringLiteral("^Zantrel!")},
                        m_environment)
                    .section(QLatin1Char('\n'), 0, 0)
                    .trimmed();
            if (!window.isEmpty()) {
                QThread::msleep(1500); // let it paint
                const QString shell = RunTool(
                    QStringLiteral("xdotool"),
                    {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, m_environment);
                QRect geometry;
                for (const QString& line : shell.split(QLatin1Char('\n'))) {
                    const int value = line.section(QLatin1Char('='), 1).toInt();
                    if (line.startsWith(QStringLiteral("X=")))
                        geometry.moveLeft(value);
                    else if (line.startsWith(QStringLiteral("Y=")))
                        geometry.moveTop(value);
                    else if (line.startsWith(QStringLiteral("WIDTH=")))
                        geometry.setWidth(value);
                    else if (line.startsWith(QStringLiteral("HEIGHT=")))
                        geometry.setHeight(value);
                }
                return geometry;
            }
            QThread::msleep(100);
        }
        return std::nullopt;
    }

    bool StopGameWithSigterm()
    {
        m_game.terminate(); // SIGTERM
        return m_game.waitForFinished(15000) && m_game.exitStatus() == QProcess::NormalExit &&
               m_game.exitCode() == 0;
    }

    QImage Screenshot()
    {
        QProcess import;
        import.setProcessEnvironment(m_environment);
        import.start(QStringLiteral("import"),
                     {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
        import.waitForFinished(20000);
        return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
    }

    void Click(QPoint screenPoint)
    {
        RunTool(QStringLiteral("xdotool"),
                {QStringLiteral("mousemove"), QString::number(screenPoint.x()),
                 QString::number(screenPoint.y()), QStringLiteral("click"), QStringLiteral("1")},
                m_environment);
        QThread::msleep(400);
    }

    // The board view lies below the menu bar and the strip; the menu bar's
    // height comes from the toolkit, so find it by matching the board frame
    // that the layout predicts for each candidate height.
    std::optional<CScreenLayout> FindLayout(const QImage& screen, QRect window, int boardSize)
    {
        for (int menuBar = 0; menuBar < 80; ++menuBar) {
            const QSize viewSize(window.width(), window.height() - menuBar - kStripHeight);
            CBoardView reference;
            reference.resize(viewSize);
            reference.show(); // off screen: delivers the resize that makes its images
            reference.SetBoardSize(boardSize, boardSize, 4);
            const QImage& predicted = reference.BackImage();
            const CCellGrid& board = reference.BoardGrid();
            const QPoint origin(window.left(), window.top() + menuBar + kStripHeight);
            // The board's frame and the pattern just outside it, above and to the left.
            bool matches = !predicted.isNull();
            for (int dy = -14; matches && dy < 0; ++dy) {
                for (int dx = -14; matches && dx < 0; ++dx) {
                    const QPoint p(board.left + dx, board.top + dy);
                    matches = predicted.rect().contains(p) && screen.rect().contains(origin + p) &&
                              (predicted.pixel(p) & 0xFFFFFF) == (screen.pixel(origin + p) & 0xFFFFFF);
                }
            }
            if (matches)
                return CScreenLayout{origin, board, reference.SlotGrids()[0]};
        }
        return std::nullopt;
    }

    QTemporaryDir m_folder;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_game;
    QProcessEnvironment m_environment;
};

QPoint CellCentre(const CCellGrid& grid, int column, int row)
{
    const CRect cell = grid.Cell(column, row);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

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
    std::optional<QRect> window = StartGame();
    ASSERT_TRUE(window) << "the game window did not appear";
    QImage screen = Screenshot();
    ASSERT_FALSE(screen.isNull());
    std::optional<CScreenLayout> layout = FindLayout(screen, *window, boardSize);
    ASSERT_TRUE(layout) << "no board frame where the layout puts it; window at " << window->x() << ", "
                        << window->y() << ", " << window->width() << " x " << window->height();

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
            {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")}, m_environment);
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
    window = StartGame();
    ASSERT_TRUE(window);
    screen = Screenshot();
    layout = FindLayout(screen, *window, boardSize);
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

} // namespace
} // namespace zantrel::test

int main(int argc, char** argv)
{
    // The test itself draws its reference layout off screen; the game gets the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
