#pragma once

#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Game.h"
#include "fakes/MusicFakes.h"
#include "fakes/SimFakes.h"
#include "music/MusicPlayer.h"

namespace zantrel::sim {

using fakes::CFakeBoardView;
using fakes::CFakeGameOverDialog;
using fakes::CFakeHighScoreDialog;
using fakes::CFakeMidiDevice;
using fakes::CFakeMusicHost;
using fakes::CFakeScoreDisplay;
using fakes::CFakeSongFolders;
using fakes::CFakeUndoControl;
using fakes::CSoundRecorder;

// A scenario line that cannot be run.
class CScenarioError : public std::runtime_error {
  public:
    CScenarioError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), m_line(line)
    {
    }
    int Line() const { return m_line; }

  private:
    int m_line;
};

// The real game controller wired to the fakes, driven one scenario line at a time.
class CSimulator {
  public:
    CSimulator();

    // Runs a whole scenario; throws CScenarioError at the first bad line.
    void RunScenario(std::istream& in);
    void RunLine(std::string_view line, int lineNumber);

    // The four result lines: score, mode, queue, sounds; then, once the music
    // player exists, every song start.
    void PrintSummary(std::ostream& out) const;

    CGame& Game() { return m_game; }
    const CFakeBoardView& View() const { return m_view; }
    const CSoundRecorder& Sounds() const { return m_sounds; }
    const CFakeGameOverDialog& GameOverDialog() const { return m_gameOver; }

    // Clicks as the real board view would pass them on: a cell off the board,
    // or a queue slot other than 0, is no move.
    void ClickCell(long long x, long long y);
    void ClickSlot(int slot);

  private:
    // The music commands; false when the command is none of them.
    bool RunMusicCommand(const std::string& command, std::string_view args, int lineNumber);
    CMusicPlayer& MusicPlayer(const std::string& command, int lineNumber);

    CFakeBoardView m_view;
    CFakeScoreDisplay m_display;
    CFakeUndoControl m_undo;
    CFakeHighScoreDialog m_highScores;
    CFakeGameOverDialog m_gameOver;
    CSoundRecorder m_sounds;
    CGame m_game;

    CFakeSongFolders m_songFolders;
    CFakeMidiDevice m_midiDevice;
    CFakeMusicHost m_musicHost;
    std::unique_ptr<CMusicPlayer> m_musicPlayer; // made by the "music" command
    int m_foldersPicked = 0;
};

} // namespace zantrel::sim
