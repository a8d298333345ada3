// The window benchmarks run headless (Qt's offscreen platform, set up before
// main together with a private HOME) in a game folder of their own.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>

#include "RunBenchmarks.h"
#include "WindowRegistration.h"

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform says for every window that it cannot pass size hints on.
void DropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QStringLiteral("propagateSizeHints")))
        return;
    g_defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    g_defaultHandler = qInstallMessageHandler(DropPlatformChatter);
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Corvana Zantrel"));
    QApplication::setApplicationName(QStringLiteral("zantrel"));
    // The main window reads and writes its files in the working folder.
    if (!QDir::setCurrent(QDir::homePath()))
        return 1;
    zantrel::bench::RegisterWindowBenchmarks();
    return zantrel::bench::RunRegisteredBenchmarks(argc, argv);
}
