#include "PatternNoise.h"

#include <cmath>
#include <numbers>

namespace zantrel {

namespace {

int Wrap(int value, int period)
{
    const int r = value % period;
    return r < 0 ? r + period : r;
}

// Smooth in value, slope and curvature at both ends.
double Fade(double t)
{
    return t * t * t * (t * (t * 6 - 15) + 10);
}

std::uint32_t HashCoords(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<std::uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13 | h >> 19) * 5u + 0xE6546B64u;
    h ^= static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

} // namespace

double HashUnit(int x, int y, std::uint32_t seed)
{
    return HashCoords(x, y, seed) / 4294967296.0;
}

double CTileNoise::Gradient(double x, double y, int cellsX, int cellsY, std::uint32_t layer) const
{
    const double u = x * cellsX / m_width;
    const double v = y * cellsY / m_height;
    const int i0 = static_cast<int>(std::floor(u));
    const int j0 = static_cast<int>(std::floor(v));
    const double fu = u - i0;
    const double fv = v - j0;
    const std::uint32_t seed =
        m_seed * 131u + layer * 7919u + static_cast<std::uint32_t>(cellsX * 31 + cellsY);
    auto corner = [&](int di, int dj) {
        const int i = Wrap(i0 + di, cellsX);
        const int j = Wrap(j0 + dj, cellsY);
        const double angle = 2 * std::numbers::pi * HashUnit(i, j, seed);
        return std::cos(angle) * (fu - di) + std::sin(angle) * (fv - dj);
    };
    const double su = Fade(fu);
    const double sv = Fade(fv);
    const double top = corner(0, 0) + su * (corner(1, 0) - corner(0, 0));
    const double bottom = corner(0, 1) + su * (corner(1, 1) - corner(0, 1));
    // A single octave stays within about +-0.7; stretch it to +-1.
    return 1.4 * (top + sv * (bottom - top));
}

double CTileNoise::Fractal(double x, double y, int cellsX, int cellsY, int octaves, double gain) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum +=
            weight * Gradient(x, y, cellsX << octave, cellsY << octave, static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= gain;
    }
    return sum / total;
}

} // namespace zantrel
