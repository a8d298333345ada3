// The main window's settings: the two values kept through QSettings and the
// four files in the working directory.

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "GameFolder.h"
#include "LockFiles.h"
#include "MainWindow.h"
#include "OptionCommands.h"
#include "app/MusicPlayerWindow.h"
#include "engine/SavedGameBytes.h"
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
    m_fileKeeper->Found(kPrefsFileName, LoadPrefsFile(folder, m_prefs));
    // The placement is taken only from a whole record, so a file cut short
    // leaves the first start's; a stored rectangle of any size anywhere is
    // brought onto the screens.
    const CScreenRect frame = UsableFrame(m_prefs.placement.normalRect, AvailableScreenAreas());
    m_creationFrame = QRect(frame.left, frame.top, frame.width, frame.height);
    m_fileKeeper->Found(kLevelFileName, LoadLevelFile(folder, m_levels));
    ReadPrefFlags();
    m_levels.SetCurrentLevel(ReadCurrentStyle());
    // Without a saved game the current entry of the list is played.
    // A whole game followed by stray bytes is played too, and kept as damaged.
    m_fileKeeper->Found(kGameFileName, LoadGameFile(folder, m_game, &m_resumedSavedGame));
    if (!m_resumedSavedGame) {
        if (const CLevel* entry = m_levels.GetCurrentEntry())
            m_game.m_level = entry->Playable();
    } else {
        // The saved game's table and the list's (restored from a backup, say)
        // may each hold better scores: both keep the best of the two.
        m_levels.MergeScores(m_game.m_level);
    }
    ReadChallengeAndReplays();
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

CMainWindow::CSettingsValues CMainWindow::CurrentSettings() const
{
    CSettingsValues values{m_levels.GetCurrentLevel(), m_game.GetPrefFlags() & kKnownPrefFlags, {}};
    for (const CAidCommand& aid : kAidCommands)
        values.aids.push_back((m_boardView->*aid.isOn)());
    return values;
}

void CMainWindow::WriteSettings(const CSettingsValues& values) const
{
    QSettings settings;
    // A lock left by a killed writer must not hold up the exit.
    if (!ClearSettingsLock(settings.fileName()))
        return;
    settings.setValue(kCurrentStyleKey, values.currentStyle);
    settings.setValue(kPrefFlagsKey, values.prefFlags);
    if (std::ranges::find(values.aids, true) != values.aids.end()) {
        for (std::size_t i = 0; i < kAidCommands.size(); ++i)
            settings.setValue(AidSettingsKey(kAidCommands[i]), bool{values.aids[i]});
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

CPrefsRecord CMainWindow::CurrentPrefs() const
{
    CPrefsRecord prefs;
    prefs.placement = CurrentPlacement();
    prefs.colours = m_boardView->Colours();
    prefs.backgroundPattern = m_boardView->BackgroundPattern();
    return prefs;
}

CMusicPrefs CMainWindow::CurrentMusicPrefs() const
{
    CMusicPrefs prefs = m_musicPrefs;
    prefs.musicOn = m_musicOn;
    prefs.player = {m_musicPlayer->Player().IsMusicOn(), m_musicPlayer->Player().Folder()};
    return prefs;
}

std::array<CMainWindow::CFileBytes, 4> CMainWindow::CurrentFileBytes()
{
    // The game's table goes back into its list entry first, as the exit has it.
    m_levels.StoreBackScores(m_game.m_level);
    // In the order the exit writes them.
    return {{
        {kMusicPrefsFileName, MusicPrefsFileBytes(CurrentMusicPrefs())},
        {kPrefsFileName, PrefsFileBytes(CurrentPrefs())},
        {kLevelFileName, LevelFileBytes(m_levels)},
        {kGameFileName, SavedGameBytes(m_game)},
    }};
}

void CMainWindow::WriteFiles()
{
    // Each file stands alone: a failure leaves the old file and goes on. A
    // damaged file is kept before it is replaced; an unreadable one stays.
    for (const auto& [name, bytes] : CurrentFileBytes())
        m_fileKeeper->Write(name, bytes);
    WriteChallengeFile();
    KeepRecordingInProgress();
}

void CMainWindow::SaveChangedFiles()
{
    if (m_destroyed)
        return;
    // Only what differs from what the files hold; the recording goes with the
    // saved game, so that a game resumed after a kill is still recorded.
    for (const auto& [name, bytes] : CurrentFileBytes()) {
        if (m_fileKeeper->Holds(name, bytes))
            continue;
        m_fileKeeper->Write(name, bytes);
        if (std::string_view(name) == kGameFileName)
            KeepRecordingInProgress();
    }
    if (const CSettingsValues values = CurrentSettings(); values != m_savedSettings) {
        WriteSettings(values);
        m_savedSettings = values;
    }
}

void CMainWindow::SaveLevelFile()
{
    m_fileKeeper->Write(kLevelFileName, LevelFileBytes(m_levels));
}

void CMainWindow::OnHighScoreTableChanged(const CHighScoreTable& table)
{
    // The game takes the table only once the dialog has returned; the day's
    // or the list's entry takes it now, as it would at the exit, and the saved
    // game right after.
    if (m_delayedSave)
        m_delayedSave->SaveSoon();
    if (m_challengeDate) {
        m_challengeTables[*m_challengeDate] = table;
        WriteChallengeFile();
        return;
    }
    CLevel playing = m_game.m_level;
    playing.SetHighScores(table);
    if (m_levels.StoreBackScores(playing))
        SaveLevelFile();
}

void CMainWindow::StartSavingChanges()
{
    for (const auto& [name, bytes] : CurrentFileBytes())
        m_fileKeeper->NoteHeld(name, bytes);
    m_savedSettings = CurrentSettings();
    m_delayedSave = std::make_unique<CDelayedSave>([this] { SaveChangedFiles(); });
}

void CMainWindow::NoteWindowChange()
{
    if (m_delayedSave && !m_destroyed && !m_fileKeeper->Holds(kPrefsFileName, PrefsFileBytes(CurrentPrefs())))
        m_delayedSave->NoteChange();
}

void CMainWindow::NoteChange()
{
    if (m_delayedSave && !m_destroyed)
        m_delayedSave->NoteChange();
}

void CMainWindow::NoteInput(const QEvent& event)
{
    if (!m_delayedSave || m_destroyed)
        return;
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel: m_delayedSave->NoteChange(); break;
    case QEvent::MouseMove:
        // Only a held piece follows the pointer, and the saved game holds its place.
        if (m_game.GetMode() == kModeHolding)
            m_delayedSave->NoteChange();
        break;
    case QEvent::WindowUnblocked: m_delayedSave->OnDialogEnded(); break;
    default: break;
    }
}

QString CMainWindow::StartupNotice() const
{
    QStringList lines;
    for (const CFileKeeper::CDamagedFile& damaged : m_fileKeeper->DamagedFiles())
        lines << tr("\"%1\" is damaged. What could be read of it is used, and before the game first saves "
                    "over it the file is kept beside it as \"%2\".")
                     .arg(QString::fromStdString(damaged.fileName), QString::fromStdString(damaged.copyName));
    for (const std::string& unreadable : m_fileKeeper->UnreadableFiles())
        lines << tr("\"%1\" cannot be read. The game goes on without it and leaves the file as it is.")
                     .arg(QString::fromStdString(unreadable));
    lines << DamagedReplayNotice();
    if (lines.isEmpty())
        return {};
    lines.prepend(tr("In the game folder %1:").arg(QDir::toNativeSeparators(QDir::currentPath())));
    return lines.join(QStringLiteral("\n\n"));
}

} // namespace zantrel
