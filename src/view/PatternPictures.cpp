#include "PatternPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "PatternNoise.h"

namespace zantrel {

namespace {

struct CShade {
    double r = 0;
    double g = 0;
    double b = 0;

    CShade operator*(double k) const { return {r * k, g * k, b * k}; }
    CShade operator+(const CShade& o) const { return {r + o.r, g + o.g, b + o.b}; }
};

CShade Mix(const CShade& a, const CShade& b, double t)
{
    return a * (1 - t) + b * t;
}

double Clamp01(double t)
{
    return std::clamp(t, 0.0, 1.0);
}

double SmoothStep(double edge0, double edge1, double x)
{
    const double t = Clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

QRgb ToRgb(const CShade& shade)
{
    auto channel = [](double c) { return std::clamp(static_cast<int>(std::lround(c)), 0, 255); };
    return qRgb(channel(shade.r), channel(shade.g), channel(shade.b));
}

template <typename PixelShade> QImage Paint(int width, int height, PixelShade shadeAt)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = ToRgb(shadeAt(x, y));
    }
    return image;
}

// Stone slabs: a wrapped jittered grid of seeds, each pixel belonging to its
// nearest seed, the joints where two slabs meet.
struct CSlab {
    double x;
    double y;
    CShade colour;
};

std::vector<CSlab> LayOutSlabs(int width, int height, int columns, int rows, std::uint32_t seed)
{
    const std::array<CShade, 4> stones = {CShade{136, 134, 128}, CShade{104, 104, 101}, CShade{128, 97, 70},
                                          CShade{104, 80, 60}};
    std::vector<CSlab> slabs;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Alternate rows are shifted by half a slab, as laid paving is.
            const double shift = (row % 2) * 0.5;
            const double x = (column + shift + 0.2 + 0.6 * HashUnit(column, row, seed)) * width / columns;
            const double y = (row + 0.25 + 0.5 * HashUnit(column, row, seed + 1)) * height / rows;
            const int kind = static_cast<int>(HashUnit(column, row, seed + 2) * stones.size());
            const double brightness = 0.88 + 0.24 * HashUnit(column, row, seed + 3);
            slabs.push_back({std::fmod(x, width), y, stones[kind] * brightness});
        }
    }
    return slabs;
}

double WrappedDelta(double d, int period)
{
    d = std::fmod(d, period);
    if (d > period / 2.0)
        d -= period;
    if (d < -period / 2.0)
        d += period;
    return d;
}

} // namespace

QImage DrawStoneSlabs(int width, int height)
{
    const CTileNoise noise(width, height, 11);
    const std::vector<CSlab> slabs = LayOutSlabs(width, height, 3, 4, 8);
    // Slabs are wider than high: distances across count for less.
    const double squeeze = 0.72;
    return Paint(width, height, [&](int px, int py) {
        // The joints wander a little, as hewn edges do.
        const double x = px + 2.2 * noise.Fractal(px, py, 8, 8, 3);
        const double y = py + 2.2 * noise.Fractal(px, py, 8, 8, 3, 0.5) * 0.9;
        double best = std::numeric_limits<double>::max();
        double second = best;
        int nearest = 0;
        int runnerUp = 0;
        for (int i = 0; i < static_cast<int>(slabs.size()); ++i) {
            const double dx = WrappedDelta(x - slabs[i].x, width) * squeeze;
            const double dy = WrappedDelta(y - slabs[i].y, height);
            const double d = dx * dx + dy * dy;
            if (d < best) {
                second = best;
                runnerUp = nearest;
                best = d;
                nearest = i;
            } else if (d < second) {
                second = d;
                runnerUp = i;
            }
        }
        // Distance to the joint between the two nearest slabs, and the way to it.
        const double jx = WrappedDelta(slabs[runnerUp].x - slabs[nearest].x, width) * squeeze;
        const double jy = WrappedDelta(slabs[runnerUp].y - slabs[nearest].y, height);
        const double span = std::hypot(jx, jy);
        const double toJoint = (second - best) / (2 * span);
        const double joint = 1.1 + 0.5 * noise.Gradient(px, py, 16, 16, 9);
        if (toJoint < joint)
            return CShade{12, 10, 8};
        const CSlab& slab = slabs[nearest];
        const double texture =
            1 + 0.10 * noise.Fractal(px, py, 8, 8, 4) + 0.05 * (HashUnit(px, py, 77) - 0.5);
        CShade colour = slab.colour * texture;
        // Worn edges catch the light from the top left and fall into shade at the bottom right.
        const double rim = 1 - SmoothStep(0, 3.5, toJoint - joint);
        const double facing = -(jx + jy) / (span * std::numbers::sqrt2);
        colour = colour * (1 + 0.35 * rim * facing);
        // Specks of lighter and darker grit.
        const double grit = HashUnit(px, py, 78);
        if (grit > 0.985)
            colour = colour * 1.25;
        else if (grit < 0.015)
            colour = colour * 0.7;
        return colour;
    });
}

