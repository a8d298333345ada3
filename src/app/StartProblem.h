#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zantrel {

// The window systems to try for a message shown before the game's window
// exists: those the command line or the environment name, else those whose
// display the environment names, always ending in "offscreen", so that a
// display that cannot be reached gives no box rather than an abort. Empty
// when nothing names a display: the message then goes to standard error only.
// The command line's own -platform is Qt's to read and is left alone (a null
// result).
struct CStartMessagePlatforms {
    bool fromCommandLine = false;
    QByteArray platforms; // for QT_QPA_PLATFORM; empty: no display
};
CStartMessagePlatforms StartMessagePlatforms(const QStringList& arguments, const QByteArray& qpaPlatform,
                                             const QByteArray& display, const QByteArray& waylandDisplay);

// A start that fails before the main window exists (a game folder that cannot
// be made or entered) shows its message, already written to standard error,
// in a message box as well when a display is there.
void ShowStartProblem(int& argc, char** argv, const QString& text);

} // namespace zantrel
