#include "CommandLine.h"
#include "GameApp.h"
#include "StartProblem.h"

int main(int argc, char** argv)
{
    QString problem;
    if (const int exitCode = zantrel::PrepareStart(argc, argv, problem); exitCode >= 0) {
        if (!problem.isEmpty())
            zantrel::ShowStartProblem(argc, argv, problem);
        return exitCode;
    }
    zantrel::CGameApp app(argc, argv);
    if (!app.InitInstance())
        return app.StartExitCode();
    return app.exec();
}
