/*
 * Runs the real game in a private X server and drives it from outside, as a player at the screen
 * would. SetUp starts the server and builds the environment that the game, the window manager and
 * the command-line tools share, so it has to come before everything else. Windows are found and
 * measured by parsing what those tools print, and the screen is read back as a picture. To find
 * the board in that picture, the test draws the same view off screen in its own process and
 * compares pixels.
 */
#include "GameInXServer.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include "support/NoSessionBus.h"
#include "view/BoardView.h"
#include "view/BoardViewInternals.h"

namespace zantrel::test {

namespace {

// Pixels between the menu bar and the board view. FindBoardLayout takes it off the height and adds
// it to the origin, so it has to match the game's window.
constexpr int kStripHeight = 30;

} // namespace

// The client rectangle must be in the picture's coordinates, as ReadWindow and Screenshot give
// them. For a client of 600 x 500 at (100, 50) and a menu bar of 22, the view is 600 x 448 and
// starts at (100, 102). No match for heights 0 to 79 gives nullopt.
std::optional<CScreenLayout> FindBoardLayout(const QImage& screen, QRect client, int boardSize)
{
    for (int menuBar = 0; menuBar < 80; ++menuBar) {
        // The height left for the view changes with each candidate, and the reference is laid out
        // anew for it; one picture moved up or down would not do.
        const QSize viewSize(client.width(), client.height() - menuBar - kStripHeight);
        CBoardView reference;
        reference.resize(viewSize);
        reference.show(); // off screen: delivers the resize that makes its images
        reference.SetBoardSize(boardSize, boardSize, 4);
        const QImage& predicted = Internals(reference).BackImage();
        const CCellGrid& board = Internals(reference).BoardGrid();
        const QPoint origin(client.left(), client.top() + menuBar + kStripHeight);
        // The board's frame and the pattern just outside it, above and to the left.
        bool matches = !predicted.isNull();
        // Compares the 14 x 14 pixels diagonally outside the board's top left corner, and stops at
        // the first that differs.
        for (int dy = -14; matches && dy < 0; ++dy) {
            for (int dx = -14; matches && dx < 0; ++dx) {
                const QPoint p(board.left + dx, board.top + dy);
                // Both bounds are checked before the pixels are read. The mask drops alpha, which
                // says nothing about the colour seen on the screen.
                matches = predicted.rect().contains(p) && screen.rect().contains(origin + p) &&
                          (predicted.pixel(p) & 0xFFFFFF) == (screen.pixel(origin + p) & 0xFFFFFF);
            }
        }
        if (matches)
            return CScreenLayout{origin, board, Internals(reference).SlotGrids()[0]};
    }
    return std::nullopt;
}

QPoint CellCentre(const CCellGrid& grid, int column, int row)
{
    const CRect cell = grid.Cell(column, row);
    return {(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
}

QPoint CXWindow::FrameCentre() const
{
    const QRect frame = Frame();
    // Half the width is added to the left edge because QRect's right and bottom lie one pixel
    // inside the true edge: left 100 and width 600 give 400.
    return {frame.left() + frame.width() / 2, frame.top() + frame.height() / 2};
}

void GameInXServerTest::SetUp()
{
    ASSERT_TRUE(m_folder.isValid());
    // Xvfb picks a free display itself and writes its number on standard output.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight),
                  QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    ASSERT_TRUE(m_xvfb.waitForStarted(10000)) << "Xvfb did not start";
    QByteArray number;
    // The number may arrive in pieces, so output is gathered until the newline, for about ten
    // seconds at most. Then "99\n" becomes the display ":99".
    for (int i = 0; i < 100 && !number.contains('\n'); ++i) {
        m_xvfb.waitForReadyRead(100);
        number += m_xvfb.readAllStandardOutput();
    }
    ASSERT_TRUE(number.contains('\n')) << "Xvfb gave no display number";
    m_display = QStringLiteral(":") + QString::fromLatin1(number.trimmed());

    const QString home = m_folder.filePath(QStringLiteral("home"));
    // WritePrefFlags opens a file in this folder and does not make the folder itself.
    QDir().mkpath(home + QStringLiteral("/.config/Corvana Zantrel"));
    m_environment = QProcessEnvironment::systemEnvironment();
    m_environment.insert(QStringLiteral("DISPLAY"), m_display);
    // main() sets this variable to "offscreen" for the test process and the copy above inherits
    // it; without the override the game would never show a window on the server.
    m_environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_environment.insert(QStringLiteral("HOME"), home);
    m_environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    m_environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    m_environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromLatin1(kNoSessionBus));
    // A sanitizer build of the game must not fail on what system libraries keep until exit.
    QFile suppressions(m_folder.filePath(QStringLiteral("lsan.supp")));
    ASSERT_TRUE(suppressions.open(QIODevice::WriteOnly));
    suppressions.write("leak:libdbus-1.so\nleak:libfontconfig.so\n");
    suppressions.close();
    m_environment.insert(QStringLiteral("LSAN_OPTIONS"),
                         QStringLiteral("suppressions=") + suppressions.fileName());
}

void GameInXServerTest::TearDown()
{
    // A test may have started neither the game nor the window manager, hence the checks. The
    // server goes last, so that its clients do not lose their display first.
    if (m_game.state() != QProcess::NotRunning) {
        m_game.kill();
        m_game.waitForFinished(5000);
    }
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        m_windowManager.waitForFinished(5000);
    }
    m_xvfb.terminate();
    m_xvfb.waitForFinished(5000);
}

void GameInXServerTest::WritePrefFlags(int flags)
{
    // Opening for writing empties the file, so the flags become its only setting.
    QFile conf(m_folder.filePath(QStringLiteral("home/.config/Corvana Zantrel/zantrel.conf")));
    ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("[Config]\nPrefFlags=%1\n").arg(flags).toLatin1());
}

