// One game per folder, leftovers of interrupted writes, a folder that cannot be
// written, and a settings lock that must not hold up the exit.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "AppTestSupport.h"
#include "app/GameFolderLock.h"
#include "app/LockFiles.h"
#include "files/FileIo.h"
#include "files/ReplayFile.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;
using test::Entries;
using test::kFourFiles;
using EOpening = CGameFolderLock::EOpening;

// A process id that no live process has: a child that has ended and been reaped.
qint64 DeadProcessId()
{
    // The child leaves through _exit, so the exit handlers and stream buffers copied from the test
    // program do not run twice. Waiting for it matters: until it is reaped, its id still counts as
    // an existing process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// The lock file a game leaves when it is killed: what QLockFile writes, with
// the id of a process that is gone.
QByteArray LockOfDeadProcess(const QString& path)
{
    QByteArray content;
    {
        // The content is read while the lock is held, because QLockFile deletes its file when it
        // goes out of scope at the end of the block. The file is made anew below.
        QLockFile lock(path);
        EXPECT_TRUE(lock.tryLock(0));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    // The process id is the first line. Cutting at the first newline keeps that newline and all
    // that follows, so "4711\napp\nhost\n" becomes, say, "4802\napp\nhost\n" and still names this
    // computer.
    content = QByteArray::number(DeadProcessId()) + content.mid(content.indexOf('\n'));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return content;
}

// Opening for writing creates the file or empties an existing one, so there is nothing to write. A
// failed ASSERT returns from this helper only; the calling test goes on.
void WriteEmptyFile(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

// Each test gets its own temporary folder, which goes away with the fixture, so a lock left by one
// test cannot be met by the next.
class GameFolderLock : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString Path() const { return m_folder.path(); }
    QString LockPath() const
    {
        return m_folder.filePath(QString::fromLatin1(CGameFolderLock::kLockFileName));
    }
    std::filesystem::path Folder() const { return m_folder.path().toStdString(); }

    QTemporaryDir m_folder;
};

TEST_F(GameFolderLock, ASecondGameOnTheFolderFindsItInUseUntilTheFirstHasGone)
{
    // Held in an optional so that reset() can destroy it in the middle of the test: the lock file
    // must go with the object, without a separate call to release it.
    std::optional<CGameFolderLock> first(std::in_place, Path());
    ASSERT_EQ(first->Open(), EOpening::Ours);
    EXPECT_TRUE(QFile::exists(LockPath()));
    CGameFolderLock second(Path());
    EXPECT_EQ(second.Open(), EOpening::InUse);
    first.reset();
    EXPECT_FALSE(QFile::exists(LockPath()));
    // The refused second object is still alive here, so this also shows that a failed Open() keeps
    // nothing that would block the next game.
    CGameFolderLock third(Path());
    EXPECT_EQ(third.Open(), EOpening::Ours);
}

TEST_F(GameFolderLock, TheLockOfAGameThatIsGoneIsTakenOver)
{
    // One of a killed process, and an empty one of a process killed while it made the lock.
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty lock" : "lock of a dead process");
        if (empty)
            WriteEmptyFile(LockPath());
        else
            LockOfDeadProcess(LockPath());
        ::testing::internal::CaptureStderr();
        {
            // The inner block ends both objects before the check that the lock file is gone. While
            // it lasts, the second Open() shows that taking over leaves a live lock behind, not
            // one that the next game could take over in turn.
            CGameFolderLock folder(Path());
            EXPECT_EQ(folder.Open(), EOpening::Ours);
            CGameFolderLock other(Path());
            EXPECT_EQ(other.Open(), EOpening::InUse);
        }
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(QFile::exists(LockPath()));
    }
}

TEST_F(GameFolderLock, LeftoverTemporaryFilesGoOnlyWhenNoOtherGameWrites)
{
    // A leftover is the target's name, a dot, this text with the writer's process id, and a dash
    // with six characters, as in "gsd.sav.zantrel-tmp-4711-Ab12Cd". The id is fetched once, so all
    // of them name the same dead process.
    const std::string gone = "zantrel-tmp-" + std::to_string(DeadProcessId());
    const std::set<std::string> leftovers = {
        "gsd.sav." + gone + "-Ab12Cd", "gsdata.sav." + gone + "-000000", "prefs.sav." + gone + "-zzzzzz",
        "V3PREFS.SAV." + gone + "-q1w2e3", "challenge.sav." + gone + "-r4t5y6"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(WriteFileReplacing(Folder() / name, {1, 2, 3}));
    // The real file begins like one of the leftovers but has no suffix; it must survive the
    // clearing.
    ASSERT_TRUE(WriteFileReplacing(Folder() / "gsd.sav", {4}));
    // The recordings' folder: a recording's and the one in progress's leftovers
    // go, a file of the player's that only looks like one stays.
    const std::filesystem::path replays = Folder() / kReplayFolderName;
    std::filesystem::create_directory(replays);
    const std::set<std::string> replayLeftovers = {"0123abcd-20-1.txt." + gone + "-u7i8o9",
                                                   std::string(kRecordingInProgressName) + "." + gone +
                                                       "-p0a1s2"};
    // The suffix is exactly that of a leftover, down to the dead process id; only the part before
    // it is no recording's name. Clearing by the suffix alone would delete this file.
    const std::string players = "notes.txt." + gone + "-d3f4g5";
    for (const std::string& name : replayLeftovers)
        ASSERT_TRUE(WriteFileReplacing(replays / name, {1}));
    ASSERT_TRUE(WriteFileReplacing(replays / players, {1}));

    CGameFolderLock first(Path());
    {
        // A game already runs here and may be writing them.
        QLockFile running(LockPath());
        // The writers named in the leftovers are dead, yet while the folder is in use nothing may
        // be cleared: Open() has to hold the lock before it deletes.
        ASSERT_TRUE(running.tryLock(0));
        EXPECT_EQ(first.Open(), EOpening::InUse);
        for (const std::string& name : leftovers)
            EXPECT_TRUE(std::filesystem::exists(Folder() / name)) << name;
    }
    // The same object is opened again once the block has released the other lock, so a refusal is
    // not final and a later Open() still does the clearing.
    EXPECT_EQ(first.Open(), EOpening::Ours);
    // The lock file belongs to the expected entries because the first game still holds it.
    // Comparing the whole set catches both a leftover that stayed and a file that should not have
    // gone.
    std::set<std::string> expected = {"gsd.sav", kReplayFolderName, CGameFolderLock::kLockFileName};
    EXPECT_EQ(Entries(Folder()), expected);
    EXPECT_EQ(Entries(replays), std::set<std::string>{players});
}

TEST_F(GameFolderLock, APlayersFileNamedLikeAnOlderTemporaryFileStays)
{
    // These names have ".tmp-" but no process id. The second even ends in six characters like a
    // real leftover, so neither that ending nor the known file name in front may be enough to
    // delete it.
    const std::set<std::string> players = {"gsd.sav.tmp-notes1", "gsd.sav.tmp-Ab12Cd",
                                           "prefs.sav.tmp-backup"};
    for (const std::string& name : players)
        ASSERT_TRUE(WriteFileReplacing(Folder() / name, {1, 2, 3}));
    CGameFolderLock folder(Path());
    ASSERT_EQ(folder.Open(), EOpening::Ours);
    std::set<std::string> expected = players;
    expected.insert(CGameFolderLock::kLockFileName);
    EXPECT_EQ(Entries(Folder()), expected);
}

// The lock file as QLockFile writes it, naming another computer.
void WriteLockOfAnotherHost(const QString& path, const QByteArray& host)
{
    QByteArray content;
    {
        QLockFile lock(path);
        ASSERT_TRUE(lock.tryLock(0));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        content = file.readAll();
    }
    // QLockFile writes the process id, the application's name and the host name on the first three
    // lines, hence index 2; the size check guards that access. The other lines stay, so the
    // process id is that of this live test and only the host differs.
    QList<QByteArray> lines = content.split('\n');
    ASSERT_GE(lines.size(), 3);
    lines[2] = host;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n'));
}

// What can stand under the lock file's name that lets no game start, and what
// the player is told: each message names the lock file and says what to do.
struct CBlockedLock {
    // Also the last part of the test's name, so it may hold only letters, digits and underscores,
    // and each case needs its own.
    const char* what;
    // Called with a path where nothing exists yet. An ASSERT inside it returns from this function
    // only.
    std::function<void(const QString& lockPath)> make;
    EOpening opening;
    // Fragments that must each occur in the message; the wording between them is left open.
    std::vector<QString> said;
};

// GoogleTest finds this by the argument's namespace, so it has to stay beside the struct. Without
// it a failure would show the object's raw bytes.
void PrintTo(const CBlockedLock& lock, std::ostream* out)
{
    *out << lock.what;
}

class GameFolderBlockedLock : public GameFolderLock, public ::testing::WithParamInterface<CBlockedLock> {};

TEST_P(GameFolderBlockedLock, SaysWhatHoldsTheFolderAndHowToClearIt)
{
    GetParam().make(LockPath());
    // Taken after the obstacle is in place, so the comparison at the end covers the obstacle
    // itself as well as anything Open() might add.
    const std::set<std::string> before = Entries(Folder());
    CGameFolderLock folder(Path());
    // Whatever it is, it is looked at without an open that could wait.
    EXPECT_EQ(folder.Open(), GetParam().opening);
    // Asked of the object that was just refused. The host name expected in the first case stands
    // nowhere but in the lock file, so the message has to draw on that file's content.
    const QString text = folder.RefusalText(GetParam().opening);
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(Path()))) << text.toStdString();
    for (const QString& part : GetParam().said)
        EXPECT_TRUE(text.contains(part)) << text.toStdString();
    EXPECT_EQ(Entries(Folder()), before) << "nothing is taken over or removed";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GameFolderBlockedLock,
    ::testing::Values(CBlockedLock{"AnotherHost",
                                   [](const QString& path) { WriteLockOfAnotherHost(path, "far-away-host"); },
                                   EOpening::InUseElsewhere,
                                   {QStringLiteral("\"far-away-host\""), QStringLiteral("zantrel.lock"),
                                    QStringLiteral("delete the lock file")}},
                      CBlockedLock{"Folder",
                                   [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
                                   EOpening::LockIsFolder,
                                   {QStringLiteral("zantrel.lock"), QStringLiteral("is a folder")}},
                      CBlockedLock{"NamedPipe",
                                   [](const QString& path) {
                                       // Opening a pipe for reading waits until someone opens it
                                       // for writing, so code that simply opened the lock file
                                       // would hang here instead of failing.
                                       ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
                                   },
                                   EOpening::LockIsNoLock,
                                   {QStringLiteral("zantrel.lock"), QStringLiteral("not a lock file")}},
                      CBlockedLock{"LinkToDevZero",
                                   [](const QString& path) {
                                       // Reading this device never reaches an end, so the check
                                       // has to see that the link leads to something other than a
                                       // regular file before it reads.
                                       ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
                                   },
                                   EOpening::LockIsNoLock,
                                   {QStringLiteral("zantrel.lock"), QStringLiteral("not a lock file")}},
                      CBlockedLock{"HugeFile",
                                   [](const QString& path) {
                                       QFile file(path);
                                       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                       // 3 * 2^30 is 3221225472 bytes, too much for a 32-bit int,
                                       // hence the ll. The file is only lengthened, not filled,
                                       // yet reading it whole would need 3 GiB of memory.
                                       ASSERT_TRUE(file.resize(3ll << 30));
                                   },
                                   EOpening::LockIsNoLock,
                                   {QStringLiteral("zantrel.lock"), QStringLiteral("not a lock file")}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameFolderLock, ALiveGameOnThisComputerIsStillSaidToRunInTheFolder)
{
    // The holder is this test process itself, so the id in the lock file is certainly alive and
    // the lock cannot pass for a leftover.
    QLockFile running(LockPath());
    ASSERT_TRUE(running.tryLock(0));
    CGameFolderLock folder(Path());
    ASSERT_EQ(folder.Open(), EOpening::InUse);
    EXPECT_EQ(
        folder.RefusalText(EOpening::InUse),
        QStringLiteral("Zantrel is already running in the folder %1.").arg(QDir::toNativeSeparators(Path())));
    // Nothing is refused when the folder is ours, so there is no text to show.
    EXPECT_TRUE(folder.RefusalText(EOpening::Ours).isEmpty());
}

TEST_F(GameFolderLock, AFolderThatVanishedCannotBeWrittenAndSaysWhy)
{
    // Making and removing the folder gives a path whose parent exists, so only the folder itself
    // is missing. This must come out as not writable and not as in use, since no other game is
    // involved.
    QTemporaryDir parent;
    const QString path = parent.filePath(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(path));
    ASSERT_TRUE(QDir().rmdir(path));
    CGameFolderLock folder(path);
    EXPECT_EQ(folder.Open(), EOpening::NotWritable);
    EXPECT_FALSE(folder.NotWritableReason().isEmpty());
}

class SettingsLock : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        // The lock tests put a lock file beside the settings file before anything has been saved,
        // so its folder has to exist already.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(QSettings().fileName()).path()));
    }
    // QSettings guards its writes with a lock file of this name, so a file placed here is the one
    // it would wait for.
    static QString LockPath() { return QSettings().fileName() + QStringLiteral(".lock"); }
};

TEST_F(SettingsLock, AStaleLockIsBrokenAndALiveOneSkipsTheWrite)
{
    const QString settings = QSettings().fileName();
    // With no lock at all the answer is true as well: the result says whether the settings may be
    // written, not whether a lock was removed.
    EXPECT_TRUE(ClearSettingsLock(settings));

    WriteEmptyFile(LockPath());
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(ClearSettingsLock(settings));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("stale lock"), std::string::npos);
    EXPECT_FALSE(QFile::exists(LockPath()));

    LockOfDeadProcess(LockPath());
    EXPECT_TRUE(ClearSettingsLock(settings));
    EXPECT_FALSE(QFile::exists(LockPath()));

    QLockFile live(LockPath());
    ASSERT_TRUE(live.tryLock(0));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(ClearSettingsLock(settings));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("settings not written"), std::string::npos);
    // A live lock is left in place for its owner; false tells the caller to leave the settings
    // alone.
    EXPECT_TRUE(QFile::exists(LockPath()));
}

