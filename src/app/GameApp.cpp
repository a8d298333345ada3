#include "GameApp.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QMessageBox>
#include <QPixmapCache>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <sys/socket.h>
#include <unistd.h>

#include "GameFolderLock.h"
#include "MainWindow.h"
#include "Translations.h"
#include "engine/Random.h"

// The icons are a resource of the app library, and a static library's
// resources register only when asked to; this must stand outside a namespace.
static void RegisterIconResources()
{
    Q_INIT_RESOURCE(icons);
}

namespace zantrel {

namespace {

// Written by the signal handler, read by the event loop.
int g_signalPipe[2] = {-1, -1};

void OnSignal(int)
{
    const char mark = 1;
    [[maybe_unused]] ssize_t written = ::write(g_signalPipe[0], &mark, 1);
}

constexpr int kStylePictureCacheKb = 2048;

} // namespace

QIcon GameIcon()
{
    RegisterIconResources();
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1x%1.png").arg(size), QSize(size, size));
    return icon;
}

CGameApp::CGameApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Corvana Zantrel"));
    setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).baseName());
    setApplicationVersion(QStringLiteral(ZANTREL_VERSION));
    // The desktop matches the window to its menu entry and shows our icon for it.
    setDesktopFileName(QStringLiteral("com.corvana.zantrel"));
    setWindowIcon(GameIcon());
    InstallPlayersTranslations(*this);
    // The style keeps a picture of the menu bar and the buttons for every size
    // they are drawn at: room for a few sizes, so that a drag back and forth
    // finds them again, without Qt's ten megabytes of sizes never seen again.
    QPixmapCache::setCacheLimit(kStylePictureCacheKb);
    m_fontReader = std::thread([]() { QFontDatabase::families(); });
}

CGameApp::~CGameApp()
{
    m_fontReader.join();
}

bool CGameApp::InitInstance()
{
    // From here on a termination signal closes the game the orderly way, even
    // while the window is still being built or a start-up message is shown.
    WatchTerminationSignals();
    ProgramRandom().Seed(static_cast<std::uint32_t>(std::time(nullptr)));
    m_folderLock = std::make_unique<CGameFolderLock>(QDir::currentPath());
    const CGameFolderLock::EOpening opening = m_folderLock->Open();
    if (const QString refusal = m_folderLock->RefusalText(opening); !refusal.isEmpty()) {
        // Two games on one folder would overwrite each other's files: this one reads and writes nothing.
        TellPlayer(refusal);
        m_startExitCode = 1;
        return false;
    }
    m_mainWindow = std::make_unique<CMainWindow>();
    // Maximised straight away, so that the window manager keeps the normal
    // frame it was created with for the player's un-maximise.
    if (m_mainWindow->Game().m_startMaximised)
        m_mainWindow->showMaximized();
    else
        m_mainWindow->show();
    // The keyboard reaches the game at once, shortcuts and menus included, even
    // where no window manager hands new windows the focus.
    m_mainWindow->activateWindow();
    // The end of the desktop session closes the game like the close box.
    connect(this, &QGuiApplication::commitDataRequest, this, [this] {
        if (m_mainWindow)
            m_mainWindow->close();
    });
    connect(this, &QCoreApplication::aboutToQuit, this, [this] {
        if (m_mainWindow)
            m_mainWindow->OnDestroy();
    });
    if (const QString notice = m_mainWindow->StartupNotice(); !notice.isEmpty() && !m_terminating)
        TellPlayer(notice);
    if (opening == CGameFolderLock::EOpening::NotWritable && !m_terminating)
        TellPlayer(
            tr("The game folder %1 cannot be written (%2). You can play, but nothing will be saved when "
               "the game ends.")
                .arg(QDir::toNativeSeparators(m_folderLock->Path()), m_folderLock->NotWritableReason()));
    return !m_terminating;
}

void CGameApp::TellPlayer(const QString& text)
{
    std::fprintf(stderr, "zantrel: %s\n", text.toLocal8Bit().constData());
    QMessageBox::warning(m_mainWindow.get(), tr("Zantrel!"), text);
}

void CGameApp::WatchTerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) != 0)
        return;
    m_signalNotifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
    connect(m_signalNotifier, &QSocketNotifier::activated, this, &CGameApp::OnTerminationSignal);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

void CGameApp::OnTerminationSignal()
{
    char mark = 0;
    [[maybe_unused]] ssize_t got = ::read(g_signalPipe[1], &mark, 1);
    m_terminating = true;
    // A start-up message runs before the event loop does, so quit() would not
    // reach it: it is closed, and InitInstance then stops the start.
    if (QWidget* message = activeModalWidget())
        message->close();
    if (m_mainWindow)
        m_mainWindow->close();
    quit();
}

} // namespace zantrel
