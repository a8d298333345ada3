#pragma once

#include <QString>
#include <QStringList>

namespace zantrel {

// What the command line asks for. Without an option the game plays in the
// working directory, exactly as when it is started plainly in a folder.
struct CCommandLine {
    // Set when the program is to end at once with this code: after --help or
    // --version (0), or for an option it does not know (2).
    int exitCode = -1;
    QString gameFolder; // --folder DIR or --user-folder; empty for none
    QString replayFile; // --replay FILE, made absolute; empty for none
    QString output;     // what to print on standard output
    QString errors;     // what to print on standard error
};

inline constexpr int kExitFolderUnusable = 1;
inline constexpr int kExitBadOption = 2;

// Reads the arguments (the program's name first). Needs the application
// object for the program's name and version.
CCommandLine ParseCommandLine(const QStringList& arguments);

// Everything that happens before the window system is touched: reading the
// options and entering the game folder. Returns the exit code when the
// program is to end here, or -1 to go on and start the game; replayFile then
// takes the recording to play once the window is up (--replay), if any. A game
// folder that cannot be used also leaves its message, as written to standard
// error, in `problem`, for a message box.
int PrepareStart(int argc, char** argv, QString* replayFile = nullptr, QString* problem = nullptr);

} // namespace zantrel
