#pragma once

#include <optional>

#include "engine/Board.h"

namespace zantrel::test {

// The plain exhaustive rectangle search, cell by cell in scan order. The game's
// own search must return exactly the same rectangle on every board.
std::optional<CCellRect> ReferenceFindRectangle(const CBoard& board, int w, int h);
std::optional<CCellRect> ReferenceSearchRectangle(const CBoard& board, int w, int h);
CCellRect ReferenceGrowRectangle(const CBoard& board, int left, int top, int right, int bottom);

} // namespace zantrel::test
