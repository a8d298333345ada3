/*
 * Builds boards, pieces and byte images for the engine tests and records what a game does to its
 * windows. CGameHarness ties this together: its constructor attaches the fakes to a game, Load
 * passes crafted content through the saved-game bytes, and the tests then make moves and read the
 * recorded calls, sounds and queue. The recording classes turn a call into one line of text with
 * its arguments, so a test can compare a whole sequence, order included.
 */
#include "EngineTestSupport.h"

#include <stdexcept>

#include "engine/Archive.h"
#include "engine/SavedGameBytes.h"

namespace zantrel::test {

// The first row sets the width; a row of another length or an unknown mark throws. No rows ask for
// a board of 0 by 0. The row is y and the character in it x, so rows[2][5] becomes cell (5, 2).
CBoard BoardFromRows(const std::vector<std::string>& rows)
{
    CBoard board;
    const int height = static_cast<int>(rows.size());
    const int width = height > 0 ? static_cast<int>(rows[0].size()) : 0;
    board.Reset(width, height);
    for (int y = 0; y < height; ++y) {
        if (static_cast<int>(rows[y].size()) != width)
            throw std::invalid_argument("board rows of different widths");
        for (int x = 0; x < width; ++x) {
            char mark = rows[y][x];
            if (mark >= '0' && mark <= '9')
                board.CellAt(x, y).Set(mark - '0');
            else if (mark != '.')
                throw std::invalid_argument("unknown board mark");
        }
    }
    return board;
}

std::string BoardPicture(const CBoard& board)
{
    std::string picture;
    for (int y = 0; y < board.m_height; ++y) {
        for (int x = 0; x < board.m_width; ++x) {
            // A negative value means an empty cell. Digits stand for colours 0 to 9, the range
            // BoardFromRows reads back.
            std::int32_t colour = board.CellAt(x, y).Get();
            picture += colour < 0 ? '.' : static_cast<char>('0' + colour);
        }
        picture += '\n';
    }
    return picture;
}

CPiece MakePiece(std::initializer_list<CPieceCell> cells, int x, int y)
{
    CPiece piece;
    for (const CPieceCell& cell : cells)
        piece.AddCell(cell);
    piece.SetPosition(x, y);
    return piece;
}

std::vector<std::pair<int, int>> RelativeCells(const CPiece& piece)
{
    std::vector<std::pair<int, int>> cells;
    for (int i = 0; i < piece.GetCount(); ++i)
        cells.push_back(piece.GetRelative(i));
    return cells;
}

// Joins four bytes, lowest first: 2C 01 00 00 gives 300. The bytes are widened to unsigned before
// the shift, so a high top byte does not overflow a signed int. An offset too near the end throws
// from at().
std::int32_t Int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(bytes.at(offset + i)) << (8 * i);
    return static_cast<std::int32_t>(value);
}

// Overwrites four existing bytes and does not grow the vector. Shifting the unsigned bits makes
// negative values plain: -1 is stored as FF FF FF FF.
void PutInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value)
{
    auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes.at(offset + i) = static_cast<std::uint8_t>(bits >> (8 * i));
}

void PutUInt16(std::vector<std::uint8_t>& bytes, std::size_t offset, std::uint16_t value)
{
    bytes.at(offset) = static_cast<std::uint8_t>(value);
    bytes.at(offset + 1) = static_cast<std::uint8_t>(value >> 8);
}

void CRecordingView::SetBoardSize(int width, int height, int slots)
{
    fakes::CFakeBoardView::SetBoardSize(width, height, slots);
    m_calls.push_back("SetBoardSize " + std::to_string(width) + " " + std::to_string(height) + " " +
                      std::to_string(slots));
}

void CRecordingScoreDisplay::SetTarget(int score)
{
    fakes::CFakeScoreDisplay::SetTarget(score);
    m_calls.push_back("SetTarget " + std::to_string(score));
}

void CRecordingScoreDisplay::ShowNow(int score)
{
    fakes::CFakeScoreDisplay::ShowNow(score);
    m_calls.push_back("ShowNow " + std::to_string(score));
}

void CRecordingScoreDisplay::SkipToTarget()
{
    fakes::CFakeScoreDisplay::SkipToTarget();
    m_calls.push_back("SkipToTarget");
}

// Recorded without a call to the base class, unlike the three methods above; the same holds for
// SetRate.
void CRecordingScoreDisplay::SetFormat(int minimumDigits, bool leadingBlanks)
{
    m_calls.push_back("SetFormat " + std::to_string(minimumDigits) + (leadingBlanks ? " 1" : " 0"));
}

void CRecordingScoreDisplay::SetRate(int divisor, int periodMs)
{
    m_calls.push_back("SetRate " + std::to_string(divisor) + " " + std::to_string(periodMs));
}

// Notes what it was shown before it picks the answer, so both ways out are counted. A replacement
// table wins over the typed name. Otherwise the name goes into row newEntry, and an index outside
// the table, such as -1, returns the table unchanged.
CHighScoreTable CScriptedHighScoreDialog::Run(const CHighScoreTable& table, int newEntry)
{
    ++m_shownCount;
    m_lastNewEntry = newEntry;
    m_lastShown = table;
    if (m_returnReplacement)
        return m_replacement;
    CHighScoreTable result = table;
    if (newEntry >= 0 && newEntry < kHighScoreCount)
        result.names[newEntry] = m_typedName;
    return result;
}

// The class declares random and the fakes before game, so they exist when the game is built and
// outlive it. The view's list is emptied last, so that calls made while attaching do not show up
// in a test.
CGameHarness::CGameHarness(std::uint32_t seed) : game(random)
{
    random.Seed(seed);
    game.AttachUndoControl(&undo);
    game.AttachDialogs(&highScores, &gameOver);
    game.AttachSound(&sounds);
    game.AttachViews(&view, &display);
    view.m_calls.clear();
}

// NewGame(false) has to follow the loading, and the lists are cleared after both, so that a test
// sees just the calls and sounds of its own moves. Content that the loader refuses throws, so a
// badly crafted case cannot pass unnoticed.
void CGameHarness::Load(const CCraftedGame& content)
{
    if (!LoadSavedGameBytes(game, SavedGameBytes(content)))
        throw std::invalid_argument("crafted saved game does not load");
    game.NewGame(false);
    view.m_calls.clear();
    display.m_calls.clear();
    sounds.m_played.clear();
}

std::vector<int> CGameHarness::SoundIds() const
{
    std::vector<int> ids;
    for (const fakes::CSoundRecorder::Played& sound : sounds.m_played)
        ids.push_back(sound.id);
    return ids;
}

// Copies the pieces, so the list keeps its state while the game moves on.
std::vector<CPiece> CGameHarness::Queue() const
{
    std::vector<CPiece> queue;
    for (int i = 0; i < game.GetQueueLength(); ++i)
        queue.push_back(*game.GetQueuePiece(i));
    return queue;
}

} // namespace zantrel::test
