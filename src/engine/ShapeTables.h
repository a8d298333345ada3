#pragma once

#include <array>

namespace zantrel {

inline constexpr int kShapeBankCount = 8;

// One text table per bank, in bank order: a header line with the column numbers,
// then for each listed row of slots a line starting "row N" and four more lines.
// A slot's grid starts at text column 7 + 8 x slot column.
extern const std::array<const char*, kShapeBankCount> kShapeBankTables;

} // namespace zantrel
