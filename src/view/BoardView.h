#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QWidget>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "CellGrid.h"
#include "Drawing.h"
#include "ImageMemory.h"
#include "engine/BoardAppearance.h"
#include "engine/CellRect.h"
#include "engine/GameInterfaces.h"
#include "engine/Piece.h"

class QPainter;

namespace zantrel {

class CBoard;
class CGame;
class CPiece;

namespace test {
class CBoardViewInternals;
}

// The board window: the background pattern, the board in its frame, the four
// queue slots, the placed pieces, the held piece under the pointer, and the two
// animations. It draws into two off-screen images: the back image holds
// everything but the held piece, and the piece layer holds a picture kept
// while the back image changes under it. Painting copies the two and draws the
// held piece over them, straight into the window's backing store. It reads the
// game through m_game whenever it draws and never changes it.
class CBoardView : public QWidget, public IBoardView {
    Q_OBJECT

  public:
    static constexpr int kColourCount = kPieceColourCount;
    static constexpr int kBevelDepth = 6;
    static constexpr int kAnimationTimerId = 1;
    static constexpr int kAnimationPeriodMs = 100;
    static constexpr int kSlideFrames = 6;
    // How long the window must stay much smaller before its images give memory back.
    static constexpr int kCompactDelayMs = 2000;

    using CColourTable = std::array<CColour, kColourCount>;

    explicit CBoardView(QWidget* parent = nullptr);

    // The game drawn and clicked on. Not owned: it must outlive the view, or be
    // unset (null) first; without one the view draws only background and frames.
    void SetGame(CGame* game) { m_game = game; }

    // The piece colours, indexed by a cell's colour; ApplyColours shows a change.
    CColourTable& Colours() { return m_colours; }
    const CColourTable& Colours() const { return m_colours; }
    // The pattern tiled behind the board, 0 to kBackgroundPatternCount - 1; a
    // value outside becomes the nearest of them. ApplyColours shows a change.
    int BackgroundPattern() const { return m_backgroundPattern; }
    void SetBackgroundPattern(int pattern);
    // Repaints everything after a change of the colours or the background pattern.
    void ApplyColours();

    // Off by default. With symbols on, every cell carries its colour's symbol.
    bool ColourSymbols() const { return m_colourSymbols; }
    void SetColourSymbols(bool on);
    // With clears shown, the held piece over a cell where it fits outlines the
    // cells its drop would clear; over a cell where it does not fit it is dimmed.
    bool ShowClears() const { return m_showClears; }
    void SetShowClears(bool on);

    void SetBoardSize(int width, int height, int slotCount) override;
    void RedrawAll() override;
    void RedrawBoard() override;

    // The board cell under a client point, or (-1, -1) outside the board.
    std::pair<int, int> CellFromPoint(int x, int y) const;
    // The queue slot under a client point (0 = head of the queue), or -1.
    int QueueSlotFromPoint(int x, int y) const;
    // The centre of a board cell, in client points: where a held piece drawn
    // over that cell would drop.
    QPoint CellCentre(int column, int row) const;
    void SetPointer(int x, int y) override { m_pointer = QPoint(x, y); }
    // Where the held piece is drawn.
    QPoint Pointer() const { return m_pointer; }
    void RedrawHeldPiece() override;

    // Keyboard play: the very moves on the game that clicks and pointer moves
    // make. Enter without a held piece takes one as a click on slot 0 does and
    // brings it to the start cell; holding one, Enter drops it as a left click
    // where it is drawn. An arrow moves the held piece a cell; from off the
    // board it goes to the start cell: the cell under the pointer's last
    // position over the view, or the board's centre cell. The space bar turns
    // it. Wherever the keyboard puts the piece, every cell of it lies on the
    // board: it stops at the edge, and a turn over the edge shifts it back.
    void OnEnterKey();
    void OnArrowKey(int columns, int rows);
    void OnTurnKey();

    void StartFade(bool on) override;
    void StartNewPieceAnimation(bool on) override;

    static void DrawBevelCell(CRect r, CColour colour, int depth, QPainter& surface);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

  private:
    // The tests look inside through it.
    friend class test::CBoardViewInternals;

    void DrawQueueSlot(int slot);
    void DrawSlideFrame(int slot, int frame);
    // Dispatches a tick of one of the view's timers.
    void OnTimer(int timerId);
    void AnimationTick();
    // Moves the images into memory of their size (the compact timer's work).
    void CompactImages();

    // The piece's cells at origin + (dx, dy) x cell size.
    void DrawPiece(const CPiece& piece, int originX, int originY, int cellWidth, int cellHeight,
                   QPainter& surface) const;
    // As DrawPiece, but only the cells with firstRow <= dy < endRow.
    void DrawPieceRows(const CPiece& piece, int originX, int originY, int cellWidth, int cellHeight,
                       QPainter& surface, int firstRow, int endRow) const;