QString GameInXServerTest::RunTool(const QString& program, const QStringList& arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start(program, arguments);
    // The exit code is not looked at: a tool that is missing or fails gives whatever it printed,
    // mostly nothing, and the callers take empty text as "not found". One still running after 20
    // seconds is killed when the QProcess is destroyed.
    process.waitForFinished(20000);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// An empty result means success here, the opposite of StartGame, where it means failure.
std::optional<QString> GameInXServerTest::StartOpenbox()
{
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (openbox.isEmpty())
        return QStringLiteral("openbox is not installed (scripts/install-deps.sh brings it)");
    // The private XDG_CONFIG_HOME leaves Openbox with the configuration it ships.
    m_windowManager.setProcessEnvironment(m_environment);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedChannels);
    m_windowManager.start(openbox, {});
    if (!m_windowManager.waitForStarted(10000))
        return QStringLiteral("openbox did not start");
    // A window manager sets this property on the root window once it is in charge. Only then does
    // xprop print a window id, so a started process alone is not enough.
    auto runs = [this] {
        return RunTool(QStringLiteral("xprop"),
                       {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QStringLiteral("window id"));
    };
    for (int i = 0; i < 100 && !runs(); ++i)
        QThread::msleep(100);
    // Asked once more, because the loop ends the same way whether the window manager answered or
    // the tries ran out.
    if (!runs())
        return QStringLiteral("openbox started but never took over the screen");
    return std::nullopt;
}

std::optional<CXWindow> GameInXServerTest::StartGame()
{
    // A copy, so that a changed PATH reaches the game alone and the tools are still found through
    // m_environment.
    QProcessEnvironment environment = m_environment;
    if (m_gameSearchPath)
        environment.insert(QStringLiteral("PATH"), *m_gameSearchPath);
    m_game.setProcessEnvironment(environment);
    m_game.setWorkingDirectory(m_folder.path());
    m_game.setProcessChannelMode(QProcess::ForwardedChannels);
    m_game.start(QStringLiteral(ZANTREL_GAME_PATH), {});
    if (!m_game.waitForStarted(10000))
        return std::nullopt;
    std::optional<CXWindow> window = WaitForWindow(QStringLiteral("^Zantrel!"));
    if (window) {
        QThread::msleep(1500); // let it paint and settle in its frame
        // Read again after the pause, because the window manager may have moved the window or
        // announced its frame since it was first found.
        window = ReadWindow(window->id);
    }
    return window;
}

bool GameInXServerTest::StopGameWithSigterm()
{
    m_game.terminate(); // SIGTERM
    // The game has to handle the signal and leave by itself with code 0; a process ended by the
    // signal counts as a crash exit.
    return m_game.waitForFinished(15000) && m_game.exitStatus() == QProcess::NormalExit &&
           m_game.exitCode() == 0;
}

std::optional<CXWindow> GameInXServerTest::FindWindow(const QString& namePattern) const
{
    // The search prints one id per line and only the first is kept.
    const QString id =
        RunTool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                            QStringLiteral("--name"), namePattern})
            .section(QLatin1Char('\n'), 0, 0)
            .trimmed();
    if (id.isEmpty())
        return std::nullopt;
    return ReadWindow(id);
}

