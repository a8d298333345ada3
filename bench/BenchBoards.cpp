/*
 * Builds the boards and pieces that the benchmarks measure, from fixed seeds, so that runs can be
 * compared. There are three sources: games played by a scripted player, random fills settled by
 * the clearing loop, and painted patterns with a piece cut out of them. A fourth group covers the
 * fit test, with a board packed until a piece has no place and a copy of it with one hole. The
 * public functions at the end build their data on the first call and then hand out the same
 * object, so a caller that wants to change a case has to copy it.
 */
#include "BenchBoards.h"

#include <stdexcept>

#include "ClearingLoop.h"
#include "engine/ClearingSearch.h"
#include "engine/Random.h"
#include "engine/ShapeCatalogue.h"
#include "sim/Simulator.h"

namespace zantrel::bench {

namespace {

constexpr int kColours = 5;
constexpr int kCaseCount = 256;
constexpr int kBoardCells = kBenchBoardSide * kBenchBoardSide;

int Filled(const CBoard& board)
{
    int filled = 0;
    for (int x = 0; x < board.m_width; ++x)
        for (int y = 0; y < board.m_height; ++y)
            filled += board.IsEmptyAt(x, y) ? 0 : 1;
    return filled;
}

// Multiplying by ten keeps the test in whole numbers: of 576 cells, 288 to 403 may be filled,
// since 403 * 10 = 4030 is still within 576 * 7 = 4032.
bool IsMidGame(const CBoard& board)
{
    const int filled = Filled(board);
    return filled * 10 >= kBoardCells * 5 && filled * 10 <= kBoardCells * 7;
}

const CShapeCatalogue& Catalogue()
{
    static const CShapeCatalogue catalogue;
    return catalogue;
}

// The first seven-cell shape of the catalogue, one colour slot throughout.
CPiece SevenCellShape()
{
    for (int bank = 0; bank < kShapeBankCount; ++bank)
        for (int row = 0; row < CShapeCatalogue::kRows; ++row)
            for (int column = 0; column < CShapeCatalogue::kColumns; ++column) {
                const CPiece& shape = Catalogue().GetShape(bank, row, column);
                if (shape.GetCount() == 7)
                    return shape;
            }
    throw std::logic_error("the catalogue has no seven-cell shape");
}

// Turns a copy, so the caller's piece keeps its orientation; zero turns gives a plain copy.
CPiece Turned(const CPiece& piece, int turns)
{
    CPiece turned;
    turned.CopyFrom(piece);
    for (int t = 0; t < turns; ++t)
        turned.Rotate();
    return turned;
}

// Same-colour neighbours grow regions, other colours are in the way, and the
// board's edge keeps the heap compact.
int ContactRating(const CBoard& board, const CPiece& piece)
{
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    int rating = 0;
    for (int i = 0; i < piece.GetCount(); ++i) {
        auto [x, y] = piece.GetAbsolute(i);
        for (const auto& step : kSteps) {
            const int nx = x + step[0], ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= board.m_width || ny >= board.m_height) {
                rating += 1;
                continue;
            }
            const std::int32_t colour = board.CellAt(nx, ny).Get();
            if (colour == piece.GetColour(i))
                rating += 4;
            else if (colour >= 0)
                rating -= 1;
        }
    }
    return rating;
}

struct CMove {
    int turns = 0;
    int x = 0;
    int y = 0;
};

// A greedy player with noise: good enough to make clears, poor enough to let the
// board fill up, as a human's mid-game board does.
CMove ChooseMove(const CBoard& board, const CPiece& held, CRandom& noise)
{
    constexpr int kNoise = 48;
    CMove best;
    int bestRating = -1000000;
    for (int turns = 0; turns < 4; ++turns) {
        CPiece piece = Turned(held, turns);
        for (int x = 0; x < board.m_width; ++x)
            for (int y = 0; y < board.m_height; ++y) {
                piece.SetPosition(x, y);
                if (!board.FitsAt(piece))
                    continue;
                // The noise adds up to 47, enough to outweigh eleven same-colour contacts at 4
                // points each. One number is drawn for each place that fits, so a change to the
                // scan order or the fit test changes the recorded games.
                const int rating = ContactRating(board, piece) + noise.Next() % kNoise;
                if (rating > bestRating) {
                    bestRating = rating;
                    best = {turns, x, y};
                }
            }
    }
    return best;
}

CLevel BenchLevel()
{
    CLevel level;
    level.m_shapeSet = 1;
    level.m_twoColourPercent = 20;
    level.m_evilPercent = 5;
    level.m_colourCount = kColours;
    level.m_boardSize = kBenchBoardSide;
    level.m_rectWidth = 4;
    level.m_rectHeight = 3;
    return level;
}

std::vector<CDropCase> RecordPlayedDrops()
{
    constexpr int kMoveLimit = 100000;
    // This reseeds the generator the whole program shares, and does so before the simulator
    // exists, so that nothing drawn from it during setup can vary. The player's noise has a
    // generator of its own and does not disturb that sequence.
    ProgramRandom().Seed(20260101);
    CRandom noise;
    noise.Seed(4242);
    sim::CSimulator simulator;
    CGame& game = simulator.Game();
    // The level has to be in place before NewGame starts a game by its rules.
    game.m_level = BenchLevel();
    game.m_soundOn = false;
    game.NewGame(true);

    std::vector<CDropCase> drops;
    // Boards outside the fill range are played on but not recorded, so there are more moves than
    // drops. The move limit ends the loop even if games never reach that range.
    for (int move = 0; move < kMoveLimit && static_cast<int>(drops.size()) < kCaseCount; ++move) {
        game.TakeFromQueue();
        if (game.GetMode() == 0)
            continue; // the piece fitted nowhere and a new game has begun
        const CMove choice = ChooseMove(game.GetBoard(), game.GetHeldPiece(), noise);
        // The case is recorded before the drop, because it must hold the board without the piece.
        // It stores a turned copy; the held piece itself is turned below, and must be, since x and
        // y were chosen for that orientation.
        if (IsMidGame(game.GetBoard())) {
            CDropCase drop{game.GetBoard(), Turned(game.GetHeldPiece(), choice.turns),
                           game.m_level.m_rectWidth, game.m_level.m_rectHeight};
            drop.piece.SetPosition(choice.x, choice.y);
            drops.push_back(std::move(drop));
        }
        for (int t = 0; t < choice.turns; ++t)
            game.TurnHeldPiece();
        game.DropHeldPieceAt(choice.x, choice.y);
    }
    if (drops.size() < kCaseCount)
        throw std::logic_error("the played games gave too few mid-game boards");
    return drops;
}

std::vector<CDropCase> MakeRandomFillDrops()
{
    CRandom random;
    random.Seed(777);
    const CLevel level = BenchLevel();
    std::vector<CDropCase> drops;
    while (static_cast<int>(drops.size()) < kCaseCount) {
        CDropCase drop;
        drop.board.Reset(kBenchBoardSide, kBenchBoardSide);
        // The percentage follows the number of drops accepted so far: 50 for the first, 70 for the
        // twenty-first, then 50 again. A rejected board is retried at the same percentage with
        // fresh random cells.
        const int percent = 50 + static_cast<int>(drops.size()) % 21;
        for (int x = 0; x < kBenchBoardSide; ++x)
            for (int y = 0; y < kBenchBoardSide; ++y)
                if (random.Next() % 100 < percent)
                    drop.board.CellAt(x, y).Set(random.Next() % kColours);
        // Clearing first means that whatever the measured drop clears is caused by its piece. It
        // also empties cells, so the fill is tested afterwards; a board that started at 50 % can
        // fall below the range and is then discarded.
        RunClearingLoop<CClearingSearch>(drop.board, drop.rectWidth, drop.rectHeight);
        if (!IsMidGame(drop.board))
            continue;

        CPiece dealt = Catalogue().DrawShape(level.m_shapeSet, level.m_twoColourPercent, 0, random);
        CShapeCatalogue::ColourPiece(dealt, kColours, random);
        // The first place where the piece fits, scanning from a random cell.
        const int turns = random.Next() % 4;
        const int start = random.Next() % kBoardCells;
        drop.piece = Turned(dealt, turns);
        bool placed = false;
        // The scan visits each cell at most once and wraps past the end. Cell 30 is x = 1, y = 6,
        // as 30 = 1 * 24 + 6. If nothing fits in this one orientation, the board is dropped and a
        // new one is drawn.
        for (int k = 0; k < kBoardCells && !placed; ++k) {
            const int cell = (start + k) % kBoardCells;
            drop.piece.SetPosition(cell / kBenchBoardSide, cell % kBenchBoardSide);
            placed = drop.board.FitsAt(drop.piece);
        }
        if (placed)
            drops.push_back(std::move(drop));
    }
    return drops;
}

// A drop that completes the board given: the piece's cells are cut out of it and
// become the piece, in the colours they had.
CDropCase CompletingDrop(const CBoard& complete, int x, int y, int w, int h)
{
    CDropCase drop{complete, SevenCellShape(), w, h};
    drop.piece.SetPosition(x, y);
    for (int i = 0; i < drop.piece.GetCount(); ++i) {
        auto [cx, cy] = drop.piece.GetAbsolute(i);
        // The colour is read from the untouched complete board, and so survives the clearing of
        // the same cell in the drop's copy.
        drop.piece.SetColour(i, complete.CellAt(cx, cy).Get());
        drop.board.CellAt(cx, cy).Clear();
    }
    return drop;
}

// Calls colourOf once per cell, column by column. The order matters for callers that draw random
// numbers; a result of -1 leaves the cell empty.
template <typename ColourOf> CBoard PaintedBoard(ColourOf colourOf)
{
    CBoard board;
    board.Reset(kBenchBoardSide, kBenchBoardSide);
    for (int x = 0; x < kBenchBoardSide; ++x)
        for (int y = 0; y < kBenchBoardSide; ++y)
            board.CellAt(x, y).Set(colourOf(x, y));
    return board;
}

std::vector<CAdversarialSet> MakeAdversarialSets()
{
    const int mid = kBenchBoardSide / 2;
    const CBoard oneColour = PaintedBoard([](int, int) { return 0; });
    // Nested L-shaped bands four cells wide, each a large area of its own colour.
    const CBoard bands = PaintedBoard([](int x, int y) { return (std::min(x, y) / 4) % kColours; });
    // Two colours meeting along the diagonal: every cell starts a candidate whose
    // bound beats the best so far for a long stretch of the scan.
    const CBoard staircase = PaintedBoard([](int x, int y) { return x + y < kBenchBoardSide ? 0 : 1; });
    // 6 x 6 squares, no two neighbours alike: sixteen large regions, one clear each.
    const CBoard squares = PaintedBoard([](int x, int y) { return (x / 6 + 2 * (y / 6)) % kColours; });
    // 4 x 3 blocks, no two neighbours alike: one clear per block.
    const CBoard blocks = PaintedBoard([](int x, int y) { return (x / 4 + 2 * (y / 3)) % kColours; });
    CRandom random;
    random.Seed(99);
    const CBoard speckled = PaintedBoard([&random](int, int) { return random.Next() % kColours; });

    return {
        {"OneColourTarget1x1", {CompletingDrop(oneColour, mid, mid, 1, 1)}},
        {"OneColourTarget4x3", {CompletingDrop(oneColour, mid, mid, 4, 3)}},
        {"LargeBands", {CompletingDrop(bands, 2, mid, 4, 3)}},
        {"Staircase", {CompletingDrop(staircase, 3, 3, 4, 3)}},
        {"ManySquares", {CompletingDrop(squares, mid, mid, 4, 3)}},
        {"ManyBlocks", {CompletingDrop(blocks, mid, mid, 4, 3)}},
        {"SpeckledTarget1x1", {CompletingDrop(speckled, mid, mid, 1, 1)}},
    };
}

CBoard NearlyFullBoard(const CPiece& piece)
{
    CRandom random;
    random.Seed(31337);
    // About one cell in nine starts empty, some 64 of the 576.
    CBoard board =
        PaintedBoard([&random](int, int) { return random.Next() % 9 == 0 ? -1 : random.Next() % kColours; });
    // Fill one cell of every place the piece still fits until it fits nowhere.
    for (int turns = 0; turns < 4; ++turns) {
        CPiece turned = Turned(piece, turns);
        for (int x = 0; x < kBenchBoardSide; ++x)
            for (int y = 0; y < kBenchBoardSide; ++y) {
                turned.SetPosition(x, y);
                if (board.FitsAt(turned)) {
                    auto [cx, cy] = turned.GetAbsolute(random.Next() % turned.GetCount());
                    board.CellAt(cx, cy).Set(random.Next() % kColours);
                }
            }
    }
    return board;
}

} // namespace

