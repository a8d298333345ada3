#include "CommandLine.h"
#include "GameApp.h"

int main(int argc, char** argv)
{
    if (const int exitCode = zantrel::PrepareStart(argc, argv); exitCode >= 0)
        return exitCode;
    zantrel::CGameApp app(argc, argv);
    if (!app.InitInstance())
        return app.StartExitCode();
    return app.exec();
}
