#include "engine/draw/device/rasterizer.h"

#include <algorithm>

// The loops over runs of pixels are kept simple enough for the compiler to vectorise.
namespace engine {
namespace {

constexpr Pixel White = 0xFFFFFFFF;

/// Texel coordinates have 16 bits of fraction.
using Fixed = int64_t;
constexpr Fixed One = 1 << 16;

Fixed ToFixed(double value) {
    constexpr double Limit = 1e9;
    return std::llrint(std::clamp(value, -Limit, Limit) * One);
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
    }

    Fixed AtPixel(int x, int y) const { return ToFixed(atOrigin + perX * (x + 0.5) + perY * (y + 0.5)); }
};

/// The usual case: the run follows a row of the texture.
void SampleRow(const Bitmap& texture, Fixed u, Fixed stepU, Fixed v, std::span<Pixel> run) {
    const int width = texture.width;
    const Pixel* upper = texture.Row(static_cast<int>(TexelIndex(v, texture.height)));
    const Pixel* lower = texture.Row(static_cast<int>(TexelIndex(v + One, texture.height)));
    const uint32_t down = Weight(v);
    if (stepU == One && u >= 0 && (u >> 16) + std::ssize(run) < width) {
        const ptrdiff_t first = u >> 16;
        const uint32_t across = Weight(u);
        for (ptrdiff_t i = 0; i < std::ssize(run); ++i) {
            run.data()[i] = Mix(Mix(upper[first + i], upper[first + i + 1], across),
                                Mix(lower[first + i], lower[first + i + 1], across), down);
        }
        return;
    }
    for (Pixel& pixel : run) {
        const ptrdiff_t left = TexelIndex(u, width);
        const ptrdiff_t right = TexelIndex(u + One, width);
        pixel = Mix(Mix(upper[left], upper[right], Weight(u)), Mix(lower[left], lower[right], Weight(u)), down);
        u += stepU;
    }
}

void Sample(const Bitmap& texture, const Gradient& u, const Gradient& v, int x, int y, std::span<Pixel> run) {
    const Fixed startU = u.AtPixel(x, y);
    const Fixed startV = v.AtPixel(x, y);
    const Fixed stepU = ToFixed(u.perX);
    const Fixed stepV = ToFixed(v.perX);
    if (stepV == 0) return SampleRow(texture, startU, stepU, startV, run);
    for (ptrdiff_t i = 0; i < std::ssize(run); ++i) {
        SampleRow(texture, startU + i * stepU, 0, startV + i * stepV, run.subspan(i, 1));
    }
}

void Tint(std::span<Pixel> run, Pixel color) {
    for (Pixel& pixel : run) {
        const auto channel = [&](int shift) {
            return ((pixel >> shift & 0xFF) * ((color >> shift & 0xFF) + 1) >> 8) << shift;
        };
        pixel = channel(0) | channel(8) | channel(16) | channel(24);
    }
}

void Blend(std::span<const Pixel> run, Pixel* target) {
    for (const Pixel pixel : run) {
        *target = pixel + ScalePixel(*target, 255 - (pixel >> 24));
        ++target;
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

void Rasterizer::DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Bitmap* texture,
                               const PixelRect& clip) {
    const PixelRect visible = clip.Within({0, 0, _target.width, _target.height});
    if (visible.IsEmpty()) return;
    _run.resize(_target.width);
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        DrawTriangle({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]}, texture, visible);
    }
}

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
        const std::span run = std::span(_run).first(FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right) - x);
        if (plain) {
            std::ranges::fill(run, color);
        } else {
            Sample(*texture, u, v, x, y, run);
            if (color != White) Tint(run, color);
        }
        Blend(run, _target.Row(y) + x);
    }
}

}  // namespace engine