    // What the window shows: the back image with the piece layer and the held
    // piece over it, put together anew at every call.
    const QImage& ScreenImage() const;

    bool HasImages() const { return !m_backImage.isNull(); }
    bool IsGameRunning() const;
    bool IsAnimating() const { return m_fade > 0 || m_slideFrame >= 0; }
    // Arms the animation timer when an animation waits for ticks, disarms it
    // when none does, so that a board nobody touches never wakes.
    void ArmAnimationTimerWhileAnimating();
    void RedrawAllWhenRunning();
    // The layout of the board and the slots, and the background and frames
    // drawn for it; with fieldsDrawnNext the board's and the slots' fields are
    // left for the drawing of the board and the slots that follows at once.
    void LayOut(int width, int height, int slotCount, bool fieldsDrawnNext);
    // The layout's geometry alone: the grids and the frames' widths.
    void PlaceGrids(int width, int height, int slotCount);
    // Lays the same board out again (a new size, colours or pattern) and draws
    // all that a running game shows.
    void LayOutAgain();
    void DrawBackgroundAndFrames(bool fieldsDrawnNext);
    // What the frames, their fields and the bump edge cover of the client.
    QRegion DrawnOverByFrames(const CRect& client) const;
    void DrawFramesAndEdge(QPainter& surface, const CRect& client, bool fieldsDrawnNext) const;
    // A resize step's picture, all of it, into the window's own backing store
    // (the paint's device) instead of into the back image and then across: false,
    // with nothing drawn, where the device is not an image like the back image.
    bool PaintStraight(QPainter& painter);
    void DrawWholeLayout(QImage& target);
    // Draws the layout into the back image when the last paint drew it straight
    // into the window. The window shows that picture already: nothing is
    // repainted, which inside a paint would ask for a second one.
    void CatchUpBackImage();
    // Everything into the back image, as the window is to show it.
    void DrawAll();
    void DrawPlainBoard(QPainter& surface);
    // How a cell of the plain board looks: its colour, colour index and whether
    // it carries its symbol, in one value; kEmptyCellDrawn for an empty cell.
    using CCellLook = std::uint32_t;
    CCellLook WantedCellLook(const CBoard& board, int column, int row) const;
    void DrawBoardCellLook(QPainter& surface, int column, int row, CCellLook look) const;
    void DrawPlainBoardCell(QPainter& surface, int column, int row, CCellLook look) const;
    // The board (plain or fading) and a queue slot into the back image only.
    void PaintBoard();
    void PaintQueueSlot(int slot);
    void PaintQueueSlotOn(QImage& target, int slot) const;
    // Draws the cells whose colour differs from what the back image shows; their areas.
    std::vector<CRect> RedrawChangedCells();
    void DrawFadingBoard(QPainter& surface) const;
    // A cell of the board before the clear, faded where the clear emptied it;
    // false for a cell that was empty, which is left as it is.
    bool DrawFadingCell(QPainter& surface, const CBoard& before, const CBoard& board, int column,
                        int row) const;
    // A tick's new fading level: only the cleared sectors again when the back
    // image holds the last level, else the whole board.
    void RedrawFadeLevel();
    // Only the cells of the cleared sectors at the fading level, with their
    // diamonds: what changes from one level to the next. Their areas.
    std::vector<CRect> DrawFadingSectors(QPainter& surface) const;
    void DrawSectorDiamonds(QPainter& surface, const CCellRect& sector) const;
    void DrawEmptyBoardField(QPainter& surface) const;
    // The empty field's pixels in cells, a rectangle of whole cells.
    void DrawEmptyBoardCells(QPainter& surface, const CRect& cells) const;
    void DrawBoardCell(QPainter& surface, int column, int row, CColour colour, int colourIndex) const;
    // One cell of a piece or of the board: black right and bottom lines, the
    // bevel, and the colour's symbol when symbols are on.
    void DrawCell(QPainter& surface, const CRect& cell, CColour colour, int colourIndex) const;
    void DrawPieceCells(const std::vector<CPieceCell>& cells, int originX, int originY, int cellWidth,
                        int cellHeight, QPainter& surface, int firstRow, int endRow, bool dimmed) const;
    // The held piece as drawn at the pointer: where, whether dimmed and which
    // cells are outlined as clears are shown, and the area all of it covers.
    struct CHeldPicture {
        std::vector<CPieceCell> cells;
        int originX = 0;
        int originY = 0;
        bool dimmed = false;
        std::vector<std::pair<int, int>> cleared;
        CRect area;
    };
    CHeldPicture HeldPicture() const;
    void DrawHeldPicture(QPainter& surface, const CHeldPicture& picture) const;
    // The held piece over what a paint has just copied to the window.
    void PaintHeldPicture(QPainter& painter, const QRegion& region);
    // The view's part of the backing store the painter paints on, as an image
    // over the same pixels; none where the store is not an image like the back
    // image or the view does not lie whole in it.
    std::optional<QImage> StoreImage(QPainter& painter) const;
    void OutlineClearedCells(QPainter& surface, const std::vector<std::pair<int, int>>& cells) const;
    void DrawClearedDiamonds(QPainter& surface) const;
    // Shows the back image in r again and repaints it.
    void Publish(const CRect& r);
    // Lets the piece layer show r, starting from the back image there.
    void ShowOnLayer(const CRect& r);
    // Keeps what the window shows while the back image is drawn over with no
    // full redraw to follow.
    void KeepShownPicture();
    void Invalidate(const CRect& r);
    // Repaints the held piece where the window showed it and where it is now.
    void ShowHeldPicture();
    // A paint of parts whose areas add up to covered, within bounds of
    // boundsArea, goes part by part instead of as one rectangle: every copy has
    // a cost of its own, but so has every pixel of the gaps.
    static bool IsMostlyGaps(long long covered, long long boundsArea) { return 4 * covered < 3 * boundsArea; }
    // How long the screen shows a frame.
    qint64 FrameMs() const;
    // A left click: on queue slot 0 it takes the head of the queue, with the
    // pointer there; on a board cell it drops the held piece there.
    void ClickAt(QPoint point);
    void TakeFromQueueAt(QPoint point);
    std::pair<int, int> KeyboardStartCell() const;
    // Hovers the held piece over a board cell as the pointer at its centre
    // would: over the cell given, or the nearest one that keeps every cell of
    // the piece on the board.
    void HoverCell(int column, int row);

