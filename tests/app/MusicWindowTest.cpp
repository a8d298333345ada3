/*
 * Runs the main window's music player on real song files in the test's game folder and steps its
 * timer by hand, so that no test has to wait for the clock. Songs or preferences are written
 * before the window opens, as the player's song list is checked right after opening. The tests
 * then reach the player through the window's controls and compare its folder, songs, switch, timer
 * and device. For the folder dialog an answer is queued before the command that opens it, since
 * that command blocks until the dialog is closed.
 */
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/CommandIds.h"
#include "app/MusicPlayerWindow.h"
#include "files/MusicPrefsFile.h"

namespace zantrel::test {
namespace {

namespace fs = std::filesystem;

class MainWindowMusic : public CMainWindowTest {
  protected:
    // A songs folder in the game folder with one of the game's own songs.
    void AddSong(const fs::path& folder, const char* name = "a.mid")
    {
        // An existing folder is fine here, but copy_file throws when the target is already there,
        // so a name can be used once per folder.
        fs::create_directories(Folder() / folder);
        fs::copy_file(fs::path(ZANTREL_SOURCE_DIR) / "data" / "songs" / "ode-to-joy.mid",
                      Folder() / folder / name);
    }
    void Tick(CMainWindow& window, int count)
    {
        // Calls the player's handler directly, so the number of ticks is exact however long the
        // test takes.
        for (int i = 0; i < count; ++i)
            Controls(window).MusicPlayer().Player().OnTimer(CMusicPlayer::kTimerId);
    }
};

TEST_F(MainWindowMusic, ThePlayerIsAHiddenChildThatSleepsWithoutSongs)
{
    CMainWindow& window = OpenWindow();
    CMusicPlayerWindow& player = Controls(window).MusicPlayer();
    EXPECT_EQ(player.parentWidget(), &window);
    EXPECT_FALSE(player.isVisible());
    EXPECT_EQ(player.geometry(), QRect(0, 0, 16, 8));
    EXPECT_EQ(player.Player().Folder(), "songs");
    EXPECT_TRUE(player.Player().Songs().empty());
    EXPECT_FALSE(player.IsTimerRunning());
}

TEST_F(MainWindowMusic, MusicOnSwitchesThePlayerAndItsTimer)
{
    AddSong("songs");
    CMainWindow& window = OpenWindow();
    CMusicPlayerWindow& player = Controls(window).MusicPlayer();
    ASSERT_EQ(player.Player().Songs(), (std::vector<std::string>{"songs/a.mid"}));
    EXPECT_TRUE(player.IsTimerRunning());
    // The command toggles. The window opened with the music on, so the first trigger switches it
    // off and the second on again.
    TriggerCommand(window, kCmdMusicOn);
    EXPECT_FALSE(player.Player().IsMusicOn());
    EXPECT_FALSE(player.IsTimerRunning());
    TriggerCommand(window, kCmdMusicOn);
    EXPECT_TRUE(player.Player().IsMusicOn());
    EXPECT_TRUE(player.IsTimerRunning());
    EXPECT_EQ(player.Player().IdleTicks(), 0);
}

TEST_F(MainWindowMusic, TheFirstSongStartsAtTheThirdTickAndIsHandedBackWhenLoaded)
{
    AddSong("songs");
    CMainWindow& window = OpenWindow();
    IMidiSynthesizer& device = Controls(window).MusicPlayer().Device();
    // Two ticks are one short of the start, which pins the third as the one that begins the song.
    Tick(window, 2);
    EXPECT_FALSE(device.IsPlaying());
    Tick(window, 1);
    EXPECT_TRUE(device.IsPlaying());
    // The device already counts as playing while the song may still be loading. Waiting makes the
    // next two checks independent of how fast that goes.
    device.WaitUntilLoaded();
    EXPECT_FALSE(device.IsLoading());
    EXPECT_TRUE(device.IsPlaying());
}

TEST_F(MainWindowMusic, ASongThatCannotPlayIsToldOnceInABoxThatDoesNotStopTheMusic)
{
    fs::create_directories(Folder() / "songs");
    // The name ends in .mid but the content is no MIDI header, so the file is listed as a song and
    // fails only when played. The unnamed stream closes at the end of this statement, before the
    // window looks.
    std::ofstream(Folder() / "songs" / "broken.mid") << "RIFF....WAVE";
    CMainWindow& window = OpenWindow();
    // Goes two ticks past the third, where a song starts, so that a repeated complaint would show
    // as a second box.
    Tick(window, 5);
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_FALSE(boxes[0]->isModal());
    EXPECT_TRUE(boxes[0]->text().contains("songs/broken.mid")) << boxes[0]->text().toStdString();
    // -1 plus five ticks is 4: the failed start neither reset the count nor held it up.
    EXPECT_EQ(Controls(window).MusicPlayer().Player().IdleTicks(), 4) << "counted from -1";
    EXPECT_TRUE(Controls(window).MusicPlayer().IsTimerRunning());
}

// Answers the file dialog of "Set Music Folder" as soon as it is up.
void AnswerTheFolderDialog(CMainWindow& window, const QString& chosenFile, QStringList* seen)
{
    // Has to be queued before the command, and runs in the dialog's own event loop. The file name
    // is captured by copy because a caller may pass a temporary; seen must outlive the dialog.
    QTimer::singleShot(0, &window, [&window, chosenFile, seen]() {
        auto* dialog = window.findChild<QFileDialog*>("musicFolderDialog");
        ASSERT_NE(dialog, nullptr);
        *seen = {dialog->windowTitle(), dialog->nameFilters().join("|"), dialog->directory().absolutePath(),
                 dialog->fileMode() == QFileDialog::ExistingFile ? "existing" : "any"};
        // An empty name stands for Cancel.
        if (chosenFile.isEmpty()) {
            dialog->reject();
            return;
        }
        dialog->selectFile(chosenFile);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog keeps its own accept() protected
    });
}

TEST_F(MainWindowMusic, SetMusicFolderTakesTheFolderOfTheChosenFile)
{
    AddSong("songs");
    // The ending in capitals shows that the player's listing takes .MID as well as .mid.
    AddSong("calm", "b.MID");
    CMainWindow& window = OpenWindow();
    QStringList seen;
    const QString chosen = QDir::current().absoluteFilePath("calm/b.MID");
    AnswerTheFolderDialog(window, chosen, &seen);
    TriggerCommand(window, kCmdSetMusicFolder);
    EXPECT_EQ(seen, (QStringList{"Set Music Folder (by selecting any MIDI file in it)", "Midi Files (*.mid)",
                                 QDir::current().absoluteFilePath("songs"), "existing"}));
    // A chosen folder is kept as an absolute path, unlike the relative "songs" at the start, and
    // the song names carry it in front.
    const std::string folder = QDir::current().absoluteFilePath("calm").toStdString();
    EXPECT_EQ(Controls(window).MusicPlayer().Player().Folder(), folder);
    EXPECT_EQ(Controls(window).MusicPlayer().Player().Songs(), (std::vector<std::string>{folder + "/b.MID"}));

    CloseWindow();
    CMusicPrefs prefs;
    ASSERT_EQ(LoadMusicPrefsFile(Folder(), prefs), EFileCondition::Whole);
    EXPECT_EQ(prefs.player.folder, folder);
    EXPECT_TRUE(prefs.player.musicOn);
}

TEST_F(MainWindowMusic, CancellingTheFolderDialogKeepsTheFolder)
{
    AddSong("songs");
    CMainWindow& window = OpenWindow();
    QStringList seen;
    AnswerTheFolderDialog(window, "", &seen);
    TriggerCommand(window, kCmdSetMusicFolder);
    // Shows that the dialog really came up; without it an unchanged folder would prove nothing.
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_EQ(Controls(window).MusicPlayer().Player().Folder(), "songs");
}

TEST_F(MainWindowMusic, ThePlayersSwitchAndFolderComeFromTheMusicFile)
{
    AddSong("elsewhere");
    CMusicPrefs prefs;
    // Two separate switches: this one is read back from the window's controls, the one in
    // prefs.player from the player.
    prefs.musicOn = false;
    prefs.player = {false, "elsewhere"};
    ASSERT_TRUE(StoreMusicPrefsFile(Folder(), prefs));
    CMainWindow& window = OpenWindow();
    EXPECT_FALSE(Controls(window).IsMusicOn());
    EXPECT_FALSE(Controls(window).MusicPlayer().Player().IsMusicOn());
    EXPECT_EQ(Controls(window).MusicPlayer().Player().Folder(), "elsewhere");
    EXPECT_EQ(Controls(window).MusicPlayer().Player().Songs().size(), 1u);
    // A song was found, yet the timer rests because the music is off.
    EXPECT_FALSE(Controls(window).MusicPlayer().IsTimerRunning());
}

} // namespace
} // namespace zantrel::test
