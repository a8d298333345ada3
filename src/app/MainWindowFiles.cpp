// The main window's settings: the two values kept through QSettings and the
// four files in the working directory.

#include <QDir>
#include <QSettings>

#include "LockFiles.h"
#include "MainWindow.h"
#include "files/GameFile.h"
#include "files/LevelFile.h"
#include "music/MusicPlayerWindow.h"
#include "view/BoardView.h"

namespace zantrel {

namespace {

const char* const kPrefFlagsKey = "Config/PrefFlags";
const char* const kCurrentStyleKey = "Config/CurrentStyle";

std::filesystem::path GameFolder()
{
    return QDir::currentPath().toStdString();
}

int ReadSetting(const char* key, int fallback)
{
    bool ok = false;
    const int value = QSettings().value(key, fallback).toInt(&ok);
    return ok ? value : fallback;
}

QRect ToQRect(const CPlacementRect& r)
{
    return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

CPlacementRect ToPlacementRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

void CMainWindow::ReadStartupFiles()
{
    const std::filesystem::path folder = GameFolder();
    // A missing or foreign file leaves the music on with the player's defaults.
    LoadMusicPrefsFile(folder, m_musicPrefs);
    m_musicOn = m_musicPrefs.musicOn;
    // A saved rectangle without area cannot hold the window; it keeps the first-start one.
    if (LoadPrefsFile(folder, m_prefs) && !ToQRect(m_prefs.placement.normalRect).isEmpty())
        m_creationFrame = ToQRect(m_prefs.placement.normalRect);
    LoadLevelFile(folder, m_levels);
    ReadPrefFlags();
    m_levels.SetCurrentLevel(ReadCurrentStyle());
    // Without a saved game the current entry of the list is played.
    m_resumedSavedGame = LoadGameFile(folder, m_game);
    if (!m_resumedSavedGame) {
        if (const CLevel* entry = m_levels.GetCurrentEntry())
            m_game.m_level = *entry;
    }
}

void CMainWindow::ReadPrefFlags()
{
    m_game.SetPrefFlags(ReadSetting(kPrefFlagsKey, kDefaultPrefFlags));
}

int CMainWindow::ReadCurrentStyle() const
{
    return ReadSetting(kCurrentStyleKey, 0);
}

void CMainWindow::WriteSettings() const
{
    QSettings settings;
    // A lock left by a killed writer must not hold up the exit.
    if (!ClearSettingsLock(settings.fileName()))
        return;
    settings.setValue(kCurrentStyleKey, m_levels.GetCurrentLevel());
    settings.setValue(kPrefFlagsKey, m_game.GetPrefFlags() & kKnownPrefFlags);
    settings.sync();
}

CWindowPlacement CMainWindow::CurrentPlacement() const
{
    CWindowPlacement placement;
    placement.showCommand = isMinimized() ? kShowMinimised : isMaximized() ? kShowMaximised : kShowNormal;
    placement.normalRect = ToPlacementRect(m_frameKeeper->NormalFrame());
    return placement;
}

void CMainWindow::WriteFiles()
{
    const std::filesystem::path folder = GameFolder();
    // Each file stands alone: a failure leaves the old file and goes on.
    m_musicPrefs.musicOn = m_musicOn;
    m_musicPrefs.player = {m_musicPlayer->Player().IsMusicOn(), m_musicPlayer->Player().Folder()};
    StoreMusicPrefsFile(folder, m_musicPrefs);
    CPrefsRecord prefs;
    prefs.placement = CurrentPlacement();
    prefs.colours = m_boardView->Colours();
    prefs.backgroundPattern = m_boardView->BackgroundPattern();
    StorePrefsFile(folder, prefs);
    StoreLevelFile(folder, m_levels);
    StoreGameFile(folder, m_game);
}

} // namespace zantrel