std::optional<CXWindow> GameInXServerTest::WaitForWindow(const QString& namePattern) const
{
    // 150 tries with pauses of 100 ms make at least 15 seconds; the time each search takes comes
    // on top.
    for (int i = 0; i < 150; ++i) {
        if (std::optional<CXWindow> window = FindWindow(namePattern))
            return window;
        QThread::msleep(100);
    }
    return std::nullopt;
}

CXWindow GameInXServerTest::ReadWindow(const QString& id) const
{
    CXWindow window{id, {}, {}};
    const QString info = RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    // Takes the number after a label, which may be negative for a window partly off the screen. A
    // label that is not found gives 0, so a window that has vanished comes back as an empty
    // rectangle.
    auto field = [&info](const char* label) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(QLatin1String(label)));
        return line.match(info).captured(1).toInt();
    };
    window.client = QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
                          field("Height"));
    const QStringList extents =
        Property(id, "_NET_FRAME_EXTENTS").section(QLatin1Char('='), 1).split(QLatin1Char(','));
    // The property lists left, right, top, bottom, while QMargins takes left, top, right, bottom:
    // "1, 2, 20, 5" becomes QMargins(1, 20, 2, 5). When it is not set there is no "=", the list
    // has one part and the margins stay zero.
    if (extents.size() == 4)
        window.extents =
            QMargins(extents[0].toInt(), extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
    return window;
}

QString GameInXServerTest::Property(const QString& id, const char* name) const
{
    return RunTool(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QLatin1String(name)}).trimmed();
}

QImage GameInXServerTest::Screenshot() const
{
    QProcess import;
    import.setProcessEnvironment(m_environment);
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    import.waitForFinished(20000);
    // If the tool fails there is no data and the result is a null image, which callers can test
    // for.
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

void GameInXServerTest::Click(QPoint screenPoint) const
{
    RunTool(QStringLiteral("xdotool"),
            {QStringLiteral("mousemove"), QString::number(screenPoint.x()), QString::number(screenPoint.y()),
             QStringLiteral("click"), QStringLiteral("1")});
    // Gives the game time to handle the click and repaint before the next look at the screen.
    QThread::msleep(400);
}

QByteArray GameInXServerTest::ReadGameFile(const char* name) const
{
    QFile file(m_folder.filePath(QLatin1String(name)));
    // A missing file and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace zantrel::test

int main(int argc, char** argv)
{
    // The tests themselves draw reference pictures off screen; the game gets the X server.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen when the application object is made, so the variable has to be set
    // before it. The object must outlive the tests, since the reference views are widgets.
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
