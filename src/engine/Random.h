#pragma once

#include <cstdint>

namespace zantrel {

// The one random sequence of the program: piece dealing and the music player's
// song choice draw from it, so their order of draws is part of the game.
// state = state * 214013 + 2531011 (mod 2^32); a draw returns bits 16 to 30.
class CRandom {
public:
    void Seed(std::uint32_t seed) { m_state = seed; }
    int Next()
    {
        m_state = m_state * 214013u + 2531011u;
        return static_cast<int>((m_state >> 16) & 0x7FFF);
    }
    std::uint32_t State() const { return m_state; }

private:
    std::uint32_t m_state = 1;
};

// The program-wide generator.
CRandom& ProgramRandom();

} // namespace zantrel
