#pragma once

#include <QApplication>
#include <memory>
#include <thread>

class QIcon;
class QSocketNotifier;

namespace zantrel {

class CGameFolderLock;
class CMainWindow;

// The game's icon at every size it ships in, for its windows.
QIcon GameIcon();

// The application: prepares Qt and the random generator, holds the game
// folder, builds the main window and turns the termination signals into an
// orderly close.
class CGameApp : public QApplication {
    Q_OBJECT

  public:
    CGameApp(int& argc, char** argv);
    ~CGameApp() override;

    // Builds and shows the main window; the event loop runs after it. False
    // when the game is not to run: its folder is in use by another game, or a
    // termination signal came while the start-up messages were shown.
    bool InitInstance();
    // What the process returns when InitInstance gave false.
    int StartExitCode() const { return m_startExitCode; }
    CMainWindow* MainWindow() const { return m_mainWindow.get(); }

  private:
    void WatchTerminationSignals();
    void OnTerminationSignal();
    // A message box, and the same line on stderr for a game started from a terminal.
    void TellPlayer(const QString& text);

    // Reads the system's fonts into Qt's font database while the main window is
    // built: the menu bar's first measure would otherwise wait for it.
    std::thread m_fontReader;
    std::unique_ptr<CGameFolderLock> m_folderLock;
    std::unique_ptr<CMainWindow> m_mainWindow;
    QSocketNotifier* m_signalNotifier = nullptr;
    bool m_terminating = false;
    int m_startExitCode = 0;
};

} // namespace zantrel
