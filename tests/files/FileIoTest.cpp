/*
 * Tests reading and replacing whole files, clearing away leftover temporary files and keeping
 * copies of damaged ones, all on a real file system. FileIo gives each test an empty folder of its
 * own, and the other fixtures build on it: two add parameters, while DamagedCopies also fixes the
 * time zone, on which the names of copies depend. Most tests write through WriteFileReplacing and
 * read back, so they rely on that pair, which the first test checks. Several also count the
 * folder's entries, to show that no temporary file stays behind.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include <functional>
#include <ostream>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Game.h"
#include "files/FileIo.h"
#include "files/SavedGameFile.h"

namespace zantrel::test {
namespace {

// The folder's name holds the random seed and the test's name, so tests of one run do not share
// files.
class FileIo : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("zantrel-fileio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was broken off may have left the folder behind, and old entries would upset
        // the tests that count them.
        std::filesystem::remove_all(m_folder);
        // A parameterised test's name contains a slash, as in "ReadsNoFurtherThanTheLimit/Empty",
        // so there can be two levels to create.
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(FileIo, ReadsBackWhatItWrote)
{
    // Zeros in the middle and a 255 show that the bytes are neither cut at a terminator nor
    // treated as text.
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", bytes));
    EXPECT_EQ(ReadWholeFile(m_folder / "a.sav"), bytes);
}

// Readable by everyone, writable by the player, under the usual umask.
TEST_F(FileIo, ANewFileIsWrittenWithMode0644)
{
    // The umask belongs to the whole process, so it is put back before the first assertion can
    // leave the test. With 022, a request for 0666 comes out as 0644.
    const mode_t umaskBefore = ::umask(022);
    const bool written = WriteFileReplacing(m_folder / "a.sav", {1, 2, 3});
    ::umask(umaskBefore);
    ASSERT_TRUE(written);
    namespace fs = std::filesystem;
    const fs::perms mode = fs::status(m_folder / "a.sav").permissions() & fs::perms::all;
    EXPECT_EQ(mode, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                        fs::perms::others_read);
}

TEST_F(FileIo, ReplacingKeepsNoTemporaryFileAndOverwritesTheOld)
{
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {1, 2, 3}));
    // Shorter than the first content, so a tail of the old bytes would show.
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {4}));
    EXPECT_EQ(ReadWholeFile(m_folder / "a.sav"), (std::vector<std::uint8_t>{4}));
    // Counts the folder's entries: a.sav alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(FileIo, AMissingFileOrAFolderReadsAsNothing)
{
    EXPECT_FALSE(ReadWholeFile(m_folder / "absent.sav"));
    std::filesystem::create_directory(m_folder / "gsd.sav");
    EXPECT_FALSE(ReadWholeFile(m_folder / "gsd.sav"));
}

TEST_F(FileIo, AFolderUnderTheSavedGameNameIsNeitherReadNorReplaced)
{
    std::filesystem::create_directory(m_folder / "gsd.sav");
    CGame game;
    EXPECT_FALSE(LoadSavedGameFile(game, m_folder / "gsd.sav"));
    EXPECT_FALSE(StoreSavedGameFile(game, m_folder / "gsd.sav"));
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "gsd.sav"));
    // The one entry is the folder itself, so the failed store left no temporary file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(FileIo, AFailedWriteSaysOnStderrWhichFileAndWhy)
{
    // The parent folder is missing, which makes the system's reason ENOENT.
    const std::filesystem::path file = m_folder / "no-such-folder" / "a.sav";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteFileReplacing(file, {1}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(ENOENT)), std::string::npos) << said;
}

TEST_F(FileIo, ReadingTellsAnAbsentFileFromOneThatCannotBeRead)
{
    EXPECT_EQ(ReadFileContents(m_folder / "absent.sav", {}).state, EFileState::Absent);
    // A missing parent folder counts as absent too, not as unreadable.
    EXPECT_EQ(ReadFileContents(m_folder / "no-folder" / "absent.sav", {}).state, EFileState::Absent);
    std::filesystem::create_directory(m_folder / "gsd.sav");
    EXPECT_EQ(ReadFileContents(m_folder / "gsd.sav", {}).state, EFileState::Unreadable);
    // An empty file is there and was read: it differs from an absent one by its state alone, as
    // both have no bytes.
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {}));
    const CFileContents empty = ReadFileContents(m_folder / "a.sav", {});
    EXPECT_EQ(empty.state, EFileState::Read);
    EXPECT_TRUE(empty.bytes.empty());
}

TEST_F(FileIo, ALinkIsWrittenThroughToItsTarget)
{
    // An absolute link, and a relative one that goes through a second link.
    std::filesystem::create_directory(m_folder / "elsewhere");
    const std::filesystem::path target = m_folder / "elsewhere" / "levels.sav";
    ASSERT_TRUE(WriteFileReplacing(target, {1, 2}));
    std::filesystem::create_symlink(target, m_folder / "gsdata.sav");
    // A relative target is resolved from the folder the link stands in, not from the working
    // directory.
    std::filesystem::create_symlink("elsewhere/levels.sav", m_folder / "second.sav");
    std::filesystem::create_symlink("second.sav", m_folder / "first.sav");

    ASSERT_TRUE(WriteFileReplacing(m_folder / "gsdata.sav", {3}));
    // Renaming a new file onto the link's own name would have turned the link into a regular file
    // and left the target with its old bytes.
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "gsdata.sav"));
    EXPECT_EQ(ReadWholeFile(target), (std::vector<std::uint8_t>{3}));

    ASSERT_TRUE(WriteFileReplacing(m_folder / "first.sav", {4, 5}));
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "first.sav"));
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "second.sav"));
    EXPECT_EQ(ReadWholeFile(target), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(ReadWholeFile(m_folder / "gsdata.sav"), (std::vector<std::uint8_t>{4, 5}));
}

TEST_F(FileIo, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes)
{
    using std::filesystem::perms;
    const std::filesystem::path file = m_folder / "gsd.sav";
    ASSERT_TRUE(WriteFileReplacing(file, {1}));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
    // The modes are 0444, 0600 and 0740. The first grants nobody write access, yet the file is
    // still replaced and stays read-only afterwards.
    for (perms mode : {perms::owner_read | perms::group_read | perms::others_read,
                       perms::owner_read | perms::owner_write, perms::owner_all | perms::group_read}) {
        std::filesystem::permissions(file, mode);
        ASSERT_TRUE(WriteFileReplacing(file, {2}));
        EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
        EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{2}));
    }
}

// A process id that no live process has: a child that has ended and been reaped.
long DeadProcessId()
{
    const pid_t child = ::fork();
    // The child leaves by _exit, so it neither runs the exit handlers inherited from the test
    // program nor flushes its copies of the output buffers. The wait that follows matters as well:
    // until it is reaped, an ended child still holds its process id.
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FileIo, ATemporaryFileIsNamedAfterTheFileTheGameAndTheWritersProcess)
{
    std::string name = TemporaryFileTemplate(m_folder / "gsd.sav");
    ASSERT_TRUE(name.ends_with("XXXXXX"));
    // Fills in the six places of the template as mkstemp would, with letters of both cases and
    // digits.
    name.replace(name.size() - 6, 6, "aB3dE9");
    name = std::filesystem::path(name).filename().string();
    EXPECT_EQ(name, "gsd.sav.zantrel-tmp-" + std::to_string(::getpid()) + "-aB3dE9");
    long pid = 0;
    ASSERT_TRUE(IsTemporaryFileName(name, "gsd.sav", pid));
    EXPECT_EQ(pid, ::getpid());
    EXPECT_FALSE(IsTemporaryFileName(name, "gsdata.sav", pid));
    // "gsd" is only the beginning of "gsd.sav": the file's whole name has to stand before the
    // marker.
    EXPECT_FALSE(IsTemporaryFileName(name, "gsd", pid));
}

TEST_F(FileIo, OnlyLeftoversOfGamesThatAreGoneAreRemoved)
{
    const std::string dead = std::to_string(DeadProcessId());
    const std::string parent = std::to_string(::getppid()); // alive while this test runs
    const std::string own = std::to_string(::getpid());     // at the start, nothing of ours is written yet
    // The probe's name is not among those the predicate below accepts, so the clean-up has to know
    // it by itself. Six times X is also a valid ending, since letters and digits are all that is
    // asked for.
    const std::vector<std::string> leftovers = {
        "gsd.sav.zantrel-tmp-" + dead + "-a1B2c3", "prefs.sav.zantrel-tmp-" + dead + "-XXXXXX",
        "zantrel-probe.zantrel-tmp-" + dead + "-000000", "gsdata.sav.zantrel-tmp-" + own + "-Zz9Zz9"};
    // The near misses fail one rule each: an empty process id, one with a letter in it, endings of
    // five and seven characters, an ending with a dot, and a file that is not the game's.
    const std::vector<std::string> kept = {
        // The player's own names, the older form of the game's among them.
        "gsd.sav", "gsd.sav.tmp-notes1", "gsd.sav.tmp-a1B2c3", "prefs.sav.tmp-XXXXXX", "notes.txt",
        // Names of the form that are not quite it.
        "gsd.sav.zantrel-tmp--a1B2c3", "gsd.sav.zantrel-tmp-12x4-a1B2c3",
        "gsd.sav.zantrel-tmp-" + dead + "-a1B2c", "gsd.sav.zantrel-tmp-" + dead + "-a1B2c3d",
        "gsd.sav.zantrel-tmp-" + dead + "-a1.2c3", "other.sav.zantrel-tmp-" + dead + "-a1B2c3",
        // A live game's write in progress.
        "gsd.sav.zantrel-tmp-" + parent + "-a1B2c3"};
    for (const std::string& name : leftovers)
        ASSERT_TRUE(WriteFileReplacing(m_folder / name, {1})) << name;
    for (const std::string& name : kept)
        ASSERT_TRUE(WriteFileReplacing(m_folder / name, {1})) << name;
    // A folder or a link of that name is not a file we wrote.
    std::filesystem::create_directory(m_folder / ("gsdata.sav.zantrel-tmp-" + dead + "-Folder"));
    // "Link00" and "Folder" are valid six-character endings and the process is dead, so only the
    // kind of entry spares these two.
    std::filesystem::create_symlink("gsd.sav", m_folder / ("gsd.sav.zantrel-tmp-" + dead + "-Link00"));

    RemoveLeftoverTemporaryFiles(m_folder, [](const std::string& file) {
        return file == "gsd.sav" || file == "prefs.sav" || file == "gsdata.sav";
    });
    for (const std::string& name : leftovers)
        EXPECT_FALSE(std::filesystem::exists(m_folder / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(m_folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / ("gsdata.sav.zantrel-tmp-" + dead + "-Folder")));
    // Looks at the link itself; exists() would follow it to gsd.sav.
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / ("gsd.sav.zantrel-tmp-" + dead + "-Link00")));
}

// What stands under a game file's name that is no regular file: each is
// refused at once, never opened so that it could wait, and left as it is.
struct CNotAFile {
    // Also the last part of the test's name, so it may hold only letters, digits and underscores
    // and must differ from the others.
    const char* what;
    // Puts the thing at the given path. It returns void because GoogleTest's fatal assertions can
    // only be used in functions that do.
    std::function<void(const std::filesystem::path&)> make;
};

// GoogleTest finds this through the argument's namespace and prints the name in its messages;
// otherwise it would dump the raw bytes of the struct.
void PrintTo(const CNotAFile& thing, std::ostream* out)
{
    *out << thing.what;
}

// WithParamInterface adds only GetParam. TestWithParam would bring in a second Test base beside
// the one from FileIo.
class FileIoNotAFile : public FileIo, public ::testing::WithParamInterface<CNotAFile> {};

TEST_P(FileIoNotAFile, IsUnreadableAtOnceAndStaysAsItIs)
{
    const std::filesystem::path file = m_folder / "gsd.sav";
    GetParam().make(file);
    const std::filesystem::file_type before = std::filesystem::symlink_status(file).type();
    // A pipe without a writer would hold a blocking open for ever; the test would then time out.
    const CFileContents contents = ReadFileContents(file, {.maxBytes = 100});
    EXPECT_EQ(contents.state, EFileState::Unreadable);
    EXPECT_TRUE(contents.bytes.empty());
    EXPECT_FALSE(ReadWholeFile(file));
    // symlink_status does not follow links, so for the link cases this compares the link itself
    // and not what it points to.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), before);
}

// The devices go wrong in opposite ways if they are opened like files: /dev/zero delivers bytes
// without end, while /dev/null would pass for an empty file that was read.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileIoNotAFile,
    ::testing::Values(
        CNotAFile{"NamedPipe",
                  [](const std::filesystem::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }},
        CNotAFile{"LinkToANamedPipe",
                  [](const std::filesystem::path& file) {
                      ASSERT_EQ(::mkfifo((file.string() + ".pipe").c_str(), 0644), 0);
                      std::filesystem::create_symlink(file.string() + ".pipe", file);
                  }},
        CNotAFile{
            "LinkToDevZero",
            [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/zero", file); }},
        CNotAFile{
            "LinkToDevNull",
            [](const std::filesystem::path& file) { std::filesystem::create_symlink("/dev/null", file); }},
        CNotAFile{"Folder",
                  [](const std::filesystem::path& file) { std::filesystem::create_directory(file); }}),
    [](const auto& info) { return std::string(info.param.what); });

// Reads stop at the limit and say whether the file went on.
struct CBoundedRead {
    const char* what;
    std::size_t fileSize;
    // With maxBytes alone the limit is fixed; with sizeFromHeader it comes from the first
    // headerBytes bytes of the file.
    CReadLimit limit;
    // How many bytes are expected back, counted from the start of the file.
    std::size_t read;
    // Whether the file has bytes beyond those returned.
    bool longer;
};

void PrintTo(const CBoundedRead& read, std::ostream* out)
{
    *out << read.what;
}

class FileIoBoundedRead : public FileIo, public ::testing::WithParamInterface<CBoundedRead> {};

TEST_P(FileIoBoundedRead, ReadsNoFurtherThanTheLimit)
{
    std::vector<std::uint8_t> bytes(GetParam().fileSize);
    // Apart from the first four, each byte is its index modulo 256, so bytes taken from the wrong
    // place would show. The first four are the header that kSizeFromFirstByte reads.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i < 4 ? 0 : i);
    // A file of under four bytes has no complete header and stays all zeros.
    if (bytes.size() >= 4)
        bytes[0] = 12; // the header's size
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", bytes));
    const CFileContents contents = ReadFileContents(m_folder / "a.sav", GetParam().limit);
    ASSERT_EQ(contents.state, EFileState::Read);
    EXPECT_EQ(contents.bytes, std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + GetParam().read));
    EXPECT_EQ(contents.longer, GetParam().longer);
}

// The first byte gives the whole file's size, header included. The 12 written by the test lies
// below the maximum of 50, so of 13 bytes 12 are read and longer is true, while a file of 8 bytes
// is read to its end and longer is false.
const CReadLimit kSizeFromFirstByte{
    .maxBytes = 50, .headerBytes = 4, .sizeFromHeader = [](auto header) { return std::size_t{header[0]}; }};

// The edge lies between 96 and 97 bytes: both give 96 bytes, but only the second has more to come.
// A file of 3 bytes ends before its 4-byte header does; it is still returned as read, leaving the
// caller to notice the missing size.
INSTANTIATE_TEST_SUITE_P(
    Limits, FileIoBoundedRead,
    ::testing::Values(CBoundedRead{"Shorter", 10, {.maxBytes = 96}, 10, false},
                      CBoundedRead{"Exactly", 96, {.maxBytes = 96}, 96, false},
                      CBoundedRead{"OneMore", 97, {.maxBytes = 96}, 96, true},
                      CBoundedRead{"MuchLonger", 300000, {.maxBytes = 96}, 96, true},
                      CBoundedRead{"Empty", 0, {.maxBytes = 96}, 0, false},
                      CBoundedRead{"AsTheHeaderSays", 12, kSizeFromFirstByte, 12, false},
                      CBoundedRead{"BeyondTheHeadersSize", 13, kSizeFromFirstByte, 12, true},
                      CBoundedRead{"ShortOfTheHeadersSize", 8, kSizeFromFirstByte, 8, false},
                      CBoundedRead{"ShorterThanTheHeader", 3, kSizeFromFirstByte, 3, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(FileIo, AHugeSparseFileIsReadOnlyToTheLimit)
{
    const std::filesystem::path file = m_folder / "prefs.sav";
    ASSERT_TRUE(WriteFileReplacing(file, {7}));
    // 3,221,225,472 bytes, more than a signed 32-bit size can hold. The ull suffix is needed, as
    // the shift would overflow an int.
    constexpr std::uintmax_t kThreeGigabytes = 3ull << 30;
    // Growing the file leaves the 7 in front and adds a hole that reads as zeros, which takes up
    // hardly any space on a file system with sparse files.
    std::filesystem::resize_file(file, kThreeGigabytes);
    const CFileContents contents = ReadFileContents(file, {.maxBytes = 96});
    ASSERT_EQ(contents.state, EFileState::Read);
    EXPECT_EQ(contents.bytes.size(), 96u);
    EXPECT_EQ(contents.bytes[0], 7);
    EXPECT_TRUE(contents.longer);
}

TEST_F(FileIo, AFolderThatIsThereCanBeWrittenAndOneThatVanishedCannot)
{
    std::string reason;
    EXPECT_TRUE(CanWriteInFolder(m_folder, reason)) << reason;
    // Whatever the check wrote to try the folder has to be gone again.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 0);
    EXPECT_FALSE(CanWriteInFolder(m_folder / "vanished", reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
}

// Fixes the time zone to UTC, so that the names expected in these tests hold on a machine in any
// zone.
class DamagedCopies : public FileIo {
  protected:
    void SetUp() override
    {
        FileIo::SetUp();
        // Copied into a string before setenv, which may invalidate the pointer from getenv. An
        // empty optional means that TZ was not set, which differs from set but empty.
        m_previousTimeZone = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        // The environment outlives the test, so the old zone is put back, or TZ removed if there
        // was none, for the tests that run later in this process.
        if (m_previousTimeZone)
            ::setenv("TZ", m_previousTimeZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        FileIo::TearDown();
    }

    // The names of all damaged copies in the folder, whichever file they belong to. A set, because
    // a folder is listed in no particular order.
    std::set<std::string> Copies() const
    {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".damaged-") != std::string::npos)
                names.insert(name);
        }
        return names;
    }

    std::optional<std::string> m_previousTimeZone;
};

TEST_F(DamagedCopies, TheCopyIsNamedAfterTheFileAndTheTime)
{
    // 2026-12-23 09:05:07 UTC.
    EXPECT_EQ(DamagedCopyName("gsdata.sav", 1798016707), "gsdata.sav.damaged-20261223-090507");
}

TEST_F(DamagedCopies, TheCopyHoldsTheBytesAndTheFileStays)
{
    const std::filesystem::path file = m_folder / "gsdata.sav";
    ASSERT_TRUE(WriteFileReplacing(file, {9, 8, 7}));
    // Takes a bare name, not a path: the copy is placed beside the file and its full path
    // returned.
    const auto copy = KeepDamagedCopy(file, "gsdata.sav.damaged-20261223-090507");
    ASSERT_TRUE(copy);
    EXPECT_EQ(*copy, m_folder / "gsdata.sav.damaged-20261223-090507");
    EXPECT_EQ(ReadWholeFile(*copy), (std::vector<std::uint8_t>{9, 8, 7}));
    EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{9, 8, 7}));
    // The exit write that follows replaces the file, not the copy.
    ASSERT_TRUE(WriteFileReplacing(file, {1}));
    EXPECT_EQ(ReadWholeFile(*copy), (std::vector<std::uint8_t>{9, 8, 7}));
}

TEST_F(DamagedCopies, ACopyNeverOverwritesAnotherAndOnlyTheNewestFewStay)
{
    const std::filesystem::path file = m_folder / "gsd.sav";
    // The times are +0, +0, +3, +4 and +5 seconds, giving 090507 twice, then 090510, 090511 and
    // 090512. With three copies kept, the fourth round drops the first copy and the fifth drops
    // its numbered twin.
    for (std::uint8_t i = 1; i <= 5; ++i) {
        ASSERT_TRUE(WriteFileReplacing(file, {i}));
        // Two copies within the same second, then others later.
        const std::string name = DamagedCopyName("gsd.sav", 1798016707 + (i > 2 ? i : 0));
        ASSERT_TRUE(KeepDamagedCopy(file, name));
    }
    EXPECT_EQ(Copies(),
              (std::set<std::string>{"gsd.sav.damaged-20261223-090510", "gsd.sav.damaged-20261223-090511",
                                     "gsd.sav.damaged-20261223-090512"}));
    EXPECT_EQ(ReadWholeFile(m_folder / "gsd.sav.damaged-20261223-090512"), (std::vector<std::uint8_t>{5}));

    // The second copy in one second gets a number; the older one stays as it was.
    std::filesystem::path other = m_folder / "prefs.sav";
    ASSERT_TRUE(WriteFileReplacing(other, {1}));
    ASSERT_TRUE(KeepDamagedCopy(other, "prefs.sav.damaged-20261223-090507"));
    ASSERT_TRUE(WriteFileReplacing(other, {2}));
    const auto second = KeepDamagedCopy(other, "prefs.sav.damaged-20261223-090507");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->filename(), "prefs.sav.damaged-20261223-090507-2");
    EXPECT_EQ(ReadWholeFile(m_folder / "prefs.sav.damaged-20261223-090507"), (std::vector<std::uint8_t>{1}));
    EXPECT_EQ(ReadWholeFile(*second), (std::vector<std::uint8_t>{2}));
}

// Copies made within one second are told apart by their numbers, "-2" to "-9"
// after the first: the highest numbers are the newest and stay, whatever order
// the folder lists them in.
TEST_F(DamagedCopies, CopiesOfOneSecondArePrunedByTheirNumbers)
{
    const std::string name = DamagedCopyName("gsd.sav", 1798016707);
    ASSERT_TRUE(WriteFileReplacing(m_folder / name, {1}));
    // Written directly, since KeepDamagedCopy prunes after each copy and would not let nine of
    // them gather.
    for (std::uint8_t number = 2; number <= 9; ++number)
        ASSERT_TRUE(WriteFileReplacing(m_folder / (name + "-" + std::to_string(number)), {number}));
    const std::filesystem::path file = m_folder / "gsd.sav";
    ASSERT_TRUE(WriteFileReplacing(file, {10}));
    const auto copy = KeepDamagedCopy(file, name);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->filename(), name + "-10");
    // The numbers have to be compared as numbers: as text "-10" comes before "-2", and the copy
    // just made would be among the first to go.
    EXPECT_EQ(Copies(), (std::set<std::string>{name + "-8", name + "-9", name + "-10"}));
}

TEST_F(DamagedCopies, TheNewestCopyStaysEvenWhenTheClockWentBack)
{
    const std::filesystem::path file = m_folder / "gsd.sav";
    // The last time is 09:05:00, before the other three, so its copy has the oldest name although
    // it was made last. Each file holds the last two digits of its time: 10, 11, 12 and 0.
    for (std::time_t when : {1798016710, 1798016711, 1798016712, 1798016700}) {
        ASSERT_TRUE(WriteFileReplacing(file, {static_cast<std::uint8_t>(when % 100)}));
        ASSERT_TRUE(KeepDamagedCopy(file, DamagedCopyName("gsd.sav", when)));
    }
    EXPECT_EQ(Copies().size(), static_cast<std::size_t>(kKeptDamagedCopies));
    // Pruning by name alone would have removed this copy, and with it the only record of the file
    // about to be replaced.
    EXPECT_EQ(ReadWholeFile(m_folder / "gsd.sav.damaged-20261223-090500"), (std::vector<std::uint8_t>{0}));
}

TEST_F(DamagedCopies, ALinkedFileIsCopiedFromItsTargetBesideTheLink)
{
    std::filesystem::create_directory(m_folder / "elsewhere");
    const std::filesystem::path target = m_folder / "elsewhere" / "levels.sav";
    ASSERT_TRUE(WriteFileReplacing(target, {6, 6}));
    std::filesystem::create_symlink(target, m_folder / "gsdata.sav");
    const auto copy = KeepDamagedCopy(m_folder / "gsdata.sav", "gsdata.sav.damaged-20261223-090507");
    ASSERT_TRUE(copy);
    // The copy must be a regular file. If it were a link to the same target, the write through
    // gsdata.sav below would change it as well.
    EXPECT_FALSE(std::filesystem::is_symlink(*copy));
    ASSERT_TRUE(WriteFileReplacing(m_folder / "gsdata.sav", {1}));
    EXPECT_EQ(ReadWholeFile(*copy), (std::vector<std::uint8_t>{6, 6}));
}

TEST_F(DamagedCopies, NothingThatCannotBeReadIsCopied)
{
    // A folder and an absent file both give no path, and no empty copy is left behind for either.
    std::filesystem::create_directory(m_folder / "gsd.sav");
    EXPECT_FALSE(KeepDamagedCopy(m_folder / "gsd.sav", "gsd.sav.damaged-20261223-090507"));
    EXPECT_FALSE(KeepDamagedCopy(m_folder / "absent.sav", "absent.sav.damaged-20261223-090507"));
    EXPECT_TRUE(Copies().empty());
}

} // namespace
} // namespace zantrel::test
