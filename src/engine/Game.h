#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "Board.h"
#include "CellRect.h"
#include "GameInterfaces.h"
#include "Level.h"
#include "Piece.h"
#include "ShapeCatalogue.h"
#include "Sounds.h"

namespace zantrel {

class CArchive;

// Which moves apply: taking the head of the queue, or turning, dropping and
// putting back the held piece. The values are those the simulator prints.
enum GameMode : std::int32_t {
    kModeChoosing = 0, // no piece held
    kModeHolding = 1,  // a piece follows the pointer
};

// The option flags as bits of the stored "PrefFlags" value.
inline constexpr int kPrefSound = 1 << 0;
inline constexpr int kPrefScoreAnimation = 1 << 1;
inline constexpr int kPrefFadingSectors = 1 << 2;
inline constexpr int kPrefAnimateNewPieces = 1 << 3;
inline constexpr int kPrefRulesInCaption = 1 << 4;
inline constexpr int kPrefStartMaximised = 1 << 5;
// Every bit the game knows; others are dropped when the flags are stored.
inline constexpr int kKnownPrefFlags = kPrefSound | kPrefScoreAnimation | kPrefFadingSectors |
                                       kPrefAnimateNewPieces | kPrefRulesInCaption | kPrefStartMaximised;
// A first start: every option on.
inline constexpr int kDefaultPrefFlags = kKnownPrefFlags;

// The game controller: the state of one game, and the moves that the player's
// clicks make of it. It never draws; it talks to the windows around it only
// through the interfaces of GameInterfaces.h.
class CGame {
  public:
    static constexpr int kQueueLength = 10;
    static constexpr int kQueueSlots = 4;

    explicit CGame(CRandom& random = ProgramRandom());
    CGame(const CGame&) = delete;
    CGame& operator=(const CGame&) = delete;

    // The windows around the game. The game does not own them: each must stay
    // alive as long as the game may call it, or be detached (attached as null)
    // before it goes. A null pointer means nobody there: the call is skipped.
    void AttachViews(IBoardView* view, IScoreDisplay* display);
    void AttachUndoControl(IUndoControl* control) { m_undoControl = control; }
    void AttachDialogs(IHighScoreDialog* highScores, IGameOverDialog* gameOver)
    {
        m_highScoreDialog = highScores;
        m_gameOverDialog = gameOver;
    }
    void AttachSound(ISoundPlayer* sound) { m_sound = sound; }
    // Hears every input that takes effect, for a recording of the game.
    void AttachRecorder(IGameRecorder* recorder) { m_recorder = recorder; }

    // A seed every new game is dealt from (a day's challenge), or none: the
    // generator then goes on from where it is.
    void SetDealingSeed(std::optional<std::uint32_t> seed) { m_dealingSeed = seed; }

    // The player's moves, in board cells. Each does nothing where it does not
    // apply: taking while a piece is held, the others while none is.
    // Takes the head of the queue (a click on queue slot 0). The view draws the
    // piece at its pointer, so a view sets that first.
    void TakeFromQueue();
    // A quarter turn of the held piece (the right click).
    void TurnHeldPiece();
    // Drops the held piece with its position at that cell (a click on it);
    // where it does not fit, the piece stays held, at its new position. A cell
    // beyond the largest board is ignored.
    void DropHeldPieceAt(int column, int row);
    // Puts the held piece back at the head of the queue, as Undo does (Escape).
    void PutBackHeldPiece();
    // The pointer, in view client coordinates: the held piece follows it.
    void OnBoardMouseMove(int x, int y);

    void Undo();
    void NewGame(bool reset);
    bool EnterHighScore();
    void ShowHighScores();
    void SetScoreAnimation(bool on);
    void SetFadingSectors(bool on);
    void SetAnimateNewPieces(bool on);
    void RefillQueue();

    const CBoard& GetBoard() const { return m_board; }
    const CBoard& GetPreClearBoard() const { return m_preClearBoard; }
    const CPiece& GetHeldPiece() const { return m_held; }
    const std::vector<CCellRect>& GetClearedRects() const { return m_cleared; }
    // The n-th piece from the head of the queue, or null beyond its end.
    const CPiece* GetQueuePiece(int n) const;
    int GetQueueLength() const { return static_cast<int>(m_queue.size()); }
    int GetScore() const { return m_score; }
    GameMode GetMode() const { return m_mode; }
    bool IsUndoAvailable() const { return m_undoAvailable; }

    // The option flags as the kPref bits (the list is kGameOptions, in
    // GameOptions.h); SetPrefFlags ignores unknown bits.
    int GetPrefFlags() const;
    void SetPrefFlags(int flags);

    // The saved-game body. Loading validates everything before it changes the
    // game: on CArchiveError the game is exactly as it was.
    void Serialize(CArchive& archive);

    CLevel m_level;
    bool m_soundOn = true;
    bool m_scoreAnimation = true;
    bool m_fadingSectors = true;
    bool m_animateNewPieces = true;
    bool m_rulesInCaption = true;
    bool m_startMaximised = true;

  private:
    void RunGameOver();
    // EnterHighScore without the New that ends the game by the player's choice.
    bool OfferScore();
    // Undo's work, once it is known to apply: a put back is the same step.
    void TakeBackLastMove();
    void Record(EReplayMove move, int column = 0, int row = 0);
    int PointsForClear(const CCellRect& rect, int regionCells) const;
    void PlaySound(SoundId sound);
    void EnableUndo(bool on);

    CRandom& m_random;
    GameMode m_mode = kModeChoosing;
    CBoard m_board;
    IBoardView* m_view = nullptr;
    std::unique_ptr<CShapeCatalogue> m_catalogue;
    IScoreDisplay* m_scoreDisplay = nullptr;
    IUndoControl* m_undoControl = nullptr;
    IHighScoreDialog* m_highScoreDialog = nullptr;
    IGameOverDialog* m_gameOverDialog = nullptr;
    ISoundPlayer* m_sound = nullptr;
    IGameRecorder* m_recorder = nullptr;
    std::optional<std::uint32_t> m_dealingSeed;
    std::deque<CPiece> m_queue;
    CPiece m_held;
    std::int32_t m_score = 0;
    CBoard m_undoBoard;
    CPiece m_undoPiece;
    std::int32_t m_undoScore = 0;
    bool m_undoAvailable = false;
    CBoard m_preClearBoard;
    std::vector<CCellRect> m_cleared;
};

} // namespace zantrel