QImage DrawMarbledRipples(int width, int height)
{
    const CTileNoise noise(width, height, 23);
    const CShade deep{28, 8, 42};
    const CShade body{82, 32, 104};
    const CShade vein{160, 110, 182};
    return Paint(width, height, [&](int x, int y) {
        // Ripples running across the tile, pushed about by smooth turbulence.
        double turbulence = 0;
        for (int octave = 0; octave < 4; ++octave)
            turbulence += std::abs(noise.Gradient(x, y, 2 << octave, 2 << octave, octave)) / (1 << octave);
        const double phase = 2 * std::numbers::pi * (1.0 * x / width + 2.0 * y / height) + 4.5 * turbulence;
        const double wave = 0.5 + 0.5 * std::sin(phase);
        CShade colour = Mix(deep, body, SmoothStep(0.1, 0.95, wave));
        // Pale veins along the crests, fading in and out along their length.
        const double crest = std::abs(std::sin(0.5 * phase - 0.4));
        const double veinStrength = SmoothStep(-0.3, 0.6, noise.Gradient(x, y, 3, 3, 4));
        colour = Mix(colour, vein, 0.75 * veinStrength * (1 - SmoothStep(0.0, 0.16, crest)));
        return colour * (1 + 0.08 * noise.Fractal(x, y, 16, 16, 2));
    });
}

QImage DrawContourBands(int width, int height)
{
    const CTileNoise noise(width, height, 37);
    // Eight bands per tile in four shades, so that the shades meet across the seam.
    constexpr int kBands = 8;
    const std::array<CShade, 4> shades = {CShade{246, 168, 200}, CShade{232, 134, 178}, CShade{250, 192, 216},
                                          CShade{222, 118, 164}};
    const CShade line{176, 70, 122};
    return Paint(width, height, [&](int x, int y) {
        const double level = kBands * static_cast<double>(y) / height + 1.6 * noise.Fractal(x, y, 2, 2, 3) +
                             0.5 * std::sin(2 * std::numbers::pi * 2.0 * x / width);
        const double band = std::floor(level);
        const double within = level - band;
        const int index = ((static_cast<int>(band) % 4) + 4) % 4;
        // Each band darkens a little towards its lower edge, then a fine contour line.
        CShade colour = shades[index] * (1.04 - 0.10 * within);
        const double edge = std::min(within, 1 - within);
        colour = Mix(colour, line, 0.85 * (1 - SmoothStep(0.02, 0.09, edge)));
        return colour;
    });
}

namespace {

QImage DrawSpeckle(int width, int height, std::uint32_t seed, const CShade& dark, const CShade& bright)
{
    const CTileNoise noise(width, height, seed);
    return Paint(width, height, [&](int x, int y) {
        // Soft clouds of colour on the black...
        const double mottle = SmoothStep(-0.35, 0.45, noise.Fractal(x, y, 5, 5, 4, 0.55));
        // ...broken up into specks of a few pixels and single grains.
        const double specks = SmoothStep(-0.25, 0.45, noise.Fractal(x, y, width / 5, height / 5, 2, 0.6));
        const double grain = HashUnit(x, y, seed + 1);
        const double light =
            mottle * (0.1 + 1.0 * specks + 0.3 * (grain - 0.5)) + (grain > 0.994 ? 0.5 : 0.0);
        return dark * Clamp01(light) + bright * std::max(0.0, light - 0.8);
    });
}

} // namespace

QImage DrawGreenSpeckle(int width, int height)
{
    return DrawSpeckle(width, height, 41, CShade{22, 112, 34}, CShade{90, 200, 100});
}

QImage DrawPurpleSpeckle(int width, int height)
{
    return DrawSpeckle(width, height, 53, CShade{92, 26, 112}, CShade{190, 110, 210});
}

QImage DrawGreenGrain(int width, int height)
{
    const CTileNoise noise(width, height, 61);
    const CShade light{120, 232, 70};
    const CShade dark{52, 170, 30};
    return Paint(width, height, [&](int x, int y) {
        // Fine fibres running down the tile, bent by a slow sway.
        const double sway = 3.0 * noise.Fractal(x, y, 2, 2, 2);
        const double fibres = noise.Fractal(x + sway, y, 24, 3, 2, 0.6);
        const double t = Clamp01(0.5 + 0.55 * fibres + 0.12 * (HashUnit(x, y, 62) - 0.5));
        return Mix(dark, light, t) * (1 + 0.06 * noise.Fractal(x, y, 6, 6, 2));
    });
}

QImage DrawWoodGrain(int width, int height)
{
    const CTileNoise noise(width, height, 71);
    constexpr int kRings = 5;
    const CShade early{210, 124, 54};
    const CShade late{124, 56, 18};
    return Paint(width, height, [&](int x, int y) {
        // Growth rings across the tile, warped into long flowing lines.
        const double warp =
            0.8 * noise.Fractal(x, y, 2, 3, 3) + 0.25 * std::sin(2 * std::numbers::pi * x / width);
        const double ring = kRings * static_cast<double>(y) / height + warp;
        const double within = ring - std::floor(ring);
        // Each ring darkens slowly, then gives way to the next over a pixel or two.
        const double t = std::pow(within, 3.0) * (1 - SmoothStep(0.92, 1.0, within));
        // Fine pores and streaks between the rings.
        const double streaks = 3 * ring - std::floor(3 * ring);
        const double pores = 0.10 * (1 - SmoothStep(0.0, 0.12, std::min(streaks, 1 - streaks)));
        const double fibres = 0.09 * noise.Fractal(x, y, 3, 45, 2) + 0.05 * (HashUnit(x, y, 72) - 0.5);
        return Mix(early, late, Clamp01(t + pores)) * (1 + fibres);
    });
}

} // namespace zantrel
