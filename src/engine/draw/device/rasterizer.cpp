#include "engine/draw/device/rasterizer.h"

#include <algorithm>

// The loops over runs of pixels are kept simple enough for the compiler to vectorise. They multiply 32-bit lanes, which
// the oldest x86-64 processors cannot, so later ones get a version of their own.
#ifdef __x86_64__
#define WIDE_VECTORS_WHERE_POSSIBLE [[gnu::target_clones("avx2", "default"), gnu::flatten]]
#else
#define WIDE_VECTORS_WHERE_POSSIBLE
#endif

namespace engine {
namespace {

constexpr Pixel White = 0xFFFFFFFF;

/// Texel coordinates have 16 bits of fraction.
using Fixed = int64_t;
constexpr Fixed One = 1 << 16;

Fixed ToFixed(double value) {
    constexpr double Limit = 1e9;
    return static_cast<Fixed>(std::floor(std::clamp(value, -Limit, Limit) * One + 0.5));
}

/// The share of the next texel, of 256.
uint32_t Weight(Fixed coordinate) {
    return coordinate >> 8 & 0xFF;
}

ptrdiff_t TexelIndex(Fixed coordinate, int count) {
    return std::clamp<Fixed>(coordinate >> 16, 0, count - 1);
}

Pixel Mix(Pixel from, Pixel to, uint32_t weight) {
    constexpr uint32_t Pair = 0x00FF00FF;
    const uint32_t redBlue = (from & Pair) * (256 - weight) + (to & Pair) * weight;
    const uint32_t alphaGreen = (from >> 8 & Pair) * (256 - weight) + (to >> 8 & Pair) * weight;
    return (redBlue >> 8 & Pair) | (alphaGreen & ~Pair);
}

/// One texel coordinate as a function of the place on the screen.
struct Gradient {
    double perX = 0;
    double perY = 0;
    double atOrigin = 0;
    /// From one pixel of a run to the next.
    Fixed step = 0;

    Gradient(const std::array<Vertex, 3>& corners, double area, float Vec2::*axis, int texels) {
        const auto& [a, b, c] = corners;
        const double toB = (static_cast<double>(b.uv.*axis) - a.uv.*axis) * texels;
        const double toC = (static_cast<double>(c.uv.*axis) - a.uv.*axis) * texels;
        const Vec2 ab = b.position - a.position;
        const Vec2 ac = c.position - a.position;
        perX = (toB * ac.y - toC * ab.y) / area;
        perY = (toC * ab.x - toB * ac.x) / area;
        // Whole coordinates are the centres of texels; the nudge keeps rounding errors from blurring exact hits.
        atOrigin = static_cast<double>(a.uv.*axis) * texels - perX * a.position.x - perY * a.position.y - 0.5 + 0.002;
        step = ToFixed(perX);
    }

    Fixed AtPixel(int x, int y) const { return ToFixed(atOrigin + perX * (x + 0.5) + perY * (y + 0.5)); }
};

Pixel SamplePoint(const Bitmap& texture, Fixed u, Fixed v) {
    const Pixel* upper = texture.Row(static_cast<int>(TexelIndex(v, texture.height)));
    const Pixel* lower = texture.Row(static_cast<int>(TexelIndex(v + One, texture.height)));
    const ptrdiff_t left = TexelIndex(u, texture.width);
    const ptrdiff_t right = TexelIndex(u + One, texture.width);
    return Mix(Mix(upper[left], lower[left], Weight(v)), Mix(upper[right], lower[right], Weight(v)), Weight(u));
}

/// The usual case: the run follows a row of the texture. The texels that it passes are first mixed with the row below
/// into `line`, and the run is then drawn out of that.
void SampleRow(const Bitmap& texture, Fixed u, Fixed step, Fixed v, std::span<Pixel> run, std::vector<Pixel>& line) {
    const Fixed endU = u + step * (std::ssize(run) - 1);
    const ptrdiff_t first = TexelIndex(std::min(u, endU), texture.width);
    const ptrdiff_t count = TexelIndex(std::max(u, endU) + One, texture.width) - first + 1;
    const Pixel* upper = texture.Row(static_cast<int>(TexelIndex(v, texture.height))) + first;
    const Pixel* lower = texture.Row(static_cast<int>(TexelIndex(v + One, texture.height))) + first;
    if (std::ssize(line) <= count) line.resize(count + 1);
    Pixel* __restrict mixed = line.data();
    for (ptrdiff_t i = 0; i < count; ++i) mixed[i] = Mix(upper[i], lower[i], Weight(v));
    mixed[count] = mixed[count - 1];

    const auto start = static_cast<int32_t>(u - first * One);
    const auto last = static_cast<int32_t>((count - 1) * One);
    const auto length = static_cast<int32_t>(run.size());
    Pixel* __restrict pixels = run.data();
    if (step == One && start >= 0 && length <= count) {
        for (int32_t i = 0; i < length; ++i) pixels[i] = Mix(mixed[i], mixed[i + 1], Weight(start));
        return;
    }
#ifndef __clang__
#pragma GCC ivdep
#endif
    for (int32_t i = 0; i < length; ++i) {
        const int32_t at = std::min(std::max(start + i * static_cast<int32_t>(step), 0), last);
        pixels[i] = Mix(mixed[at >> 16], mixed[(at >> 16) + 1], at >> 8 & 0xFF);
    }
}

/// The texels themselves, where the run shows them one for one; otherwise empty.
std::span<const Pixel> ExactTexels(const Bitmap& texture, Fixed u, Fixed step, Fixed v, size_t count) {
    const bool inside = u >= 0 && (u >> 16) + static_cast<Fixed>(count) <= texture.width;
    if (step != One || Weight(u) != 0 || Weight(v) != 0 || !inside) return {};
    return {texture.Row(static_cast<int>(TexelIndex(v, texture.height))) + (u >> 16), count};
}

/// What the texture shows along the run that starts at (x, y). The answer is `run`, or a piece of the texture.
std::span<const Pixel> Sample(const Bitmap& texture, const Gradient& u, const Gradient& v, int x, int y,
                              std::span<Pixel> run, std::vector<Pixel>& line) {
    // `SampleRow` counts in 32 bits.
    constexpr Fixed Reach = 1 << 30;
    const Fixed startU = u.AtPixel(x, y);
    const Fixed startV = v.AtPixel(x, y);
    if (v.step != 0 || std::abs(startU) + std::abs(u.step) * std::ssize(run) > Reach) {
        for (ptrdiff_t i = 0; i < std::ssize(run); ++i) {
            run[i] = SamplePoint(texture, startU + i * u.step, startV + i * v.step);
        }
        return run;
    }
    if (const auto texels = ExactTexels(texture, startU, u.step, startV, run.size()); !texels.empty()) return texels;
    SampleRow(texture, startU, u.step, startV, run, line);
    return run;
}

Pixel Tinted(Pixel pixel, Pixel color) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * ((color >> shift & 0xFF) + 1) >> 8) << shift;
    };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

