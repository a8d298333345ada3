// Damaged and unreadable files: the window falls back to the defaults of the
// file concerned, keeps what the other files hold, and plays.

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "files/FileNames.h"
#include "view/BackgroundPatterns.h"
#include "view/BoardView.h"

namespace zantrel::test {
namespace {

using test::CMainWindowTest;
using test::Entries;
using test::kFourFiles;
using CBytes = std::vector<std::uint8_t>;
using CNames = std::vector<std::string>;

const QRect kDefaultFrame(10, 10, 400, 320);

CBoardView::CColourTable OwnColours()
{
    CBoardView::CColourTable colours;
    // Each entry differs from the others, so colours read back in the wrong order are noticed too:
    // entry 3 is Rgb(197, 30, 33).
    for (int i = 0; i < CBoardView::kColourCount; ++i)
        colours[static_cast<std::size_t>(i)] = Rgb(200 - i, 10 * i, 30 + i);
    return colours;
}

// Takes a piece and drops it: the game answers the clicks.
void ExpectPlays(CMainWindow& window)
{
    test::TakePiece(window);
    // An ASSERT leaves only this helper. The calling test goes on after a failure here, so its
    // later checks still run.
    ASSERT_EQ(window.Game().GetMode(), kModeHolding);
    // This has to be a copy: a reference would follow the game's board, and the comparison after
    // the drop would compare the board with itself.
    const CBoard before = window.Game().GetBoard();
    test::DropOnCell(window, 5, 5);
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    EXPECT_FALSE(window.Game().GetBoard() == before);
    EXPECT_TRUE(Controls(window).UndoButton().isEnabled());
}

// A first window leaves four good files that differ from every default: music
// off, colours, pattern and frame of its own, two levels with the second
// current, and a game with a piece held.
class MainWindowDamagedFiles : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        test::WriteLevelFile(
            {MakeLevel({.name = "Mine", .colours = 7, .board = 20, .rectWidth = 5, .rectHeight = 2}),
             MakeLevel({.name = "Yours", .colours = 10, .board = 24, .rectWidth = 6, .rectHeight = 1})});
        // Levels are counted from 0, so 1 names "Yours". The setting and the level file must be in
        // place before the first window opens, as that window starts its game from them.
        SetSetting(test::kCurrentStyleKey, 1);
        CMainWindow& first = OpenWindow();
        Controls(first).BoardView().Colours() = OwnColours();
        Controls(first).BoardView().SetBackgroundPattern(4);
        // Music is on by default, so one trigger turns it off. That is why ExpectMusicPrefs
        // expects the music off when the file is good.
        test::TriggerCommand(first, kCmdMusicOn);
        first.move(60, 70);
        first.resize(640, 480);
        // The move and the resize are to be handled before the frame is read. The frame is taken
        // from the window, not worked out from the numbers above, because frameGeometry includes
        // the window's decoration.
        QApplication::processEvents();
        m_frame = first.frameGeometry();
        test::TakePiece(first);
        // The order matters: the piece is taken before closing so that the saved game has one in
        // hand, and the files are read only afterwards because closing writes them.
        CloseWindow();
        for (const std::string& name : kFourFiles)
            m_good[name] = ReadFile(name.c_str());
    }

    // The copies kept of a damaged file.
    std::vector<std::string> KeptCopies(const std::string& name) const
    {
        std::vector<std::string> copies;
        // With position 0, rfind can match only at the start of the name, so this is a test for
        // the prefix. The plain file name lacks the ".damaged-" part and is not counted.
        for (const std::string& entry : Entries(Folder()))
            if (entry.rfind(name + ".damaged-", 0) == 0)
                copies.push_back(entry);
        return copies;
    }

    void ExpectMusicPrefs(bool good) { EXPECT_EQ(Controls(Window()).IsMusicOn(), !good); }

    // Colours, pattern and frame share one file, so here they are kept or lost together. The case
    // in which only the frame is lost has a test of its own further down.
    void ExpectPrefs(bool good)
    {
        EXPECT_EQ(Controls(Window()).BoardView().Colours(), good ? OwnColours() : kStartUpPieceColours);
        EXPECT_EQ(Controls(Window()).BoardView().BackgroundPattern(), good ? 4 : 0);
        EXPECT_EQ(Window().frameGeometry(), good ? m_frame : kDefaultFrame);
    }

