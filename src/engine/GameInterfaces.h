#pragma once

#include <cstdint>

#include "Level.h"
#include "ReplayMove.h"
#include "Sounds.h"

// What the game controller needs from the windows around it. The Qt windows
// implement these; the tests and the simulator use plain fakes. CGame holds
// them by pointer without owning them (see CGame::AttachViews): whoever makes
// one keeps it alive while the game may call it; a null pointer means nobody there.

namespace zantrel {

class IBoardView {
  public:
    virtual ~IBoardView() = default;
    // Where the pointer is, in client coordinates: the held piece is drawn there.
    virtual void SetPointer(int x, int y) = 0;
    virtual void RedrawHeldPiece() = 0;
    virtual void RedrawBoard() = 0;
    virtual void StartFade(bool on) = 0;
    virtual void StartNewPieceAnimation(bool on) = 0;
    virtual void SetBoardSize(int width, int height, int slots) = 0;
    virtual void RedrawAll() = 0;
};

class IScoreDisplay {
  public:
    virtual ~IScoreDisplay() = default;
    virtual void SetTarget(int score) = 0;
    virtual void ShowNow(int score) = 0;
    virtual void SkipToTarget() = 0;
    virtual void SetFormat(int minimumDigits, bool leadingBlanks) = 0;
    virtual void SetRate(int divisor, int periodMs) = 0;
};

// The one thing the controller asks of the main window.
class IUndoControl {
  public:
    virtual ~IUndoControl() = default;
    virtual void EnableUndo(bool on) = 0;
};

class IHighScoreDialog {
  public:
    virtual ~IHighScoreDialog() = default;
    // Shows the table modally, letting the player name entry newEntry (-1: none);
    // returns the table as the dialog leaves it.
    virtual CHighScoreTable Run(const CHighScoreTable& table, int newEntry) = 0;
};

class IGameOverDialog {
  public:
    virtual ~IGameOverDialog() = default;
    virtual void Run() = 0;
};

class ISoundPlayer {
  public:
    virtual ~ISoundPlayer() = default;
    // Starts a sound and returns at once. A no-stop sound (one whose row in
    // kSounds may not cut off) is skipped while another one plays; any other
    // sound replaces the one playing.
    virtual void Play(SoundId sound, bool noStop) = 0;
};

// Hears every input that takes effect, so that a game can be recorded.
class IGameRecorder {
  public:
    virtual ~IGameRecorder() = default;
    // A new game is about to be dealt with this level from this random state;
    // the game before it (if any) still holds its final score.
    virtual void OnNewGame(const CLevel& level, std::uint32_t randomState) = 0;
    // A move that changed the game; column and row only for a drop.
    virtual void OnMove(EReplayMove move, int column, int row) = 0;
    // The game's score went into the table at entry, and the table is now as
    // the high-score dialog left it.
    virtual void OnHighScore(std::int32_t score, int entry, const CHighScoreTable& table) = 0;
};

} // namespace zantrel