Pixel Over(Pixel front, Pixel back) {
    return front + ScalePixel(back, 255 - (front >> 24));
}

void Blend(std::span<const Pixel> run, Pixel color, Pixel* target) {
    const Pixel* pixels = run.data();
    if (color == White) {
        for (size_t i = 0; i < run.size(); ++i) target[i] = Over(pixels[i], target[i]);
    } else {
        for (size_t i = 0; i < run.size(); ++i) target[i] = Over(Tinted(pixels[i], color), target[i]);
    }
}

/// The first pixel whose centre is not before `edge`. Triangles that share an edge thus share no pixel.
int FirstPixel(double edge, int low, int high) {
    return static_cast<int>(std::clamp<double>(std::ceil(edge - 0.5), low, high));
}

double EdgeAt(Vec2 top, Vec2 bottom, double y) {
    return top.x + (static_cast<double>(bottom.x) - top.x) * (y - top.y) / (static_cast<double>(bottom.y) - top.y);
}

}  // namespace

void Rasterizer::Clear(int width, int height, Color background) {
    _target.width = width;
    _target.height = height;
    _target.pixels.assign(static_cast<size_t>(width) * height, ToPixel(background.WithAlpha(1)));
}

WIDE_VECTORS_WHERE_POSSIBLE
void Rasterizer::DrawTriangle(std::array<Vertex, 3> corners, const Bitmap* texture, const PixelRect& clip) {
    std::ranges::sort(corners, {}, [](const Vertex& corner) { return corner.position.y; });
    const Vec2 top = corners[0].position;
    const Vec2 middle = corners[1].position;
    const Vec2 bottom = corners[2].position;
    const double area = static_cast<double>(middle.x - top.x) * (bottom.y - top.y) -
                        static_cast<double>(middle.y - top.y) * (bottom.x - top.x);
    if (!std::isnormal(area)) return;

    const auto [red, green, blue, alpha] = corners[0].color;
    const Pixel color = Pixel{alpha} << 24 | red << 16 | green << 8 | blue;
    const bool plain = !texture || std::ranges::all_of(corners, [&](const Vertex& corner) {
        return corner.uv == Vec2{} && texture->pixels[0] == White;
    });
    const Gradient u(corners, area, &Vec2::x, plain ? 0 : texture->width);
    const Gradient v(corners, area, &Vec2::y, plain ? 0 : texture->height);

    const int endY = FirstPixel(bottom.y, clip.top, clip.bottom);
    for (int y = FirstPixel(top.y, clip.top, clip.bottom); y < endY; ++y) {
        const double centre = y + 0.5;
        const double longEdge = EdgeAt(top, bottom, centre);
        const double shortEdge = centre < middle.y ? EdgeAt(top, middle, centre) : EdgeAt(middle, bottom, centre);
        const int x = FirstPixel(std::min(longEdge, shortEdge), clip.left, clip.right);
        const int length = FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right) - x;
        if (length == 0) continue;
        Pixel* target = _target.Row(y) + x;
        if (plain) {
            for (int i = 0; i < length; ++i) target[i] = Over(color, target[i]);
        } else {
            Blend(Sample(*texture, u, v, x, y, std::span(_run).first(length), _line), color, target);
        }
    }
}

void Rasterizer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Bitmap* texture,
                               const PixelRect& clip) {
    const PixelRect visible = clip.Within({0, 0, _target.width, _target.height});
    if (visible.IsEmpty()) return;
    _run.resize(_target.width);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        DrawTriangle({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, texture, visible);
    }
}

}  // namespace engine
