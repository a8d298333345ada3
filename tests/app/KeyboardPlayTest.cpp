/*
 * Plays the game by sending key events straight to the main window's widgets and checks where the
 * held piece goes and what each move leaves behind. Comparison tests play one seeded game twice,
 * by keys and by clicks or Undo, and compare copies of the board and queue and the saved file.
 * Movement tests read the view's pointer as the held piece's centre and add the piece's relative
 * cells to find what it covers. Where an exact shape matters, a crafted game is written to the
 * game file before the window opens.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <deque>
#include <functional>
#include <set>

#include "AppTestSupport.h"
#include "engine/Random.h"
#include "support/CraftedGame.h"
#include "view/BoardView.h"
#include "view/ScoreDisplay.h"

namespace zantrel::test {
namespace {

// Two windows seeded with the same number are dealt the same pieces, which is what makes their
// results comparable.
constexpr std::uint32_t kSeed = 2026;

// Delivery is synchronous: when this returns, the window has already handled both events, so a
// test can check the game on its next line. The events stay on the stack because sendEvent, unlike
// postEvent, does not take ownership.
void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(&target, &press);
    QApplication::sendEvent(&target, &release);
}

// Each step is a full press and release, so a held key's auto-repeat plays no part here.
void SendKeys(QWidget& target, int key, int times)
{
    for (int i = 0; i < times; ++i)
        SendKey(target, key);
}

// Where the held piece's centre is drawn: the board cell under the view's pointer.
std::pair<int, int> HeldCell(CMainWindow& window)
{
    const QPoint pointer = Internals(Controls(window).BoardView()).Pointer();
    return Controls(window).BoardView().CellFromPoint(pointer.x(), pointer.y());
}

// How far the held piece's cells reach from its centre cell.
struct CPieceExtent {
    // Offsets from the centre cell, so left and top are zero or negative and right and bottom zero
    // or positive. A flat bar with offsets -1 to 2 gives left -1, right 2, top 0 and bottom 0.
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Starting from all zeros counts the centre cell itself, even for a piece that has no cell there.
CPieceExtent ExtentOf(const CPiece& piece)
{
    CPieceExtent extent;
    for (int i = 0; i < piece.GetCount(); ++i) {
        const auto [dx, dy] = piece.GetRelative(i);
        extent = {std::min(extent.left, dx), std::min(extent.top, dy), std::max(extent.right, dx),
                  std::max(extent.bottom, dy)};
    }
    return extent;
}

bool IsEmptyBoard(const CBoard& board)
{
    // The reference board takes the given board's own size, so a difference in size can never pass
    // for a filled cell.
    CBoard empty;
    empty.Reset(board.m_width, board.m_height);
    return board == empty;
}

// Copies the cells out, so that the result can still be compared after the window and its game
// have gone.
std::vector<std::vector<CPieceCell>> QueueCells(CGame& game)
{
    std::vector<std::vector<CPieceCell>> cells;
    for (int i = 0; i < game.GetQueueLength(); ++i)
        cells.push_back(game.GetQueuePiece(i)->m_cells);
    return cells;
}

// Fixture for playing the same deal more than once, each time in a window of its own.
class KeyboardPlay : public CMainWindowTest {
  protected:
    // A window whose game is dealt from kSeed.
    CMainWindow& OpenDealtWindow()
    {
        // The order matters: seeding after the window is open discards whatever opening it drew
        // from the generator, and the new game must come after the seed, or its queue would not
        // depend on it.
        CMainWindow& window = OpenWindow();
        ProgramRandom().Seed(kSeed);
        window.Game().NewGame(true);
        return window;
    }

    // Holds values only, no references into the window, because two results are compared after
    // both windows are closed.
    struct CResult {
        CBoard board;
        int score = 0;
        std::vector<std::vector<CPieceCell>> queue;
        std::vector<std::uint8_t> savedGame;
    };

    // Plays with `play` in a freshly dealt window, then closes it, which saves the game.
    CResult Play(const std::function<void(CMainWindow&)>& play)
    {
        CMainWindow& window = OpenDealtWindow();
        play(window);
        // The board, score and queue are copied while the window is still open; the file can only
        // be read after CloseWindow, since closing is what writes it.
        CResult result{window.Game().GetBoard(), window.Game().GetScore(), QueueCells(window.Game()), {}};
        CloseWindow();
        result.savedGame = ReadFile(kGameFileName);
        return result;
    }
};

// Both runs get the same two pieces, so any difference in the end comes from how the keys were
// handled.
TEST_F(KeyboardPlay, AWholeMoveByKeysEqualsTheSameMoveByClicks)
{
    const CResult byKeys = Play([](CMainWindow& window) {
        QWidget& client = Controls(window).Client();
        const CCellGrid& grid = Internals(Controls(window).BoardView()).BoardGrid();
        // Two moves: take, move, turn, drop.
        SendKey(client, Qt::Key_Return);
        // A failed ASSERT leaves only this lambda; Play still closes the window and the
        // comparisons below still run.
        ASSERT_EQ(window.Game().GetMode(), kModeHolding);
        // Integer halves, so a grid of 12 columns and 12 rows starts the piece at (6, 6).
        EXPECT_EQ(HeldCell(window), std::make_pair(grid.columns / 2, grid.rows / 2))
            << "starts at the centre";
        SendKeys(client, Qt::Key_Left, 3);
        SendKeys(client, Qt::Key_Down, 2);
        SendKey(client, Qt::Key_Space);
        // Enter on the keypad drops the first piece and Return the second, so both keys are
        // covered.
        SendKey(client, Qt::Key_Enter);
        EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
        SendKey(client, Qt::Key_Return);
        // The second piece starts from the centre again, not from where the first was dropped:
        // three steps right must end at centre + 3, the column clicked in the other run, and not
        // back at the centre.
        SendKeys(client, Qt::Key_Right, 3);
        SendKeys(client, Qt::Key_Up, 2);
        SendKey(client, Qt::Key_Return);
    });
    const CResult byClicks = Play([](CMainWindow& window) {
        const CCellGrid& grid = Internals(Controls(window).BoardView()).BoardGrid();
        TakePiece(window);
        // Turns the piece through the game itself, once, to match the single Space of the other
        // run.
        window.Game().TurnHeldPiece();
        DropOnCell(window, grid.columns / 2 - 3, grid.rows / 2 + 2);
        TakePiece(window);
        DropOnCell(window, grid.columns / 2 + 3, grid.rows / 2 - 2);
    });
    // Guards the comparisons: if no piece had been dropped in either run, two empty boards would
    // be equal too.
    EXPECT_FALSE(IsEmptyBoard(byKeys.board));
    EXPECT_TRUE(byKeys.board == byClicks.board);
    EXPECT_EQ(byKeys.score, byClicks.score);
    EXPECT_EQ(byKeys.queue, byClicks.queue);
    // For the same reason, two files that were never written must not count as equal.
    ASSERT_FALSE(byKeys.savedGame.empty());
    EXPECT_EQ(byKeys.savedGame, byClicks.savedGame);
}

// The run by Undo has no counterpart to the last Escape, so equal queues and saved games also show
// that this Escape changed nothing.
TEST_F(KeyboardPlay, EscapeWhileHoldingEqualsUndo)
{
    const CResult byEscape = Play([](CMainWindow& window) {
        SendKey(Controls(window).Client(), Qt::Key_Return);
        SendKey(Controls(window).Client(), Qt::Key_Escape);
        EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
        // Taking the piece was the only move, so once it is taken back nothing is left to undo.
        EXPECT_FALSE(Controls(window).UndoButton().isEnabled());
        // Without a held piece Escape takes nothing back.
        SendKey(Controls(window).Client(), Qt::Key_Return);
        // Dropped without an arrow key, so it lands on the centre cell, which the other run
        // clicks.
        SendKey(Controls(window).Client(), Qt::Key_Return);
        const CBoard dropped = window.Game().GetBoard();
        SendKey(Controls(window).Client(), Qt::Key_Escape);
        EXPECT_TRUE(window.Game().GetBoard() == dropped);
    });
    const CResult byUndo = Play([](CMainWindow& window) {
        TakePiece(window);
        Controls(window).UndoButton().click();
        TakePiece(window);
        const CCellGrid& grid = Internals(Controls(window).BoardView()).BoardGrid();
        DropOnCell(window, grid.columns / 2, grid.rows / 2);
    });
    EXPECT_TRUE(byEscape.board == byUndo.board);
    EXPECT_EQ(byEscape.queue, byUndo.queue);
    EXPECT_EQ(byEscape.savedGame, byUndo.savedGame);
}

TEST_F(KeyboardPlay, TheArrowKeysStopWhereThePiecesOuterCellsMeetTheBoardsEdge)
{
    CMainWindow& window = OpenDealtWindow();
    QWidget& client = Controls(window).Client();
    const CCellGrid& grid = Internals(Controls(window).BoardView()).BoardGrid();
    SendKey(client, Qt::Key_Return);
    const CPieceExtent extent = ExtentOf(window.Game().GetHeldPiece());
    // With a single cell all four reaches are zero, and stopping at the outer cells would look the
    // same as stopping at the centre.
    ASSERT_GT(extent.right - extent.left + extent.bottom - extent.top, 0) << "a piece of more than one cell";
    // The steps build on each other: each starts where the last one ended, so one coordinate
    // carries over. With left -1 and right 2 on 12 columns, Left stops at column 1 and Right at 12
    // - 1 - 2 = 9.
    const struct {
        int key;
        std::pair<int, int> cell;
    } steps[] = {
        {Qt::Key_Left, {-extent.left, grid.rows / 2}},
        {Qt::Key_Up, {-extent.left, -extent.top}},
        {Qt::Key_Right, {grid.columns - 1 - extent.right, -extent.top}},
        {Qt::Key_Down, {grid.columns - 1 - extent.right, grid.rows - 1 - extent.bottom}},
    };
    for (const auto& step : steps) {
        // More presses than the board has columns, so the last ones arrive at the edge and must do
        // nothing.
        SendKeys(client, step.key, grid.columns + 5);
        EXPECT_EQ(HeldCell(window), step.cell) << step.key;
        // Drawn as when the pointer hovers over the cell's centre.
        const CRect cell = grid.Cell(step.cell.first, step.cell.second);
        EXPECT_EQ(Internals(Controls(window).BoardView()).Pointer(),
                  QPoint(cell.left + cell.Width() / 2, cell.top + cell.Height() / 2));
    }
}

// A crafted game on an empty board whose queue holds only `piece`.
class KeyboardPlayOnCraftedGame : public KeyboardPlay {
  protected:
    // The file has to be written before OpenWindow, which resumes it. The level's board and the
    // board itself must agree on 12, and the distinct level name lets a test see that the file was
    // accepted.
    CMainWindow& OpenWith(const CPiece& piece)
    {
        CCraftedGame game;
        game.level =
            MakeLevel({.name = "Crafted", .colours = 6, .board = 12, .rectWidth = 4, .rectHeight = 3});
        game.board.Reset(12, 12);
        for (int i = 0; i < CGame::kQueueLength; ++i)
            game.queue.push_back(piece);
        WriteFile(kGameFileName, SavedGameBytes(game));
        return OpenWindow();
    }

    // Every cell of the held piece at the held cell, on the board.
    static std::vector<std::pair<int, int>> HeldCells(CMainWindow& window)
    {
        // Valid only while a piece is held, so callers collect the cells before the drop. A centre
        // at (1, 0) with an offset of (-1, 0) gives cell (0, 0).
        const auto [column, row] = HeldCell(window);
        const CPiece& held = window.Game().GetHeldPiece();
        std::vector<std::pair<int, int>> cells;
        for (int i = 0; i < held.GetCount(); ++i)
            cells.emplace_back(column + held.GetRelative(i).first, row + held.GetRelative(i).second);
        return cells;
    }

    // Takes a square board, whose valid columns and rows run from 0 to size - 1. An empty list
    // passes.
    static bool AllOnTheBoard(const std::vector<std::pair<int, int>>& cells, int size)
    {
        return std::all_of(cells.begin(), cells.end(), [size](const std::pair<int, int>& c) {
            return c.first >= 0 && c.second >= 0 && c.first < size && c.second < size;
        });
    }
};

// Three cells down column 0, then two more along the bottom row, filling part of a 3 x 3 square.
// Lopsided on purpose for the corners: its reach differs from side to side.
CPiece LShape()
{
    CPiece piece;
    for (const CPieceCell& cell : {CPieceCell{0, 0, 1}, CPieceCell{0, 1, 2}, CPieceCell{0, 2, 3},
                                   CPieceCell{1, 2, 4}, CPieceCell{2, 2, 5}})
        piece.AddCell(cell);
    return piece;
}

TEST_F(KeyboardPlayOnCraftedGame, APiecePushedIntoEachCornerDropsThereWithReturn)
{
    CMainWindow& window = OpenWith(LShape());
    // Had the file been refused, the rest would run on some other game and piece, so the test
    // stops here.
    ASSERT_EQ(window.Game().m_level.GetName(), "Crafted") << "the crafted game was taken";
    QWidget& client = Controls(window).Client();
    const struct {
        int horizontal, vertical;
    } corners[] = {{Qt::Key_Left, Qt::Key_Up},
                   {Qt::Key_Right, Qt::Key_Up},
                   {Qt::Key_Left, Qt::Key_Down},
                   {Qt::Key_Right, Qt::Key_Down}};
    for (const auto& corner : corners) {
        SCOPED_TRACE(testing::Message() << corner.horizontal << ", " << corner.vertical);
        SendKey(client, Qt::Key_Return);
        ASSERT_EQ(window.Game().GetMode(), kModeHolding);
        // Crossing 12 cells takes at most 11 steps, so 20 presses reach the edge from any starting
        // cell.
        SendKeys(client, corner.horizontal, 20);
        SendKeys(client, corner.vertical, 20);
        const std::vector<std::pair<int, int>> cells = HeldCells(window);
        ASSERT_TRUE(AllOnTheBoard(cells, 12));
        const auto touches = [&cells](auto edge) { return std::any_of(cells.begin(), cells.end(), edge); };
        // Together with the check that all cells are on the board, this shows the piece lies flush
        // against the edge, neither short of it nor beyond. Columns and rows run from 0 to 11.
        EXPECT_TRUE(touches([&](const std::pair<int, int>& c) {
            return c.first == (corner.horizontal == Qt::Key_Left ? 0 : 11);
        })) << "in the corner's column";
        EXPECT_TRUE(touches([&](const std::pair<int, int>& c) {
            return c.second == (corner.vertical == Qt::Key_Up ? 0 : 11);
        })) << "in the corner's row";
        SendKey(client, Qt::Key_Return);
        EXPECT_EQ(window.Game().GetMode(), kModeChoosing) << "Return dropped it";
        for (const auto& [x, y] : cells)
            EXPECT_FALSE(window.Game().GetBoard().CellAt(x, y).IsEmpty()) << x << ", " << y;
    }
}

TEST_F(KeyboardPlayOnCraftedGame, ATurnOverTheEdgeShiftsThePieceJustBackOntoTheBoard)
{
    // Cells lie within two of the piece's centre, or the saved game is refused.
    CPiece bar;
    // Four cells in a row at x = -1, 0, 1 and 2, with third values 1 to 4.
    for (int x = -1; x < 3; ++x)
        bar.AddCell({x, 0, x + 2});
    CMainWindow& window = OpenWith(bar);
    ASSERT_EQ(window.Game().m_level.GetName(), "Crafted") << "the crafted game was taken";
    QWidget& client = Controls(window).Client();
    SendKey(client, Qt::Key_Return);
    // Leaves the bar flat in the top left corner, on row 0 and columns 0 to 3, with its centre at
    // column 1.
    SendKeys(client, Qt::Key_Up, 20);
    SendKeys(client, Qt::Key_Left, 20);
    // Four turns bring the bar full circle, so each of its orientations is tried against the
    // corner.
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE(turn);
        SendKey(client, Qt::Key_Space);
        const std::vector<std::pair<int, int>> cells = HeldCells(window);
        EXPECT_TRUE(AllOnTheBoard(cells, 12));
        if (turn == 0) {
            // Upright about its centre (column 1) it reaches over the top edge,
            // and is shifted down no further than onto the board, and not sideways.
            int top = 12;
            // Starts from 12, one past the last row, so that any cell on the board lowers it.
            for (const auto& c : cells)
                top = std::min(top, c.second);
            EXPECT_EQ(top, 0);
            EXPECT_EQ(HeldCell(window).first, 1);
            EXPECT_TRUE(std::all_of(cells.begin(), cells.end(), [](const auto& c) { return c.first == 1; }));
        }
    }
    SendKey(client, Qt::Key_Return);
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing) << "Return dropped it";
}

TEST_F(KeyboardPlay, ThePieceStartsWhereThePointerLastWasOverTheBoard)
{
    CMainWindow& window = OpenDealtWindow();
    CBoardView& view = Controls(window).BoardView();
    const int last = Internals(view).BoardGrid().columns - 1;
    // The board must be square, since `last` serves below as both the last column and the last
    // row.
    ASSERT_EQ(Internals(view).BoardGrid().rows - 1, last);
    // The board's first and last cells count as much as any other.
    const std::pair<int, int> cells[] = {{2, 3}, {0, 4}, {0, 0}, {last, 0}, {4, last}};
    for (const auto& [column, row] : cells) {
        const CRect cell = Internals(view).BoardGrid().Cell(column, row);
        // One pixel inside the cell's corner rather than at its centre, so the start must come
        // from the cell and not from the exact point.
        const QPoint point(cell.left + 1, cell.top + 1);
        QMouseEvent move(QEvent::MouseMove, point, view.mapToGlobal(point), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        SendKey(Controls(window).Client(), Qt::Key_Return);
        // The pointer's cell, or the nearest that keeps every cell of the piece on the board.
        const CPieceExtent extent = ExtentOf(window.Game().GetHeldPiece());
        // With 12 columns and a piece reaching from -1 to 2, a pointer at column 0 gives 1 and at
        // column 11 gives 9.
        const int startColumn = std::clamp(column, -extent.left, last - extent.right);
        const int startRow = std::clamp(row, -extent.top, last - extent.bottom);
        EXPECT_EQ(HeldCell(window), std::make_pair(startColumn, startRow));
        SendKey(Controls(window).Client(), Qt::Key_Right);
        // A piece that already starts against the right edge stays there; otherwise it moves one
        // column from its start cell.
        EXPECT_EQ(HeldCell(window), std::make_pair(std::min(startColumn + 1, last - extent.right), startRow));
        // Puts the piece back, so the next round can take one again and the board stays empty.
        SendKey(Controls(window).Client(), Qt::Key_Escape);
        ASSERT_EQ(window.Game().GetMode(), kModeChoosing);
    }
}

TEST_F(KeyboardPlay, TheShortcutsDoWhatTheirButtonsDo)
{
    CMainWindow& window = OpenDealtWindow();
    QWidget& client = Controls(window).Client();
    SendKey(client, Qt::Key_Return);
    ASSERT_TRUE(Controls(window).UndoButton().isEnabled());
    SendKey(client, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    EXPECT_FALSE(Controls(window).UndoButton().isEnabled());
    // The queue was refilled when the piece was taken, so the returned piece makes it one longer
    // than usual.
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength + 1) << "the piece went back";

    // Takes and drops a piece, so that the new game has a board to clear.
    SendKey(client, Qt::Key_Return);
    SendKey(client, Qt::Key_Return);
    ASSERT_FALSE(IsEmptyBoard(window.Game().GetBoard()));
    SendKey(client, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(window.Game().GetMode(), kModeChoosing);
    EXPECT_EQ(window.Game().GetQueueLength(), CGame::kQueueLength);
    EXPECT_TRUE(IsEmptyBoard(window.Game().GetBoard()));

    // Comes last because it closes the window and ends the play.
    SendKey(client, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(ReadFile(kGameFileName).empty()) << "Exit saves the game";
}

TEST_F(KeyboardPlay, KeysNeverReachAButtonOrTheSelector)
{
    WriteLevelFile(
        {MakeLevel(
             {.name = "One", .colours = 5, .board = 12, .rectWidth = 4, .rectHeight = 3, .builtIn = true}),
         MakeLevel(
             {.name = "Two", .colours = 6, .board = 12, .rectWidth = 4, .rectHeight = 3, .builtIn = true})});
    CMainWindow& window = OpenDealtWindow();
    const int level = Controls(window).LevelSelector().currentIndex();
    // The keys go to the selector itself, not to the client. Return takes a piece and Escape puts
    // it back, so the game is ready for the Return sent to the Undo button below.
    for (int key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space})
        SendKey(Controls(window).LevelSelector(), key);
    EXPECT_EQ(Controls(window).LevelSelector().currentIndex(), level);
    // Enter on the Undo button takes a piece and does not press the button.
    SendKey(Controls(window).UndoButton(), Qt::Key_Return);
    EXPECT_EQ(window.Game().GetMode(), kModeHolding);
    EXPECT_TRUE(Controls(window).UndoButton().isEnabled());
}

TEST_F(KeyboardPlay, EveryPartOfTheWindowHasANameForAScreenReader)
{
    CMainWindow& window = OpenWindow();
    // A set drops duplicates, so six names at the end mean that no two parts share one.
    std::set<QString> names;
    for (QWidget* part : std::initializer_list<QWidget*>{
             &Controls(window).BoardView(), &Controls(window).ScoreDisplay(), &Controls(window).UndoButton(),
             FindButton(window, "New"), FindButton(window, "Help!"), &Controls(window).LevelSelector()}) {
        // FindButton gives null when no button has the text, and the next lines dereference the
        // pointer.
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(part->accessibleName().isEmpty()) << part->metaObject()->className();
        EXPECT_FALSE(part->accessibleDescription().isEmpty()) << part->metaObject()->className();
        names.insert(part->accessibleName());
    }
    EXPECT_EQ(names.size(), 6u);
    EXPECT_TRUE(Controls(window).BoardView().accessibleDescription().contains(QStringLiteral("queue")));
}

} // namespace
} // namespace zantrel::test
