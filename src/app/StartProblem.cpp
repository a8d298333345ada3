/*
 * Picks the Qt platforms for a single message box, puts the choice into the environment and builds
 * a short-lived QApplication to show the box. The choosing depends on its arguments alone, while
 * ShowStartProblem reads and changes the process's environment. That change has to come before the
 * QApplication is constructed, because Qt reads the variable then.
 */
#include "StartProblem.h"

#include <QApplication>
#include <QMessageBox>

#include "dialogs/DialogFrame.h"

namespace zantrel {

namespace {

constexpr const char* kNoScreenPlatforms[] = {"offscreen", "minimal"};

} // namespace

CStartMessagePlatforms StartMessagePlatforms(const QStringList& arguments, const QByteArray& qpaPlatform,
                                             const QByteArray& display, const QByteArray& waylandDisplay)
{
    CStartMessagePlatforms result;
    // mid(1) skips the program's own name.
    for (const QString& argument : arguments.mid(1))
        if (argument == QLatin1String("-platform") || argument == QLatin1String("--platform") ||
            argument.startsWith(QLatin1String("-platform=")) ||
            argument.startsWith(QLatin1String("--platform="))) {
            result.fromCommandLine = true;
            return result;
        }
    QByteArray platforms = qpaPlatform;
    if (platforms.isEmpty()) {
        // Qt tries the list in order, so Wayland goes first when both displays are named: the
        // result is then "wayland;xcb;offscreen".
        if (!waylandDisplay.isEmpty())
            platforms += "wayland;";
        if (!display.isEmpty())
            platforms += "xcb;";
        if (platforms.isEmpty())
            return result;
    } else if (!platforms.split(';').contains("offscreen")) {
        // A list without "offscreen" gets it as a last resort: "xcb" becomes "xcb;offscreen".
        platforms += ';';
    } else {
        result.platforms = platforms;
        return result;
    }
    result.platforms = platforms + "offscreen";
    return result;
}

void ShowStartProblem(int& argc, char** argv, const QString& text)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CStartMessagePlatforms chosen = StartMessagePlatforms(
        arguments, qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    if (!chosen.fromCommandLine) {
        if (chosen.platforms.isEmpty())
            return;
        qputenv("QT_QPA_PLATFORM", chosen.platforms);
    }
    // QApplication keeps the reference to argc and may take its own options out of argv, so both
    // must outlive it.
    QApplication application(argc, argv);
    // A box on no screen would wait for ever for a click that never comes.
    for (const char* platform : kNoScreenPlatforms)
        if (QGuiApplication::platformName() == QLatin1String(platform))
            return;
    QMessageBox box(QMessageBox::Warning, QApplication::translate("StartProblem", "Zantrel!"),
                    QApplication::translate("StartProblem", "Zantrel cannot start: %1.").arg(text),
                    QMessageBox::Ok, nullptr, kCaptionSystemMenuAndCloseBox);
    KeepShownWhileOpen(box);
    box.exec();
}

} // namespace zantrel
