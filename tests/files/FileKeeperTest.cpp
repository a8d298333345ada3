// What the exit write may do with each file, from what start-up found of it.

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "FileTestSupport.h"
#include "files/FileIo.h"
#include "files/FileKeeper.h"

namespace zantrel::test {
namespace {

using CBytes = std::vector<std::uint8_t>;
using CNames = std::vector<std::string>;

class FileKeeperTest : public CTempFolderTest {
  protected:
    // Taken once and used both for the keeper and for the expected names, so they agree even if
    // the clock moves on to the next second during a test.
    const std::time_t m_start = std::time(nullptr);
};

TEST_F(FileKeeperTest, EachConditionGetsItsOwnExitWrite)
{
    WriteFile("whole.sav", {1});
    WriteFile("damaged.sav", {2, 2});
    // A folder under the file's name stands for a file that cannot be read.
    std::filesystem::create_directory(Folder() / "unreadable.sav");
    CFileKeeper keeper(Folder(), m_start);
    keeper.Found("whole.sav", EFileCondition::Whole);
    keeper.Found("absent.sav", EFileCondition::Absent);
    keeper.Found("damaged.sav", EFileCondition::Damaged);
    keeper.Found("unreadable.sav", EFileCondition::Unreadable);
    const std::string copy = DamagedCopyName("damaged.sav", m_start);
    // The copy's name is known from here on, but the copy itself is made only when MayReplace is
    // asked about the file.
    EXPECT_EQ(keeper.DamagedFiles(), (std::vector<CFileKeeper::CDamagedFile>{{"damaged.sav", copy}}));
    EXPECT_EQ(keeper.UnreadableFiles(), CNames{"unreadable.sav"});

    EXPECT_TRUE(keeper.MayReplace("whole.sav"));
    EXPECT_TRUE(keeper.MayReplace("absent.sav"));
    // A file that Found was not told about may be written, just like one that was absent.
    EXPECT_TRUE(keeper.MayReplace("never-read.sav"));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(keeper.MayReplace("unreadable.sav"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("unreadable.sav"), std::string::npos);
    EXPECT_TRUE(keeper.MayReplace("damaged.sav"));
    EXPECT_EQ(ReadFile(copy.c_str()), (CBytes{2, 2}));
    // Kept once per run.
    EXPECT_TRUE(keeper.MayReplace("damaged.sav"));
    // whole.sav, damaged.sav, the folder and a single copy. A second copy from the repeated
    // question would make five.
    EXPECT_EQ(Entries().size(), 4u);
}

TEST_F(FileKeeperTest, ThePlayerIsToldTheNameTheCopyGetsWhenTheFirstIsTaken)
{
    const std::string taken = DamagedCopyName("gsd.sav", m_start);
    // Occupies the name that the damaged copy would get first.
    WriteFile(taken.c_str(), {9});
    WriteFile("gsd.sav", {3});
    CFileKeeper keeper(Folder(), m_start);
    keeper.Found("gsd.sav", EFileCondition::Damaged);
    ASSERT_EQ(keeper.DamagedFiles().size(), 1u);
    // The name must already be the final one here, before the copy exists, or the player would be
    // sent to the older copy.
    EXPECT_EQ(keeper.DamagedFiles()[0].copyName, taken + "-2");
    EXPECT_TRUE(keeper.MayReplace("gsd.sav"));
    EXPECT_EQ(ReadFile((taken + "-2").c_str()), (CBytes{3}));
    EXPECT_EQ(ReadFile(taken.c_str()), (CBytes{9}));
}

TEST_F(FileKeeperTest, ADamagedFileThatCannotBeKeptIsNotReplaced)
{
    // The copy's name is a folder's already, and every numbered one too: no copy can be made.
    WriteFile("gsd.sav", {3});
    CFileKeeper keeper(Folder(), m_start);
    keeper.Found("gsd.sav", EFileCondition::Damaged);
    // Read before the folders below are made, so the keeper has settled on a name that was still
    // free and meets the obstacle only when it comes to copy.
    const std::string copy = keeper.DamagedFiles().at(0).copyName;
    std::filesystem::create_directory(Folder() / copy);
    // With the plain name this blocks 99 names in all, "-2" to "-99" being the numbered ones.
    for (int number = 2; number <= 99; ++number)
        std::filesystem::create_directory(Folder() / (copy + "-" + std::to_string(number)));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(keeper.MayReplace("gsd.sav"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("not replaced"), std::string::npos);
    // Refusing matters here: the damaged file is the only one holding these bytes, and writing
    // over it would lose them.
    EXPECT_EQ(ReadFile("gsd.sav"), (CBytes{3}));
}

TEST_F(FileKeeperTest, ADamagedFileThePlayerRemovedIsWrittenAnew)
{
    WriteFile("gsd.sav", {3});
    CFileKeeper keeper(Folder(), m_start);
    keeper.Found("gsd.sav", EFileCondition::Damaged);
    // Removed between Found and MayReplace, so the keeper has to look at the folder again and not
    // go by the condition it noted.
    std::filesystem::remove(Folder() / "gsd.sav");
    EXPECT_TRUE(keeper.MayReplace("gsd.sav")) << "nothing is left to lose";
    EXPECT_TRUE(Entries().empty()) << "and no copy of nothing is made";
}

} // namespace
} // namespace zantrel::test
