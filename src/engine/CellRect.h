#pragma once

#include <cstdint>

namespace zantrel {

// A rectangle of board cells; right and bottom lie one past the last column and row.
struct CCellRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;

    std::int32_t Width() const { return right - left; }
    std::int32_t Height() const { return bottom - top; }
    std::int32_t Area() const { return Width() * Height(); }
    bool operator==(const CCellRect&) const = default;
};

} // namespace zantrel