TEST_F(SettingsLock, AnEmptyLockLeftByAKilledWriteDoesNotStopTheExit)
{
    OpenWindow();
    // Placed after the window has opened, so that only the exit meets it.
    WriteEmptyFile(LockPath());
    ::testing::internal::CaptureStderr();
    CloseWindow();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Entries(Folder()), kFourFiles);
    // 63 has the lowest six bits set. Reading it back shows that the settings were really written
    // once the empty lock was cleared, not just that the exit came to an end.
    EXPECT_EQ(Setting(test::kPrefFlagsKey).toInt(), 63);
    EXPECT_FALSE(QFile::exists(LockPath()));
}

TEST_F(SettingsLock, ALockHeldByAnotherProcessSkipsTheSettingsButNotTheFiles)
{
    // QSettings would wait for this lock for ever; the exit does not.
    OpenWindow();
    QLockFile live(LockPath());
    ASSERT_TRUE(live.tryLock(0));
    ::testing::internal::CaptureStderr();
    CloseWindow();
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Entries(Folder()), kFourFiles);
    live.unlock();
    // An invalid value means the key is absent, not zero: the exit left the settings out
    // altogether while the game's files were still written.
    EXPECT_FALSE(Setting(test::kPrefFlagsKey).isValid());
}

TEST_F(SettingsLock, SettingsThatCannotBeWrittenSaySoOnStderr)
{
    OpenWindow();
    // A file where the settings folder should be.
    QTemporaryDir blocked;
    // A plain file in the folder's place stops the write even for root, whom permission bits would
    // not hold back.
    WriteEmptyFile(blocked.filePath(QStringLiteral("Corvana Zantrel")));
    // A new path applies only to QSettings objects made afterwards, so it is set before the window
    // closes. The file name checked below is also worked out under this path.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocked.path());
    ::testing::internal::CaptureStderr();
    CloseWindow();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("could not write"), std::string::npos) << said;
    EXPECT_NE(said.find(QSettings().fileName().toStdString()), std::string::npos) << said;
    EXPECT_EQ(Entries(Folder()), kFourFiles);
}

} // namespace
} // namespace zantrel::test