    void ExpectLevels(bool good)
    {
        // The outer parentheses are needed because the preprocessor would split the macro's
        // arguments at the comma inside the braces.
        EXPECT_EQ(test::SelectorItems(Window()), (good ? CNames{"Mine", "Yours"} : CNames{}));
        EXPECT_EQ(Controls(Window()).Levels().GetCurrentLevel(), good ? 1 : 0);
    }

    void ExpectSavedGame(bool good)
    {
        // The held piece went back to the head of the saved queue; a new game deals ten.
        EXPECT_EQ(Window().Game().GetQueueLength(), CGame::kQueueLength + (good ? 1 : 0));
        // The name is "Yours" in both cases. A good saved game brings its own level along, even
        // when the level file is damaged, and a new game starts on the current level, which is
        // number 1.
        EXPECT_EQ(Window().Game().m_level.GetName(), "Yours");
        EXPECT_EQ(Window().Game().GetMode(), kModeChoosing);
    }

    QRect m_frame;
    // The good bytes by file name. The damage functions take their bytes by value, so these stay
    // unchanged and serve as the starting point.
    std::map<std::string, CBytes> m_good;
};

// A file of the four and what is done to it.
struct CDamageCase {
    const char* file;
    std::function<CBytes(CBytes)> damage;
    // This becomes part of the test's name, so it must be unique within its suite and made of
    // letters, digits and underscores only.
    const char* name;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// namespace as the type. Failures then show the case's name instead of the raw bytes of the
// struct.
void PrintTo(const CDamageCase& damage, std::ostream* out)
{
    *out << damage.name;
}

std::function<CBytes(CBytes)> Truncated(std::size_t length)
{
    return [length](CBytes bytes) {
        // The minimum keeps this a cut: resize with a greater length would pad the file with
        // zeros, which is a different kind of damage.
        bytes.resize(std::min(length, bytes.size()));
        return bytes;
    };
}

CBytes Halved(CBytes bytes)
{
    bytes.resize(bytes.size() / 2);
    return bytes;
}

// Changes the 32-bit tag at the offset.
std::function<CBytes(CBytes)> WrongTag(std::size_t offset)
{
    return [offset](CBytes bytes) {
        // XOR with a value other than zero always changes the byte, whatever it held. An offset
        // past the end makes at() throw, so a file that is too short fails the test instead of
        // going by undamaged.
        bytes.at(offset) ^= 0x5A;
        return bytes;
    };
}

// Sets the level count of "gsdata.sav".
std::function<CBytes(CBytes)> LevelCount(std::int32_t count)
{
    return [count](CBytes bytes) {
        // The count fills bytes 4 to 7, lowest byte first, so 5 is stored as 05 00 00 00. The
        // shift is done on the unsigned value, which also gives the right bytes for a negative
        // count.
        for (int i = 0; i < 4; ++i)
            bytes.at(static_cast<std::size_t>(4 + i)) =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(count) >> (8 * i));
        return bytes;
    };
}

class MainWindowDamagedFile : public MainWindowDamagedFiles,
                              public ::testing::WithParamInterface<CDamageCase> {};

TEST_P(MainWindowDamagedFile, FallsBackToThatFilesDefaultsOnlyAndPlays)
{
    const std::string damaged = GetParam().file;
    const CBytes bytes = GetParam().damage(m_good.at(damaged));
    WriteFile(damaged.c_str(), bytes);
    OpenWindow();
    // Each helper is told whether its own file is still good. With the preferences damaged,
    // ExpectPrefs gets false and the other three get true, so damage that spreads to another
    // file's data is caught.
    ExpectMusicPrefs(damaged != kMusicPrefsFileName);
    ExpectPrefs(damaged != kPrefsFileName);
    ExpectLevels(damaged != kLevelFileName);
    ExpectSavedGame(damaged != kGameFileName);
    ExpectPlays(Window());
    // The notice is copied before the window closes, while the window is still there to be asked.
    const QString notice = Window().StartupNotice();
    CloseWindow();
    // The damaged file is kept beside the new one, byte for byte, and the player was told where.
    const std::vector<std::string> copies = KeptCopies(damaged);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0].c_str()), bytes);
    EXPECT_TRUE(notice.contains(QString::fromStdString(damaged))) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString::fromStdString(copies[0]))) << notice.toStdString();
    std::set<std::string> entries = Entries(Folder());
    // Once the copy is taken out, exactly the four usual names must be left: closing has written a
    // new file in place of the damaged one, and no other file remains.
    entries.erase(copies[0]);
    EXPECT_EQ(entries, kFourFiles);
}

