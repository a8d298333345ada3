#pragma once

#include <QImage>
#include <QPoint>
#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Board.h"
#include "engine/Game.h"
#include "engine/Level.h"
#include "engine/Piece.h"
#include "engine/Random.h"
#include "fakes/SimFakes.h"
#include "support/CraftedGame.h"
#include "view/BoardView.h"
#include "view/BoardViewInternals.h"

namespace zantrel::test {

using Rgb3 = std::array<int, 3>;

// Pixel values the board draws with the start-up colours.
inline constexpr Rgb3 kNone{0, 0, 0};
inline constexpr Rgb3 kGrey{96, 96, 96};
inline constexpr Rgb3 kRedRgb{255, 0, 0};
inline constexpr Rgb3 kYellowRgb{255, 255, 0};
inline constexpr Rgb3 kGreenRgb{0, 255, 0};
inline constexpr Rgb3 kBlueRgb{0, 0, 255};
inline constexpr Rgb3 kWhiteRgb{255, 255, 255};

Rgb3 PixelAt(const QImage& image, int x, int y);
Rgb3 Channels(CColour colour);

CPiece MakePiece(std::initializer_list<CPieceCell> cells);

// A game as a saved-game file would hold it.
// Colour indices of the start-up colour table.
enum : int { kRed = 0, kYellow = 1, kGreen = 2, kBlue = 3, kMagenta = 4, kCyan = 5, kWhite = 7 };

// A 12 x 12 board that clears 2 x 1 rectangles, with red at (1, 0), white at
// (1, 1) and blue at (5, 5). The queue: a red-over-white pair, a vertical
// yellow triple, green, blue, magenta and cyan singles.
CCraftedGame StandardGame();

// A board view of 800 x 570 client pixels (the view is shown off-screen so that
// it gets its resize events) with a real game attached as the main window does it.
class CViewHarness {
  public:
    explicit CViewHarness(int width = 800, int height = 570);
    ~CViewHarness();

    // Loads the game, attaches it and brings the view up to date.
    void Load(const CCraftedGame& game);

    CBoardView& View() { return *m_view; }
    CGame& Game() { return m_game; }

    QPoint CellCentre(int column, int row) const;
    QPoint SlotCentre(int slot) const;
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton);
    void Move(QPoint point);
    // Takes the head of the queue and drops it with its centre on (column, row).
    void TakeAndDrop(int column, int row);
    void Ticks(int count);

  private:
    CRandom m_random;
    CGame m_game{m_random};
    fakes::CFakeScoreDisplay m_display;
    std::unique_ptr<CBoardView> m_view;
};

} // namespace zantrel::test

namespace zantrel::test {

// The plain colour in the middle of each cell of a slot's middle column, top to bottom.
std::array<Rgb3, 5> SlotColumn(const CBoardView& view, int slot, int column = 2);
// The pixel in the middle of a board cell.
Rgb3 CellMiddle(const CBoardView& view, int column, int row);
// What a second view of the game, of the view's size, colours and symbols, shows
// when it draws everything afresh, no piece held.
QImage FreshScreenImage(const CBoardView& view, CGame& game);
// What a whole paint of the view delivers into a window of the format, ratio and
// margin around the view (the view lying at (margin, margin)), as the window
// shows it: the view's part alone.
QImage PaintedIntoAWindow(CBoardView& view, QImage::Format format, int margin = 9);

} // namespace zantrel::test
