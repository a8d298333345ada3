/*
 * Puts a file tag in front of the game's own serialised body and reads the two back, turning an
 * archive error into false.
 */
#include "SavedGameBytes.h"

#include "Archive.h"
#include "FileTags.h"
#include "Game.h"

namespace zantrel {

static_assert(kMaxSavedPieces == CGame::kQueueLength + 1, "a held piece and a full queue");

std::vector<std::uint8_t> SavedGameBytes(CGame& game)
{
    CArchive archive;
    archive.WriteInt32(kSavedGameFileTag);
    game.Serialize(archive);
    return archive.Buffer();
}

bool LoadSavedGameBytes(CGame& game, std::span<const std::uint8_t> bytes)
{
    CArchive archive(bytes);
    return LoadSavedGame(game, archive);
}

bool LoadSavedGame(CGame& game, CArchive& archive)
{
    try {
        if (archive.ReadInt32() != kSavedGameFileTag)
            return false;
        // The same Serialize writes the body and reads it, so a change to its layout affects both
        // directions.
        game.Serialize(archive);
        return true;
    } catch (const CArchiveError&) {
        return false;
    }
}

} // namespace zantrel
