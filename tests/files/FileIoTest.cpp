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

#include <sys/stat.h>

#include "engine/Game.h"
#include "files/FileIo.h"
#include "files/SavedGameFile.h"

namespace zantrel::test {
namespace {

class FileIo : public ::testing::Test {
  protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() /
                   ("zantrel-fileio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                    "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(FileIo, ReadsBackWhatItWrote)
{
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255, 0, 7};
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", bytes));
    EXPECT_EQ(ReadWholeFile(m_folder / "a.sav"), bytes);
}

// Readable by everyone, writable by the player, under the usual umask.
TEST_F(FileIo, ANewFileIsWrittenWithMode0644)
{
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
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {4}));
    EXPECT_EQ(ReadWholeFile(m_folder / "a.sav"), (std::vector<std::uint8_t>{4}));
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(FileIo, AFailedWriteSaysOnStderrWhichFileAndWhy)
{
    const std::filesystem::path file = m_folder / "no-such-folder" / "a.sav";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(WriteFileReplacing(file, {1}));
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(file.string()), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(ENOENT)), std::string::npos) << said;
}

TEST_F(FileIo, ReadingTellsAnAbsentFileFromOneThatCannotBeRead)
{
    EXPECT_EQ(ReadFileContents(m_folder / "absent.sav").state, EFileState::Absent);
    EXPECT_EQ(ReadFileContents(m_folder / "no-folder" / "absent.sav").state, EFileState::Absent);
    std::filesystem::create_directory(m_folder / "gsd.sav");
    EXPECT_EQ(ReadFileContents(m_folder / "gsd.sav").state, EFileState::Unreadable);
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {}));
    const CFileContents empty = ReadFileContents(m_folder / "a.sav");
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
    std::filesystem::create_symlink("elsewhere/levels.sav", m_folder / "second.sav");
    std::filesystem::create_symlink("second.sav", m_folder / "first.sav");

    ASSERT_TRUE(WriteFileReplacing(m_folder / "gsdata.sav", {3}));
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
    for (perms mode : {perms::owner_read | perms::group_read | perms::others_read,
                       perms::owner_read | perms::owner_write, perms::owner_all | perms::group_read}) {
        std::filesystem::permissions(file, mode);
        ASSERT_TRUE(WriteFileReplacing(file, {2}));
        EXPECT_EQ(std::filesystem::status(file).permissions(), mode);
        EXPECT_EQ(ReadWholeFile(file), (std::vector<std::uint8_t>{2}));
    }
}

TEST_F(FileIo, OnlyOurOwnLeftoverTemporaryFilesAreRemoved)
{
    const std::vector<std::string> ours = {"gsd.sav.tmp-a1B2c3", "prefs.sav.tmp-XXXXXX",
                                           "zantrel-probe.tmp-000000"};
    const std::vector<std::string> others = {
        "gsd.sav",  "gsd.sav.tmp-abc", "gsd.sav.tmp-abcdefg", "other.sav.tmp-abcdef", "gsd.sav.tmp-ab.def",
        "notes.txt"};
    for (const std::string& name : ours)
        ASSERT_TRUE(WriteFileReplacing(m_folder / name, {1}));
    for (const std::string& name : others)
        ASSERT_TRUE(WriteFileReplacing(m_folder / name, {1}));
    // A folder of that name is not a file we wrote.
    std::filesystem::create_directory(m_folder / "gsdata.sav.tmp-Folder");

    RemoveLeftoverTemporaryFiles(m_folder, {"gsd.sav", "prefs.sav", "gsdata.sav"});
    for (const std::string& name : ours)
        EXPECT_FALSE(std::filesystem::exists(m_folder / name)) << name;
    for (const std::string& name : others)
        EXPECT_TRUE(std::filesystem::exists(m_folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "gsdata.sav.tmp-Folder"));
}

TEST_F(FileIo, AFolderThatIsThereCanBeWrittenAndOneThatVanishedCannot)
{
    std::string reason;
    EXPECT_TRUE(CanWriteInFolder(m_folder, reason)) << reason;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 0);
    EXPECT_FALSE(CanWriteInFolder(m_folder / "vanished", reason));
    EXPECT_EQ(reason, std::strerror(ENOENT));
}

class DamagedCopies : public FileIo {
  protected:
    void SetUp() override
    {
        FileIo::SetUp();
        m_previousTimeZone = std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_previousTimeZone)
            ::setenv("TZ", m_previousTimeZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        FileIo::TearDown();
    }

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
    for (std::uint8_t number = 2; number <= 9; ++number)
        ASSERT_TRUE(WriteFileReplacing(m_folder / (name + "-" + std::to_string(number)), {number}));
    const std::filesystem::path file = m_folder / "gsd.sav";
    ASSERT_TRUE(WriteFileReplacing(file, {10}));
    const auto copy = KeepDamagedCopy(file, name);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->filename(), name + "-10");
    EXPECT_EQ(Copies(), (std::set<std::string>{name + "-8", name + "-9", name + "-10"}));
}

TEST_F(DamagedCopies, TheNewestCopyStaysEvenWhenTheClockWentBack)
{
    const std::filesystem::path file = m_folder / "gsd.sav";
    for (std::time_t when : {1798016710, 1798016711, 1798016712, 1798016700}) {
        ASSERT_TRUE(WriteFileReplacing(file, {static_cast<std::uint8_t>(when % 100)}));
        ASSERT_TRUE(KeepDamagedCopy(file, DamagedCopyName("gsd.sav", when)));
    }
    EXPECT_EQ(Copies().size(), static_cast<std::size_t>(kKeptDamagedCopies));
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
    EXPECT_FALSE(std::filesystem::is_symlink(*copy));
    ASSERT_TRUE(WriteFileReplacing(m_folder / "gsdata.sav", {1}));
    EXPECT_EQ(ReadWholeFile(*copy), (std::vector<std::uint8_t>{6, 6}));
}

TEST_F(DamagedCopies, NothingThatCannotBeReadIsCopied)
{
    std::filesystem::create_directory(m_folder / "gsd.sav");
    EXPECT_FALSE(KeepDamagedCopy(m_folder / "gsd.sav", "gsd.sav.damaged-20261223-090507"));
    EXPECT_FALSE(KeepDamagedCopy(m_folder / "absent.sav", "absent.sav.damaged-20261223-090507"));
    EXPECT_TRUE(Copies().empty());
}

} // namespace
} // namespace zantrel::test
