/*
 * Turns the program's arguments into a CCommandLine record, then acts on it before the game's
 * window exists. ParseCommandLine only fills the record: texts to print, an exit code, the game
 * folder and the recording. PrepareStart prints the texts and, if the exit code is still -1, hands
 * over the recording and enters the folder. That order matters, because a relative recording name
 * must be made absolute while the working directory is still the one the game was started from.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>

#include "GameFolder.h"

namespace zantrel {

namespace {

// Options of Qt's own that the application object takes off the command line
// later; they pass through here unseen.
struct CQtOption {
    const char* name;
    bool takesValue;
};
// The parser rejects options it was not given, so a Qt option missing here ends the start with
// kExitBadOption. takesValue must match Qt's own reading: were it false for "platform", the "xcb"
// of "-platform xcb" would be refused as an unexpected argument.
constexpr CQtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"style", true},           {"stylesheet", true},         {"session", true},       {"display", true},
    {"qwindowgeometry", true}, {"qwindowtitle", true},       {"qwindowicon", true},   {"reverse", false},
};

void Print(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty()) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
}

} // namespace

// The first check that applies decides: parse error, help, version, stray argument, conflicting
// folders, then the values. So --help beside a stray word still prints the help with code 0, but
// beside an unknown option it fails with code 2.
CCommandLine ParseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform xcb" is one option, as Qt writes its own.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "Zantrel, a puzzle of coloured pieces and solid rectangles.\n"
                       "Without an option it plays in the working directory."));
    // Help and version are ordinary options here, because parse() only records what it finds: it
    // prints nothing and does not end the process. Both are answered further down through the
    // returned record.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Prints this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Prints the version and ends."));
    const QCommandLineOption folder(
        QStringLiteral("folder"),
        QCoreApplication::translate(
            "CommandLine", "Plays in the game folder <dir>: makes it if needed and copies into it the "
                           "levels, manual and songs that come with the game, never replacing a file "
                           "that is there."),
        QStringLiteral("dir"));
    const QCommandLineOption userFolder(
        QStringLiteral("user-folder"),
        QCoreApplication::translate("CommandLine",
                                    "Plays in the player's own game folder, %1, in the same way.")
            .arg(UserGameFolder()));
    const QCommandLineOption replay(
        QStringLiteral("replay"),
        QCoreApplication::translate("CommandLine", "Opens the game and plays the recording <file>."),
        QStringLiteral("file"));
    parser.addOptions({help, version, folder, userFolder, replay});
    for (const CQtOption& qtOption : kQtOptions) {
        QCommandLineOption passThrough(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            passThrough.setValueName(QStringLiteral("value"));
        passThrough.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(passThrough);
    }

    CCommandLine result;
    const QString program = QFileInfo(arguments.value(0)).fileName();
    // Fields filled before the failure stay in the returned copy. That does no harm, as
    // PrepareStart returns on the exit code before it looks at the folder or the recording.
    auto fail = [&](const QString& message) {
        result.exitCode = kExitBadOption;
        result.errors = QStringLiteral("%1: %2\n").arg(program, message) +
                        QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.\n")
                            .arg(program);
        return result;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        result.exitCode = 0;
        result.output = parser.helpText();
        return result;
    }
    if (parser.isSet(version)) {
        result.exitCode = 0;
        result.output = QStringLiteral("%1 %2\n").arg(program, QCoreApplication::applicationVersion());
        return result;
    }
    if (!parser.positionalArguments().isEmpty())
        return fail(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                        .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(folder) && parser.isSet(userFolder))
        return fail(
            QCoreApplication::translate("CommandLine", "--folder and --user-folder exclude each other."));
    if (parser.isSet(folder)) {
        result.gameFolder = parser.value(folder);
        // An option without its value already fails in parse(), but "--folder=" arrives here with
        // an empty one. Let through, it would look to PrepareStart like no folder at all, and the
        // game would play in the working directory.
        if (result.gameFolder.isEmpty())
            return fail(QCoreApplication::translate("CommandLine", "--folder needs a folder's name."));
    } else if (parser.isSet(userFolder)) {
        result.gameFolder = UserGameFolder();
    }
    if (parser.isSet(replay)) {
        // Named from where the game was started, before it enters its folder.
        if (parser.value(replay).isEmpty())
            return fail(
                QCoreApplication::translate("CommandLine", "--replay needs a recording's file name."));
        // Started in /tmp, "a.rec" becomes "/tmp/a.rec". Whether the file exists is not checked
        // here.
        result.replayFile = QFileInfo(parser.value(replay)).absoluteFilePath();
    }
    return result;
}

// The core object lives only for this call, since Qt allows one application object at a time and
// the game makes its own afterwards.
int PrepareStart(int argc, char** argv, QString* replayFile, QString* problem)
{
    // A plain core application: --help and --version work without a display.
    QCoreApplication core(argc, argv);
    // Must come before parsing, which builds the --version text from it.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZANTREL_VERSION));
    const CCommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    Print(stdout, commandLine.output);
    Print(stderr, commandLine.errors);
    if (commandLine.exitCode >= 0)
        return commandLine.exitCode;
    // Written without --replay too, so the caller's string is then emptied.
    if (replayFile)
        *replayFile = commandLine.replayFile;
    if (!commandLine.gameFolder.isEmpty()) {
        const QString unusable = EnterGameFolder(commandLine.gameFolder, ShippedDataFolder());
        if (!unusable.isEmpty()) {
            if (problem)
                *problem = unusable;
            Print(stderr, QStringLiteral("%1: %2\n")
                              .arg(QFileInfo(QCoreApplication::arguments().value(0)).fileName(), unusable));
            return kExitFolderUnusable;
        }
    }
    return -1;
}

} // namespace zantrel
