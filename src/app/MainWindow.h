#pragma once

#include <QMainWindow>
#include <QRect>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AudioSession.h"
#include "DelayedSave.h"
#include "SoundPlayer.h"
#include "app/NormalFrameKeeper.h"
#include "audio/ModuleEffectChannel.h"
#include "engine/Game.h"
#include "engine/GameInterfaces.h"
#include "engine/ReplayRecorder.h"
#include "files/ChallengeFile.h"
#include "files/FileKeeper.h"
#include "files/LevelList.h"
#include "files/MusicPrefsFile.h"
#include "files/PrefsFile.h"

class QAction;
class QKeyEvent;
class QMenu;
class QPushButton;

namespace zantrel {

class CBoardView;
class CScoreDisplay;
class CColourCombo;
class CPropertyChangeWatcher;
class CMusicPlayerWindow;
class CHighScoreDialogRunner;
class CReplayPlayback;
enum class EReplayPace;
struct COptionCommand;

namespace test {
class CMainWindowControls;
}

// The game's only top-level window: the menu bar, a 30-pixel strip with the
// buttons, the level selector and the score, and the board view below it.
// It owns the game controller and every child window.
class CMainWindow : public QMainWindow, public IUndoControl {
    Q_OBJECT

  public:
    static constexpr int kStripHeight = 30;

    explicit CMainWindow(QWidget* parent = nullptr);
    ~CMainWindow() override;

    void EnableUndo(bool enable) override;
    void UpdateCaption(bool showRules);
    void LayOutChildren();

    // Saves everything once; every way of closing the game ends here.
    void OnDestroy();
    // What the player is told once at start-up about damaged or unreadable
    // files; empty when every file was read whole or absent.
    QString StartupNotice() const;

    CGame& Game() { return m_game; }

    // Plays a recording file in the board view (--replay); a damaged or
    // unreadable one is reported and nothing is played.
    void WatchReplayFile(const QString& fileName);

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The tests reach the children and the state through it.
    friend class test::CMainWindowControls;

    // The menu item of a command; null when no menu has it.
    QAction* CommandAction(int commandId) const;
    void OnCreate();
    void CreateMenus();
    void UpdateCommandStates();
    bool IsOptionOn(const COptionCommand& option) const;
    void SetOptionOn(const COptionCommand& option, bool on);
    void OnCommand(int commandId);
    void GiveFocusToSink();
    // Ctrl+N, Ctrl+Z and F10; the menu items carry their own.
    void CreateShortcuts();
    void OpenFirstMenu();
    // The keys of play act only while the focus sink has the focus and no
    // menu, popup or dialog is open.
    bool PlayKeysReachTheBoard() const;
    // A dialog of this window that closes gives the keyboard back to it.
    bool IsOwnedDialog(const QObject* object) const;
    void TakeBackTheKeyboard();
    // The keys of play, pressed or released anywhere in the window; true when
    // the key was the game's, so that no button or selector sees it.
    bool OnPlayKey(const QKeyEvent& key);
    void SetAccessibleTexts();
    void PaintSelectorStrip();

    void OnNewButton();
    void OnUndoButton();
    // Opens the manual; a box tells the player when it cannot be done.
    void OnHelp();
    void TellManualFailed(const QString& message);
    void OnAbout();
    void ChangeColours();
    void ShowCurrentRules();

    void FillLevelSelector();
    void OnLevelSelected(int item);
    void AddNewLevel();
    void DeleteThisLevel();

    // Recordings and the day's challenge (MainWindowReplays.cpp).
    static std::int64_t RecordingClock();
    void ReadChallengeAndReplays();
    void WriteChallengeFile();
    // The recording of a saved game goes with it into the next run.
    void ResumeRecording();
    void KeepRecordingInProgress();
    // A score went into the table, with its recording when the game was recorded.
    void OnScoreEntered(const CReplay* replay, int entry, const CHighScoreTable& table);
    void ShowHighScores();
    void PruneReplayFiles();
    void WatchHighScores();
    void WatchReplay(const CReplay& replay, EReplayPace pace);
    void PlayTodaysChallenge();
    void EnterChallenge(const CDate& date);
    // Back to the level of the list; nothing when no challenge is played.
    void LeaveChallenge();
    QStringList DamagedReplayNotice() const;

