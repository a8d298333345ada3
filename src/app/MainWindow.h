#pragma once

#include <QMainWindow>
#include <QRect>
#include <memory>
#include <optional>

#include "AudioSession.h"
#include "SoundPlayer.h"
#include "app/NormalFrameKeeper.h"
#include "audio/ModuleEffectChannel.h"
#include "engine/Game.h"
#include "engine/GameInterfaces.h"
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
    // The keys of play and the window's shortcuts, pressed or released anywhere
    // in the window; true when the key was the game's, so that no button or
    // selector sees it.
    bool OnPlayKey(const QKeyEvent& key);
    void SetAccessibleTexts();
    void PaintSelectorStrip();

    void OnNewButton();
    void OnUndoButton();
    void OnHelp();
    void OnAbout();
    void ChangeColours();
    void ShowCurrentRules();

    void FillLevelSelector();
    void OnLevelSelected(int item);
    void AddNewLevel();
    void DeleteThisLevel();

    // Settings and files, read before the window's children are built and
    // written when it goes; all in the one game folder.
    void ReadStartupFiles();
    void ReadPrefFlags();
    int ReadCurrentStyle() const;
    // Colour Symbols and Show Clears, into the board view.
    void ReadExtras();
    // The two values kept through QSettings.
    void WriteSettings() const;
    CWindowPlacement CurrentPlacement() const;
    void WriteFiles();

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
    std::unique_ptr<IHighScoreDialog> m_highScoreDialog;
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
    std::optional<QSize> m_maximisedSize;    // the client while last maximised
    std::optional<CFileKeeper> m_fileKeeper; // what start-up found of the four files
};

} // namespace zantrel
