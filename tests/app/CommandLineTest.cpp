// The options: what each asks for, what is printed, and the exit codes of the
// cases that end the program at once.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/GameFolder.h"

namespace zantrel::test {
namespace {

// ParseCommandLine gets a whole argument list with the program's path first, so the helper adds
// one and the tests list only the options: Parse({"--help"}) hands on {"/usr/games/zantrel",
// "--help"}. The list is taken by value, so prepend leaves the caller's own list as it was.
CCommandLine Parse(QStringList arguments)
{
    arguments.prepend(QStringLiteral("/usr/games/zantrel"));
    return ParseCommandLine(arguments);
}

struct CEndingCase {
    QStringList arguments;
    int exitCode;
    const char* printed; // expected in the output for 0, in the errors otherwise
};

TEST(CommandLineTest, HelpVersionAndBadOptionsEndAtOnce)
{
    const CEndingCase cases[] = {
        {{QStringLiteral("--help")}, 0, "--user-folder"},
        {{QStringLiteral("-h")}, 0, "--folder <dir>"},
        {{QStringLiteral("--version")}, 0, "zantrel "},
        {{QStringLiteral("--bogus")}, kExitBadOption, "Unknown option 'bogus'"},
        {{QStringLiteral("--folder")}, kExitBadOption, "Missing value after '--folder'"},
        {{
             QStringLiteral("--folder="),
         },
         kExitBadOption,
         "--folder needs a folder's name"},
        {{QStringLiteral("--folder"), QStringLiteral("a"), QStringLiteral("--user-folder")},
         kExitBadOption,
         "exclude each other"},
        {{QStringLiteral("levels.sav")}, kExitBadOption, "Unexpected argument 'levels.sav'"},
    };
    for (const CEndingCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CCommandLine result = Parse(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode);
        // Exit code 0 goes with text in output, any other code in this table with text in errors,
        // so the code decides which of the two is searched.
        const QString& text = c.exitCode == 0 ? result.output : result.errors;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.printed))) << text.toStdString();
        // This holds for "--folder a --user-folder" too: the first option is well formed by
        // itself, yet a refused command line must not hand back the folder "a".
        EXPECT_TRUE(result.gameFolder.isEmpty());
        if (c.exitCode != 0) {
            EXPECT_TRUE(result.output.isEmpty());
            EXPECT_TRUE(result.errors.contains(QStringLiteral("Try 'zantrel --help'")));
        }
    }
}

TEST(CommandLineTest, WithoutOptionsTheGamePlaysInTheWorkingDirectory)
{
    const CCommandLine result = Parse({});
    // The value -1 means that the program does not end here and the game goes on to start; 0 is
    // already taken by a successful end such as --help.
    EXPECT_EQ(result.exitCode, -1);
    EXPECT_TRUE(result.gameFolder.isEmpty());
    EXPECT_TRUE(result.output.isEmpty());
    EXPECT_TRUE(result.errors.isEmpty());
}

TEST(CommandLineTest, TheFolderOptionsNameTheGameFolder)
{
    EXPECT_EQ(Parse({QStringLiteral("--folder"), QStringLiteral("/tmp/my game")}).gameFolder,
              QStringLiteral("/tmp/my game"));
    // A relative folder comes back as it was typed, whereas a relative --replay file comes back as
    // an absolute path.
    EXPECT_EQ(Parse({QStringLiteral("--folder=here")}).gameFolder, QStringLiteral("here"));
    const CCommandLine user = Parse({QStringLiteral("--user-folder")});
    EXPECT_EQ(user.exitCode, -1);
    EXPECT_EQ(user.gameFolder, UserGameFolder());
}

TEST(CommandLineTest, TheReplayOptionNamesItsFileFromWhereTheGameStarted)
{
    const CCommandLine relative = Parse({QStringLiteral("--replay"), QStringLiteral("best.txt")});
    EXPECT_EQ(relative.exitCode, -1);
    // The name is resolved against the working directory while parsing: started in /home/me,
    // "best.txt" becomes /home/me/best.txt. A later change of directory then no longer changes
    // which file is meant.
    EXPECT_EQ(relative.replayFile, QDir::current().absoluteFilePath(QStringLiteral("best.txt")));
    EXPECT_EQ(Parse({QStringLiteral("--replay=/tmp/a b.txt"), QStringLiteral("--folder=here")}).replayFile,
              QStringLiteral("/tmp/a b.txt"));
    EXPECT_TRUE(Parse({}).replayFile.isEmpty());
    const CCommandLine empty = Parse({QStringLiteral("--replay=")});
    EXPECT_EQ(empty.exitCode, kExitBadOption);
    EXPECT_NE(empty.errors.indexOf(QStringLiteral("--replay needs a recording's file name")), -1);
}

TEST(CommandLineTest, QtsOwnOptionsPassThrough)
{
    // Four of these take a value as a separate argument, which must not be refused as "levels.sav"
    // is above; -reverse takes none.
    const QStringList cases[] = {
        {QStringLiteral("-platform"), QStringLiteral("offscreen")},
        {QStringLiteral("-display"), QStringLiteral(":1")},
        {QStringLiteral("-style"), QStringLiteral("fusion")},
        {QStringLiteral("-qwindowgeometry"), QStringLiteral("640x480")},
        {QStringLiteral("-reverse")},
    };
    for (const QStringList& qtOption : cases) {
        SCOPED_TRACE(qtOption.join(QLatin1Char(' ')).toStdString());
        // Putting --user-folder last shows where Qt's option ends. If -reverse were thought to
        // take a value, it would swallow --user-folder and the game folder would stay empty.
        const CCommandLine result = Parse(qtOption + QStringList{QStringLiteral("--user-folder")});
        EXPECT_EQ(result.exitCode, -1) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.isEmpty());
        EXPECT_EQ(result.gameFolder, UserGameFolder());
    }
}

// The real program: after printing, --help and --version end it; the game
// would otherwise start (and, on the offscreen platform, never end).
TEST(CommandLineTest, TheProgramEndsAfterPrintingHelpOrItsVersion)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* option : {"--help", "--version"}) {
        SCOPED_TRACE(option);
        QProcess game;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        game.setProcessEnvironment(environment);
        game.setWorkingDirectory(folder.path());
        game.start(QString::fromUtf8(ZANTREL_GAME_PATH), {QString::fromLatin1(option)});
        ASSERT_TRUE(game.waitForStarted());
        const bool ended = game.waitForFinished(30000);
        // A game that did start is killed and waited for, so that it does not outlive the test.
        // The checks below still run, and the exit status then fails as well.
        if (!ended) {
            game.kill();
            game.waitForFinished();
        }
        EXPECT_TRUE(ended) << "the game started instead of ending";
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(game.exitCode(), 0);
        EXPECT_FALSE(game.readAllStandardOutput().isEmpty());
        EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing is written in the working directory";
    }
}

TEST(CommandLineTest, TheUserFolderFollowsXdgDataHome)
{
    // The environment belongs to the whole process, so the old value is put back at the end, and a
    // variable that was unset stays unset. The checks between are EXPECTs, which do not leave the
    // function, so a failure cannot skip the restoring.
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/players/ann/data");
    EXPECT_EQ(UserGameFolder(), QStringLiteral("/srv/players/ann/data/zantrel"));
    qunsetenv("XDG_DATA_HOME");
    EXPECT_EQ(UserGameFolder(), QDir::homePath() + QStringLiteral("/.local/share/zantrel"));
    if (!previous.isNull())
        qputenv("XDG_DATA_HOME", previous);
}

} // namespace
} // namespace zantrel::test
