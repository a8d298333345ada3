#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/MainWindow.h"
#include "app/MainWindowControls.h"
#include "engine/Board.h"
#include "engine/Level.h"
#include "engine/Piece.h"
#include "files/FileNames.h"
#include "support/CraftedGame.h"
#include "support/LevelBuilder.h"
#include "view/BoardViewInternals.h"

class QMenu;
class QPushButton;

namespace zantrel::test {

// Every test runs in a fresh working folder with settings of its own, so that
// the four files and the two settings values of one test never reach another.
class CMainWindowTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Builds a window in the working folder and shows it off-screen, so that
    // its children are laid out; an open window is closed first.
    CMainWindow& OpenWindow();
    // Closes the window the way the close box does, which saves everything.
    void CloseWindow();
    CMainWindow& Window() { return *m_window; }

    std::filesystem::path Folder() const;
    void WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) const;
    std::vector<std::uint8_t> ReadFile(const char* name) const;

    static void SetSetting(const char* key, const QVariant& value);
    static QVariant Setting(const char* key);

  private:
    QTemporaryDir m_folder;
    QString m_previousFolder;
    QTemporaryDir m_settingsFolder;
    std::unique_ptr<CMainWindow> m_window;
};

inline constexpr const char* kPrefFlagsKey = "Config/PrefFlags";
inline constexpr const char* kCurrentStyleKey = "Config/CurrentStyle";

// The two built-in levels the window tests put into "gsdata.sav": "Classic"
// (5 colours, 16 x 16, 4 x 3) and "Tiny" (3 colours, 10 x 10, 2 x 2).
CLevel ClassicLevel();
CLevel TinyLevel();
// The 300-byte record: two records are the same level when these agree.
std::vector<std::uint8_t> RecordBytes(const CLevel& level);
// Writes "gsdata.sav" into the working folder.
void WriteLevelFile(const std::vector<CLevel>& levels);

// A saved game as "gsd.sav" holds it.
CPiece SingleCell(int colour);

// The player's clicks on the board view: the head of the queue, a board cell.
void TakePiece(CMainWindow& window);
void DropOnCell(CMainWindow& window, int column, int row);

void TriggerCommand(CMainWindow& window, int commandId);
// The popup of the menu bar with this title, or null.
QMenu* FindPopup(CMainWindow& window, const QString& title);
// Lets the popup compute its check marks and enabling as when it opens.
void OpenPopup(CMainWindow& window, const QString& title);
// The strip's push button with this text, or null.
QPushButton* FindButton(CMainWindow& window, const QString& text);
// The level selector's items in order.
std::vector<std::string> SelectorItems(CMainWindow& window);
// Picks an item in the level selector as the player does.
void ChooseLevel(CMainWindow& window, int item);

// The names of the entries of a folder.
std::set<std::string> Entries(const std::filesystem::path& folder);

// The four files the game keeps in its folder.
inline const std::set<std::string> kFourFiles = {kMusicPrefsFileName, kPrefsFileName, kLevelFileName,
                                                 kGameFileName};

} // namespace zantrel::test
