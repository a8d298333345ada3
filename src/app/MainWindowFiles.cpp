// The main window's settings: the two values kept through QSettings and the
// four files in the working directory.

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "LockFiles.h"
#include "MainWindow.h"
#include "OptionCommands.h"
#include "app/MusicPlayerWindow.h"
#include "files/FileNames.h"
#include "files/GameFile.h"
#include "files/LevelFile.h"
#include "files/SavedFrame.h"
#include "view/BoardView.h"

namespace zantrel {

namespace {

const char* const kPrefFlagsKey = "Config/PrefFlags";
const char* const kCurrentStyleKey = "Config/CurrentStyle";

QString AidSettingsKey(const CAidCommand& aid)
{
    return QStringLiteral("%1/%2").arg(QLatin1StringView(kAidSettingsGroup),
                                       QLatin1StringView(aid.settingsKey));
}

// Only a plain "true" or "1" turns an aid on; anything else leaves it off.
bool ReadSwitch(const QString& key)
{
    const QString text = QSettings().value(key).toString().trimmed().toLower();
    return text == QStringLiteral("true") || text == QStringLiteral("1");
}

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

std::vector<CScreenRect> AvailableScreenAreas()
{
    std::vector<CScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        areas.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    return areas;
}

CPlacementRect ToPlacementRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

void CMainWindow::ReadStartupFiles()
{
    const std::filesystem::path folder = GameFolder();
    // What is found of each file decides what the exit write may do with it.
    m_fileKeeper.emplace(folder, std::time(nullptr));
    // A missing or foreign file leaves the music on with the player's defaults.
    m_fileKeeper->Found(kMusicPrefsFileName, LoadMusicPrefsFile(folder, m_musicPrefs));
    m_musicOn = m_musicPrefs.musicOn;
    const EFileCondition prefs = LoadPrefsFile(folder, m_prefs);
    m_fileKeeper->Found(kPrefsFileName, prefs);
    // A damaged rectangle could make a window of any size anywhere; it keeps the first-start frame.
    if (prefs == EFileCondition::Whole) {
        const CScreenRect frame = UsableFrame(m_prefs.placement.normalRect, AvailableScreenAreas());
        m_creationFrame = QRect(frame.left, frame.top, frame.width, frame.height);
    }
    m_fileKeeper->Found(kLevelFileName, LoadLevelFile(folder, m_levels));
    ReadPrefFlags();
    m_levels.SetCurrentLevel(ReadCurrentStyle());
    // Without a saved game the current entry of the list is played.
    const EFileCondition savedGame = LoadGameFile(folder, m_game);
    m_fileKeeper->Found(kGameFileName, savedGame);
    m_resumedSavedGame = savedGame == EFileCondition::Whole;
    if (!m_resumedSavedGame) {
        if (const CLevel* entry = m_levels.GetCurrentEntry())
            m_game.m_level = entry->Playable();
    }
}

void CMainWindow::ReadPrefFlags()
{
    m_game.SetPrefFlags(ReadSetting(kPrefFlagsKey, kDefaultPrefFlags));
}

void CMainWindow::ReadExtras()
{
    for (const CAidCommand& aid : kAidCommands)
        (m_boardView->*aid.setOn)(ReadSwitch(AidSettingsKey(aid)));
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
    const bool anyAidOn = std::ranges::any_of(
        kAidCommands, [this](const CAidCommand& aid) { return (m_boardView->*aid.isOn)(); });
    if (anyAidOn) {
        for (const CAidCommand& aid : kAidCommands)
            settings.setValue(AidSettingsKey(aid), (m_boardView->*aid.isOn)());
    } else {
        settings.remove(QLatin1StringView(kAidSettingsGroup));
    }
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "zantrel: could not write \"%s\": %s\n",
                     settings.fileName().toLocal8Bit().constData(),
                     settings.status() == QSettings::AccessError ? "no access" : "not a settings file");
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
    // Each file stands alone: a failure leaves the old file and goes on. A
    // damaged file is kept before it is replaced; an unreadable one stays.
    m_musicPrefs.musicOn = m_musicOn;
    m_musicPrefs.player = {m_musicPlayer->Player().IsMusicOn(), m_musicPlayer->Player().Folder()};
    if (m_fileKeeper->MayReplace(kMusicPrefsFileName))
        StoreMusicPrefsFile(folder, m_musicPrefs);
    CPrefsRecord prefs;
    prefs.placement = CurrentPlacement();
    prefs.colours = m_boardView->Colours();
    prefs.backgroundPattern = m_boardView->BackgroundPattern();
    if (m_fileKeeper->MayReplace(kPrefsFileName))
        StorePrefsFile(folder, prefs);
    if (m_fileKeeper->MayReplace(kLevelFileName))
        StoreLevelFile(folder, m_levels);
    if (m_fileKeeper->MayReplace(kGameFileName))
        StoreGameFile(folder, m_game);
}

QString CMainWindow::StartupNotice() const
{
    QStringList lines;
    for (const CFileKeeper::CDamagedFile& damaged : m_fileKeeper->DamagedFiles())
        lines << tr("\"%1\" is damaged. What could be read of it is used, and when the game ends the file "
                    "is kept beside it as \"%2\".")
                     .arg(QString::fromStdString(damaged.fileName), QString::fromStdString(damaged.copyName));
    for (const std::string& unreadable : m_fileKeeper->UnreadableFiles())
        lines << tr("\"%1\" cannot be read. The game goes on without it and leaves the file as it is.")
                     .arg(QString::fromStdString(unreadable));
    if (lines.isEmpty())
        return {};
    lines.prepend(tr("In the game folder %1:").arg(QDir::toNativeSeparators(QDir::currentPath())));
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace zantrel
