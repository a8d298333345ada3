/*
 * Turns integer hashes into repeatable gradient noise that wraps at the tile's edges. Fractal sums
 * octaves from Gradient, which blends the unit vectors at the four corners of a lattice cell and
 * gets them through LatticeFor. That table cache grows inside const methods without a lock, so
 * concurrent calls on one CTileNoise need outside locking.
 */
#include "PatternNoise.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace zantrel {

namespace {

int Wrap(int value, int period)
{
    // The remainder takes the sign of value: with period 8, -1 gives -1 and becomes 7.
    const int r = value % period;
    return r < 0 ? r + period : r;
}

// std::floor without the library call that plain x86-64 code makes of it.
int FloorToInt(double value)
{
    // The cast cuts towards zero, so -0.3 gives 0 and is lowered to -1, while -2.0 stays -2. The
    // value must fit an int.
    const int truncated = static_cast<int>(value);
    return value < truncated ? truncated - 1 : truncated;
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
    // Multiplying carries changes only to higher bits; these shifts bring them back down.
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
    // Dividing by 2^32 keeps even the largest hash below 1.
    return HashCoords(x, y, seed) / 4294967296.0;
}

const CTileNoise::CLattice& CTileNoise::LatticeFor(int cellsX, int cellsY, std::uint32_t layer) const
{
    for (const CLattice& lattice : m_lattices)
        if (lattice.cellsX == cellsX && lattice.cellsY == cellsY && lattice.layer == layer)
            return lattice;
    const std::uint32_t seed =
        m_seed * 131u + layer * 7919u + static_cast<std::uint32_t>(cellsX * 31 + cellsY);
    CLattice lattice{cellsX, cellsY, layer, {}};
    lattice.gradients.reserve(static_cast<std::size_t>(cellsX) * cellsY);
    for (int j = 0; j < cellsY; ++j) {
        for (int i = 0; i < cellsX; ++i) {
            const double angle = 2 * std::numbers::pi * HashUnit(i, j, seed);
            lattice.gradients.push_back({std::cos(angle), std::sin(angle)});
        }
    }
    // The reference holds only until a later call adds a lattice, which may move the vector's
    // elements.
    return m_lattices.emplace_back(std::move(lattice));
}

double CTileNoise::Gradient(double x, double y, int cellsX, int cellsY, std::uint32_t layer) const
{
    const CLattice& lattice = LatticeFor(cellsX, cellsY, layer);
    // At x == m_width, u equals cellsX and wraps to lattice point 0, which is what joins the
    // tile's edges.
    const double u = x * cellsX / m_width;
    const double v = y * cellsY / m_height;
    const int i0 = FloorToInt(u);
    const int j0 = FloorToInt(v);
    const double fu = u - i0;
    const double fv = v - j0;
    const int i = Wrap(i0, cellsX);
    const int j = Wrap(j0, cellsY);
    const std::size_t row0 = static_cast<std::size_t>(j) * cellsX;
    const std::size_t row1 = static_cast<std::size_t>(j + 1 == cellsY ? 0 : j + 1) * cellsX;
    const int i1 = i + 1 == cellsX ? 0 : i + 1;
    auto dot = [](const CGradient& g, double dx, double dy) { return g.x * dx + g.y * dy; };
    // Each corner's gradient is dotted with the offset from that corner, so the noise is 0 at
    // lattice points.
    const double c00 = dot(lattice.gradients[row0 + i], fu, fv);
    const double c10 = dot(lattice.gradients[row0 + i1], fu - 1, fv);
    const double c01 = dot(lattice.gradients[row1 + i], fu, fv - 1);
    const double c11 = dot(lattice.gradients[row1 + i1], fu - 1, fv - 1);
    const double su = Fade(fu);
    const double sv = Fade(fv);
    const double top = c00 + su * (c10 - c00);
    const double bottom = c01 + su * (c11 - c01);
    // A single octave stays within about +-0.7; stretch it to +-1.
    return 1.4 * (top + sv * (bottom - top));
}

double CTileNoise::Fractal(double x, double y, int cellsX, int cellsY, int octaves, double gain) const
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Doubling keeps the cell counts whole, so each octave still wraps.
        sum +=
            weight * Gradient(x, y, cellsX << octave, cellsY << octave, static_cast<std::uint32_t>(octave));
        total += weight;
        weight *= gain;
    }
    // Three octaves at gain 0.5 divide by 1.75; octaves must be at least 1, or this is 0 / 0.
    return sum / total;
}

} // namespace zantrel
