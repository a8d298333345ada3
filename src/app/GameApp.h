#pragma once

#include <QApplication>
#include <memory>

class QIcon;
class QSocketNotifier;

namespace zantrel {

class CMainWindow;

// The game's icon at every size it ships in, for its windows.
QIcon GameIcon();

// The application: prepares Qt and the random generator, builds the main
// window and turns the termination signals into an orderly close.
class CGameApp : public QApplication {
    Q_OBJECT

  public:
    CGameApp(int& argc, char** argv);
    ~CGameApp() override;

    // Builds and shows the main window; the event loop runs after it.
    bool InitInstance();
    CMainWindow* MainWindow() const { return m_mainWindow.get(); }

  private:
    void WatchTerminationSignals();
    void OnTerminationSignal();

    std::unique_ptr<CMainWindow> m_mainWindow;
    QSocketNotifier* m_signalNotifier = nullptr;
};

} // namespace zantrel
