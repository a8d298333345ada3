/*
 * Tests reading and replacing whole files, and the saved-game functions built around a path, on a
 * real folder. The fixture gives a test its own empty folder and removes it afterwards, so the
 * tests can count directory entries to prove that nothing was left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/FileIo.h"
#include "engine/Game.h"
#include "engine/SavedGameFile.h"

namespace zantrel::test {
namespace {

// The folder's name joins the run's random seed and the test's name, which keeps the tests of one
// run apart. The same name can return in a later run, so SetUp removes leftovers before it creates
// the folder.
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

TEST_F(FileIo, ReplacingKeepsNoTemporaryFileAndOverwritesTheOld)
{
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {1, 2, 3}));
    ASSERT_TRUE(WriteFileReplacing(m_folder / "a.sav", {4}));
    EXPECT_EQ(ReadWholeFile(m_folder / "a.sav"), (std::vector<std::uint8_t>{4}));
    // One entry means that the new file took the old one's place.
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
    // The folder gsd.sav is the single entry, so the refused store left no other file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_folder), {}), 1);
}

TEST_F(FileIo, AWriteIntoAMissingFolderFailsQuietly)
{
    EXPECT_FALSE(WriteFileReplacing(m_folder / "no-such-folder" / "a.sav", {1}));
}

} // namespace
} // namespace zantrel::test
