#include <QTimer>

#include "CommandLine.h"
#include "GameApp.h"
#include "MainWindow.h"

int main(int argc, char** argv)
{
    QString replayFile;
    if (const int exitCode = zantrel::PrepareStart(argc, argv, &replayFile); exitCode >= 0)
        return exitCode;
    zantrel::CGameApp app(argc, argv);
    if (!app.InitInstance())
        return app.StartExitCode();
    // The recording plays once the event loop runs, in the window as it stands.
    if (!replayFile.isEmpty())
        QTimer::singleShot(0, &app, [&app, replayFile] {
            if (zantrel::CMainWindow* window = app.MainWindow())
                window->WatchReplayFile(replayFile);
        });
    return app.exec();
}
