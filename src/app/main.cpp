/*
 * Lets PrepareStart settle the start first, which can end the program before the application
 * object exists, then initialises the application, queues a recording if one was named and hands
 * control to the event loop.
 */
#include <QTimer>

#include "CommandLine.h"
#include "GameApp.h"
#include "MainWindow.h"
#include "StartProblem.h"

int main(int argc, char** argv)
{
    QString replayFile;
    QString problem;
    // Zero is an exit code too, so only a negative result means carry on.
    if (const int exitCode = zantrel::PrepareStart(argc, argv, &replayFile, &problem); exitCode >= 0) {
        if (!problem.isEmpty())
            zantrel::ShowStartProblem(argc, argv, problem);
        return exitCode;
    }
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
