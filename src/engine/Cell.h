#pragma once

#include <cstdint>

namespace zantrel {

// One board cell: -1 empty, 0 to 9 a piece colour index.
class CCell {
public:
    void Set(std::int32_t value) { m_colour = value; }
    std::int32_t Get() const { return m_colour; }
    bool IsEmpty() const { return m_colour == -1; }
    void Clear() { m_colour = -1; }

    std::int32_t m_colour = -1;
};

} // namespace zantrel
