#include <set>

#include <gtest/gtest.h>

#include "SimProcess.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

fs::path ExamplesDir()
{
    return fs::path(ZANTREL_SOURCE_DIR) / "tests" / "data" / "sim-examples";
}

std::set<std::string> SavedFilesIn(const fs::path& dir)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().extension() == ".sav")
            names.insert(entry.path().filename().string());
    return names;
}

class SimExample : public ::testing::TestWithParam<std::string> {};

TEST_P(SimExample, PrintsTheExpectedLinesAndWritesIdenticalSavedGames)
{
    const std::string name = GetParam();
    CTempDir work;
    // The scenario's save and load paths are relative: they land in the working folder.
    const CProcessResult result = RunSim({(ExamplesDir() / (name + ".scn")).string()}, work.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, ReadText(ExamplesDir() / (name + ".expected")));
    EXPECT_EQ(result.err, "");

    // A scenario without save lines has no folder of saved games beside it.
    const fs::path expectedDir = ExamplesDir() / name;
    if (!fs::exists(expectedDir)) {
        EXPECT_TRUE(SavedFilesIn(work.Path()).empty());
        return;
    }
    const std::set<std::string> expectedFiles = SavedFilesIn(expectedDir);
    ASSERT_FALSE(expectedFiles.empty());
    EXPECT_EQ(SavedFilesIn(work.Path()), expectedFiles);
    for (const std::string& file : expectedFiles)
        EXPECT_TRUE(ReadText(work.Path() / file) == ReadText(expectedDir / file)) << file << " differs";
}

INSTANTIATE_TEST_SUITE_P(Cases, SimExample,
                         ::testing::Values("case11", "case22", "case33", "case44", "case55", "case66", "case77",
                                           "case88"));

// Our own music scenarios, with outputs worked out by hand from the player's rules.
INSTANTIATE_TEST_SUITE_P(Music, SimExample,
                         ::testing::Values("music-give-up", "music-folder-change", "music-off-on-idle"),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
} // namespace zantrel::test
