/*
 * Writes a made-up game state as a saved game: tag, level, board, number of pieces, the pieces,
 * score.
 */
#include "CraftedGame.h"

#include "engine/Archive.h"
#include "engine/FileTags.h"

namespace zantrel::test {

std::vector<std::uint8_t> SavedGameBytes(const CCraftedGame& game)
{
    CArchive archive;
    archive.WriteInt32(kSavedGameFileTag);
    // Level, board and pieces are serialized from copies, which leaves the caller's state
    // untouched.
    CLevel level = game.level;
    level.Serialize(archive);
    CBoard board = game.board;
    board.Serialize(archive);
    archive.WriteInt32(static_cast<std::int32_t>(game.queue.size()));
    for (CPiece piece : game.queue)
        piece.Serialize(archive);
    archive.WriteInt32(game.score);
    return archive.Buffer();
}

} // namespace zantrel::test