// The lengths are chosen by the files' layout. In the preferences, byte 20 lies in the placement,
// the first tag stands at 44, and byte 60 lies in the colours behind it. In the level file, 8 +
// 150 is the header and half of the first 300-byte record, so that no level is complete; cuts that
// leave a level are in the MainWindowKeptLevels suite.
INSTANTIATE_TEST_SUITE_P(
    Files, MainWindowDamagedFile,
    ::testing::Values(CDamageCase{kMusicPrefsFileName, Truncated(0), "MusicPrefsEmpty"},
                      CDamageCase{kMusicPrefsFileName, Truncated(3), "MusicPrefsCutInTheTag"},
                      CDamageCase{kMusicPrefsFileName, Truncated(6), "MusicPrefsCutInTheSwitch"},
                      CDamageCase{kMusicPrefsFileName, WrongTag(0), "MusicPrefsWrongTag"},
                      CDamageCase{kPrefsFileName, Truncated(0), "PrefsEmpty"},
                      CDamageCase{kPrefsFileName, Truncated(20), "PrefsCutInThePlacement"},
                      CDamageCase{kPrefsFileName, Truncated(60), "PrefsCutInTheColours"},
                      CDamageCase{kPrefsFileName, WrongTag(44), "PrefsWrongTag"},
                      CDamageCase{kLevelFileName, Truncated(0), "LevelsEmpty"},
                      CDamageCase{kLevelFileName, Truncated(6), "LevelsCutInTheCount"},
                      CDamageCase{kLevelFileName, Truncated(8 + 150), "LevelsCutInTheFirstRecord"},
                      CDamageCase{kGameFileName, Truncated(0), "GameEmpty"},
                      CDamageCase{kGameFileName, Truncated(3), "GameCutInTheTag"},
                      CDamageCase{kGameFileName, Halved, "GameCutHalfWay"},
                      CDamageCase{kGameFileName, WrongTag(0), "GameWrongTag"}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of the four lengthened after its complete record: by one byte, or
// to gigabytes (sparse). Everything it holds is taken; it is kept as damaged.
struct CLengthenedCase {
    const char* file;
    std::uintmax_t size; // 0: one byte more
    const char* name;
};

void PrintTo(const CLengthenedCase& lengthened, std::ostream* out)
{
    *out << lengthened.name;
}

class MainWindowLengthenedFile : public MainWindowDamagedFiles,
                                 public ::testing::WithParamInterface<CLengthenedCase> {};

TEST_P(MainWindowLengthenedFile, TakesTheRecordTellsOnceAndKeepsTheFile)
{
    const std::string file = GetParam().file;
    CBytes bytes = m_good.at(file);
    if (GetParam().size == 0)
        bytes.push_back(0);
    WriteFile(file.c_str(), bytes);
    // The complete record is written first and the file is then extended. resize_file fills the
    // new part with zeros, which as a sparse file need take up hardly any disk space.
    if (GetParam().size != 0)
        std::filesystem::resize_file(Folder() / file, GetParam().size);
    // The size has to be noted before the window opens, because by the time it has closed, a new
    // and shorter file stands under this name.
    const std::uintmax_t size = std::filesystem::file_size(Folder() / file);
    OpenWindow();
    ExpectMusicPrefs(true);
    ExpectPrefs(true);
    ExpectLevels(true);
    ExpectSavedGame(true);
    ExpectPlays(Window());
    const QString notice = Window().StartupNotice();
    CloseWindow();
    const std::vector<std::string> copies = KeptCopies(file);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(std::filesystem::file_size(Folder() / copies[0]), size);
    // Only the file with one more byte is compared by content. For the large ones the size has to
    // do, since ReadFile would bring three gigabytes into memory.
    if (GetParam().size == 0) {
        EXPECT_EQ(ReadFile(copies[0].c_str()), bytes);
    }
    EXPECT_EQ(notice.count(QString::fromStdString(copies[0])), 1) << notice.toStdString();
    EXPECT_LT(std::filesystem::file_size(Folder() / file), size) << "the game wrote its own file";
}

// This is 3221225472, more than a signed 32-bit number can hold (2147483647), so a size kept in
// one would go wrong. The shift needs the ull suffix for the same reason: it would overflow an
// int.
constexpr std::uintmax_t kThreeGigabytes = 3ull << 30;

INSTANTIATE_TEST_SUITE_P(
    Files, MainWindowLengthenedFile,
    ::testing::Values(CLengthenedCase{kMusicPrefsFileName, 0, "MusicPrefsOneByteMore"},
                      CLengthenedCase{kMusicPrefsFileName, kThreeGigabytes, "MusicPrefsThreeGigabytes"},
                      CLengthenedCase{kPrefsFileName, 0, "PrefsOneByteMore"},
                      CLengthenedCase{kPrefsFileName, kThreeGigabytes, "PrefsThreeGigabytes"},
                      CLengthenedCase{kLevelFileName, 0, "LevelsOneByteMore"},
                      CLengthenedCase{kLevelFileName, kThreeGigabytes, "LevelsThreeGigabytes"},
                      CLengthenedCase{kGameFileName, 0, "GameOneByteMore"},
                      CLengthenedCase{kGameFileName, kThreeGigabytes, "GameThreeGigabytes"}),
    [](const auto& info) { return std::string(info.param.name); });

// Something under a file's name that is no regular file: refused at once,
// the player is told, and it is never replaced.
class MainWindowNotAFile : public MainWindowDamagedFiles,
                           public ::testing::WithParamInterface<const char*> {};

TEST_P(MainWindowNotAFile, IsLeftAsItIsAndThePlayerIsTold)
{
    const std::filesystem::path pipe = Folder() / kGameFileName;
    const std::filesystem::path zero = Folder() / GetParam();
    std::filesystem::remove(pipe);
    // The game file is a pipe in each case. Opening a pipe for reading normally waits until
    // someone writes to it, and nobody does here, so a window that simply opened it would hang.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // The parameter names a second file, which becomes a link to /dev/zero, a source that can be
    // read without end. When it names the game file itself, the pipe is tested alone and the loop
    // below just looks at the same name twice.
    if (zero != pipe) {
        std::filesystem::remove(zero);
        std::filesystem::create_symlink("/dev/zero", zero);
    }
    CMainWindow& window = OpenWindow();
    ExpectPlays(window);
    const QString notice = window.StartupNotice();
    for (const std::filesystem::path& file : {pipe, zero})
        EXPECT_TRUE(notice.contains(
            QStringLiteral("\"%1\" cannot be read").arg(QString::fromStdString(file.filename()))))
            << notice.toStdString();
    CloseWindow();
    // symlink_status looks at the entry itself and follows no link, so a regular file written in
    // place of the pipe would show up here.
    EXPECT_EQ(std::filesystem::symlink_status(pipe).type(), std::filesystem::file_type::fifo);
    if (zero != pipe) {
        EXPECT_EQ(std::filesystem::read_symlink(zero), "/dev/zero");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MainWindowNotAFile,
                         ::testing::Values(kGameFileName, kLevelFileName, kPrefsFileName,
                                           kMusicPrefsFileName),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so the
                             // dot is replaced: "gsdata.sav" gives "gsdata_sav".
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '.', '_');
                             return name;
                         });

// The counterpart of the damage tests: with four good files there is no notice and no copy, so
// what those tests find does come from the damage.
TEST_F(MainWindowDamagedFiles, FilesReadWholeKeepNoCopyAndTellNothing)
{
    CMainWindow& window = OpenWindow();
    EXPECT_TRUE(window.StartupNotice().isEmpty()) << window.StartupNotice().toStdString();
    CloseWindow();
    EXPECT_EQ(Entries(Folder()), kFourFiles);
}

// Changes to "gsdata.sav" that leave some or all of its levels: those are played.
struct CKeptLevelsCase {
    std::function<CBytes(CBytes)> change;
    const char* name;
    CNames kept;
    int current; // "CurrentStyle" 1, or 0 when it no longer names an entry
};

void PrintTo(const CKeptLevelsCase& c, std::ostream* out)
{
    *out << c.name;
}

class MainWindowKeptLevels : public MainWindowDamagedFiles,
                             public ::testing::WithParamInterface<CKeptLevelsCase> {};

TEST_P(MainWindowKeptLevels, PlaysTheLevelsRead)
{
    WriteFile(kLevelFileName, GetParam().change(m_good.at(kLevelFileName)));
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(test::SelectorItems(window), GetParam().kept);
    EXPECT_EQ(Controls(window).Levels().GetCurrentLevel(), GetParam().current);
    ExpectSavedGame(true);
}

// Sets the version word of "gsdata.sav", which is not examined.
CBytes Version7(CBytes bytes)
{
    bytes.at(0) = 7;
    return bytes;
}

// The first case keeps 458 bytes: the header, all of "Mine" and half of "Yours". One level is
// left, index 1 names nothing any more, and the current level becomes 0. A count of 5 over two
// complete records still gives both, so index 1 stays valid.
INSTANTIATE_TEST_SUITE_P(
    Changes, MainWindowKeptLevels,
    ::testing::Values(CKeptLevelsCase{Truncated(8 + 300 + 150), "CutInTheSecondRecord", {"Mine"}, 0},
                      CKeptLevelsCase{LevelCount(5), "CountingMoreRecordsThanItHolds", {"Mine", "Yours"}, 1},
                      CKeptLevelsCase{Version7, "AnotherVersion", {"Mine", "Yours"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowDamagedFiles, AWrongSecondPrefsTagKeepsColoursAndPatternButNotTheFrame)
{
    // WrongTag(92) builds the function and the second pair of parentheses applies it. A wrong tag
    // at 44 costs everything in this file; one at 92 costs only the frame, as what is read before
    // it is kept.
    WriteFile(kPrefsFileName, WrongTag(92)(m_good.at(kPrefsFileName)));
    CMainWindow& window = OpenWindow();
    EXPECT_EQ(Controls(window).BoardView().Colours(), OwnColours());
    EXPECT_EQ(Controls(window).BoardView().BackgroundPattern(), 4);
    EXPECT_EQ(window.frameGeometry(), kDefaultFrame);
}

// Folders under the four names: they can be neither read nor replaced.
class MainWindowUnreadableFiles : public CMainWindowTest {
  protected:
    void SetUp() override
    {
        CMainWindowTest::SetUp();
        for (const std::string& name : kFourFiles) {
            std::filesystem::create_directory(Folder() / name);
            // The file inside keeps the folder from being empty, so that a plain remove would
            // fail, and its text shows later that nobody touched it. The stream is a temporary, so
            // it is flushed and closed at the end of this statement.
            std::ofstream(Folder() / name / "keep.txt") << name;
        }
    }

    void ExpectFoldersKept()
    {
        EXPECT_EQ(Entries(Folder()), kFourFiles);
        for (const std::string& name : kFourFiles) {
            EXPECT_TRUE(std::filesystem::is_directory(Folder() / name)) << name;
            std::ifstream kept(Folder() / name / "keep.txt");
            std::string text;
            kept >> text;
            EXPECT_EQ(text, name);
        }
    }
};

TEST_F(MainWindowUnreadableFiles, TheWindowStartsWithTheDefaultsPlaysAndCloses)
{
    CMainWindow& window = OpenWindow();
    EXPECT_TRUE(Controls(window).IsMusicOn());
    EXPECT_EQ(Controls(window).BoardView().Colours(), kStartUpPieceColours);
    EXPECT_EQ(window.frameGeometry(), kDefaultFrame);
    // The list of levels stays empty, yet there is a game to play: it uses a level named "Default"
    // that does not appear in the selector.
    EXPECT_EQ(Controls(window).LevelSelector().count(), 0);
    EXPECT_EQ(window.Game().m_level.GetName(), "Default");
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength);
    ExpectPlays(window);
    test::TakePiece(window);
    // The player is told of each file that is left as it is.
    const QString notice = window.StartupNotice();
    for (const std::string& name : kFourFiles)
        EXPECT_TRUE(
            notice.contains(QStringLiteral("\"%1\" cannot be read").arg(QString::fromStdString(name))))
            << notice.toStdString();
    CloseWindow();
    ExpectFoldersKept();
    // The settings values do not depend on the folder.
    EXPECT_TRUE(Setting(test::kCurrentStyleKey).isValid());
    EXPECT_TRUE(Setting(test::kPrefFlagsKey).isValid());
}

TEST_F(MainWindowUnreadableFiles, ASecondWindowInTheSameFolderStartsAfresh)
{
    test::TakePiece(OpenWindow());
    CloseWindow();
    CMainWindow& window = OpenWindow();
    // Had the first game been saved, its held piece would have gone back to the queue and made it
    // one longer. The plain length shows that this is a new game.
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength);
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    ExpectPlays(window);
    CloseWindow();
    ExpectFoldersKept();
}

} // namespace
} // namespace zantrel::test
