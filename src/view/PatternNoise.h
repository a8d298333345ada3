#pragma once

#include <cstdint>
#include <vector>

// Noise for the background tiles. Everything repeats exactly with the tile, so
// the tiles join without seams, and everything comes from integer hashes, so
// the pictures are the same on every run.

namespace zantrel {

// A well-mixed value in [0, 1) of two coordinates and a seed.
double HashUnit(int x, int y, std::uint32_t seed);

// A tile of width x height pixels over which noise lattices wrap around.
class CTileNoise {
  public:
    CTileNoise(int width, int height, std::uint32_t seed) : m_width(width), m_height(height), m_seed(seed) {}

    // Gradient noise, about -1 to 1, at pixel (x, y) on a lattice of cellsX x cellsY
    // cells spanning the tile.
    double Gradient(double x, double y, int cellsX, int cellsY, std::uint32_t layer = 0) const;
    // Octaves of gradient noise, each with twice the cells and gain times the weight,
    // scaled back to about -1 to 1.
    double Fractal(double x, double y, int cellsX, int cellsY, int octaves, double gain = 0.5) const;

  private:
    struct CGradient {
        double x;
        double y;
    };
    // The unit gradients at the lattice points of one lattice and layer, row by row.
    struct CLattice {
        int cellsX;
        int cellsY;
        std::uint32_t layer;
        std::vector<CGradient> gradients;
    };
    // Made on first use; a tile asks for a handful of lattices many thousand times.
    const CLattice& LatticeFor(int cellsX, int cellsY, std::uint32_t layer) const;

    int m_width;
    int m_height;
    std::uint32_t m_seed;
    mutable std::vector<CLattice> m_lattices;
};

} // namespace zantrel