    CGame* m_game = nullptr;
    // Where paints draw the held piece, and the picture they draw there (none
    // after a full redraw, or once kept on the piece layer).
    CRect m_heldRect;
    CHeldPicture m_heldPicture;
    // Pointer moves come far more often than the screen shows frames: while the
    // pointer moves, the window is asked to show the held piece where it is at
    // most once a frame, the timer bringing the last move's picture. Until
    // then it may show the piece where it last asked, or where a paint of
    // something else drew it meanwhile: m_shownHeldRect.
    bool m_pointerMoving = false;
    CRect m_shownHeldRect;
    QElapsedTimer m_sinceHeldShown;
    QBasicTimer m_heldFrameTimer;
    QPoint m_pointer;
    std::optional<QPoint> m_mousePoint; // the pointer's last position over the view
    // The images live on memory that outlasts them while the window changes size.
    // Only the pages of the piece layer that it has shown are ever touched.
    CImageMemory m_layerMemory;
    CImageMemory m_backMemory;
    QImage m_pieceLayer;
    QImage m_backImage;
    // Where the window shows the piece layer; everywhere else it shows the back
    // image (the held piece goes over both).
    QRegion m_layerArea;
    mutable QImage m_screenPicture; // ScreenImage()'s
    // What the back image holds of the background tiles, so that a new layout
    // tiles again only where the last one drew something else: the pattern
    // (-1 while nothing is known), the size tiled, and what went over the tiles.
    struct CTiledBackground {
        int pattern = -1;
        QSize size;
        QRegion drawnOver;
    };
    CTiledBackground m_tiles;
    CCellGrid m_boardGrid{0, 0, 0, 0, 10, 10};
    int m_border = 7;     // the board's frame, rings included
    int m_slotMargin = 4; // the slots' frames
    std::vector<CCellGrid> m_slotGrids;
    CColourTable m_colours = kStartUpPieceColours;
    int m_backgroundPattern = 0;
    bool m_colourSymbols = false;
    bool m_showClears = false;
    double m_fade = -1.0;
    int m_slideFrame = -1;
    // What the back image shows of each board cell (column by column), as drawn
    // by the plain board; empty while unknown (before the first drawing, after
    // the background or a fading board went over it).
    static constexpr std::uint32_t kEmptyCellDrawn = 0xFFFFFFFF;
    std::vector<std::uint32_t> m_drawnCells;
    // The window shows the back image with the held piece drawn on top, as it
    // does from the first RedrawAll after the background was drawn.
    bool m_screenMatchesBack = false;
    // The back image holds a level of the fade under way: the rest of the board
    // as it was before the clear.
    bool m_fadeInBack = false;
    // The back image holds an older layout than the window: a resize step drew
    // the window's picture straight into its backing store.
    bool m_backBehind = false;
    QBasicTimer m_animationTimer;
    // Armed while the images' memory is much larger than the window.
    QBasicTimer m_compactTimer;
};

} // namespace zantrel