// The vector lives until the program ends, so benchmarks may keep pointers into it.
const std::vector<CDropCase>& PlayedDrops()
{
    static const std::vector<CDropCase> drops = RecordPlayedDrops();
    return drops;
}

const std::vector<CDropCase>& RandomFillDrops()
{
    static const std::vector<CDropCase> drops = MakeRandomFillDrops();
    return drops;
}

const std::vector<CAdversarialSet>& AdversarialSets()
{
    static const std::vector<CAdversarialSet> sets = MakeAdversarialSets();
    return sets;
}

const CFitCase& NearlyFullNoFit()
{
    static const CFitCase fit = [] {
        CPiece piece = SevenCellShape();
        return CFitCase{NearlyFullBoard(piece), piece};
    }();
    return fit;
}

// Works on a copy of the no-fit case, which stays as it was.
const CFitCase& NearlyFullLateFit()
{
    static const CFitCase fit = [] {
        CFitCase late = NearlyFullNoFit();
        CPiece hole = Turned(late.piece, 3);
        // The bottom cell of the last column the scan reaches with this orientation.
        int maxX = hole.GetCell(0).m_x, maxY = hole.GetCell(0).m_y;
        for (const CPieceCell& cell : hole.m_cells) {
            maxX = std::max(maxX, cell.m_x);
            maxY = std::max(maxY, cell.m_y);
        }
        // Pushes the shape against the far edges: with largest offsets of 2 and 3 it goes to (21,
        // 20), and its outermost cells reach 23.
        hole.SetPosition(kBenchBoardSide - 1 - maxX, kBenchBoardSide - 1 - maxY);
        late.board.SetCells(hole, -1);
        // The hole could also admit an earlier orientation, as with a shape that looks the same
        // after a half turn, and the scan would then end early. The fourth needs no test, because
        // its cells have just been emptied.
        for (int turns = 0; turns < 3; ++turns)
            if (late.board.FitsSomewhere(Turned(late.piece, turns)))
                throw std::logic_error("the late-fit board lets an earlier orientation fit");
        return late;
    }();
    return fit;
}

} // namespace zantrel::bench