    // Settings and files, read before the window's children are built and
    // written when it goes; all in the one game folder.
    void ReadStartupFiles();
    void ReadPrefFlags();
    int ReadCurrentStyle() const;
    // Colour Symbols and Show Clears, into the board view.
    void ReadExtras();
    // The values kept through QSettings.
    struct CSettingsValues {
        int currentStyle = 0;
        int prefFlags = 0;
        std::vector<bool> aids; // in the order of kAidCommands
        bool operator==(const CSettingsValues&) const = default;
    };
    CSettingsValues CurrentSettings() const;
    void WriteSettings(const CSettingsValues& values) const;
    CWindowPlacement CurrentPlacement() const;
    CPrefsRecord CurrentPrefs() const;
    CMusicPrefs CurrentMusicPrefs() const;
    using CFileBytes = std::pair<const char*, std::vector<std::uint8_t>>;
    // The four files' names and bytes as the window would write them now.
    std::array<CFileBytes, 4> CurrentFileBytes();
    void WriteFiles();
    // While the game runs: the files whose bytes changed since they were last
    // written, and the settings values, as the exit writes them.
    void SaveChangedFiles();
    // The level list at once (a score entered, a level added or deleted).
    void SaveLevelFile();
    void OnHighScoreTableChanged(const CHighScoreTable& table);
    // What the game starts with counts as saved, so that only a change is written.
    void StartSavingChanges();
    // The frame or the window's state moved: a save is due if "prefs.sav" would change.
    void NoteWindowChange();
    // Input that may change the game arms the delayed save, as does a command.
    void NoteInput(const QEvent& event);
    void NoteChange();

    // The outer frame and the minimum size, kept by what the window manager reports.
    void WatchFrameExtents();
    void ObserveFrame();
    QMargins Decoration() const;

    // Audio closes for good after the players have gone; until then whatever
    // plays opens it, and a silence closes it again.
    CAudioSession m_audio;
    CModuleEffectChannel m_effects;
    CSoundPlayer m_soundPlayer{m_effects};
    CGame m_game;
    std::unique_ptr<CMusicPlayerWindow> m_musicPlayer; // a hidden child, ended before audio closes
    QWidget* m_client = nullptr;
    CBoardView* m_boardView = nullptr;
    CScoreDisplay* m_scoreDisplay = nullptr;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_undoButton = nullptr;
    QPushButton* m_helpButton = nullptr;
    QPushButton* m_focusSink = nullptr;
    CColourCombo* m_levelSelector = nullptr;
    std::unique_ptr<CHighScoreDialogRunner> m_highScoreDialog;
    std::unique_ptr<IHighScoreDialog> m_savingHighScoreDialog; // m_highScoreDialog, then the level list saved
    std::unique_ptr<IGameOverDialog> m_gameOverDialog;
    CPrefsRecord m_prefs;     // placement, colours and pattern as read at start-up
    CLevelList m_levels;      // also keeps the position of the current level
    CMusicPrefs m_musicPrefs; // the music switch and the music player's settings
    bool m_musicOn = true;
    bool m_resumedSavedGame = false; // "gsd.sav" was read at start-up
    bool m_destroyed = false;
    QRect m_creationFrame{10, 10, 400, 320}; // the stored normal frame, or the first start's
    std::optional<CNormalFrameKeeper> m_frameKeeper;
    std::unique_ptr<CPropertyChangeWatcher> m_frameExtentsWatcher;
    std::optional<QSize> m_maximisedSize;        // the client while last maximised
    std::optional<CFileKeeper> m_fileKeeper;     // what start-up found of the four files
    CSettingsValues m_savedSettings;             // as last written, or as read at start-up
    std::unique_ptr<CDelayedSave> m_delayedSave; // made once the window is built
    CReplayRecorder m_recorder{&CMainWindow::RecordingClock};
    CChallengeTables m_challengeTables;        // "challenge.sav"
    bool m_challengeFileFound = false;         // there at start-up, so it is written at exit
    std::optional<CDate> m_challengeDate;      // while a day's challenge is played
    std::vector<std::string> m_damagedReplays; // found at start-up, told once
    CReplayPlayback* m_playback = nullptr;     // while a recording is watched
};

} // namespace zantrel
