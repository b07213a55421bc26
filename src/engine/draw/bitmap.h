#pragma once

#include <cstdint>
#include <vector>

#include "base/files.h"
#include "engine/color.h"

namespace engine {

/// 0xAARRGGBB with the colour premultiplied by alpha, so that filtering leaves no dark fringes.
using Pixel = uint32_t;

Pixel ToPixel(Color color);

/// Multiplies every channel by `factor` / 255.
constexpr Pixel ScalePixel(Pixel pixel, uint32_t factor) {
    const auto scalePair = [factor](uint32_t pair) {
        const uint32_t product = (pair & 0x00FF00FF) * factor + 0x00800080;
        return (product + (product >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
    };
    return scalePair(pixel) | scalePair(pixel >> 8) << 8;
}

/// Pixels in memory, the top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    /// Transparent.
    static Bitmap Blank(int width, int height);
    /// Throws `base::FileError`.
    static Bitmap LoadPng(const base::Path& file);
    /// For opaque bitmaps. Creates the file's folder; throws `base::FileError`.
    void SavePng(const base::Path& file) const;

    Pixel* Row(int y) { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    const Pixel* Row(int y) const { return pixels.data() + static_cast<ptrdiff_t>(y) * width; }
    /// Counted from the top left corner; clear outside the bitmap.
    Color ColorAt(int x, int y) const;

    /// Half the size, rounded up, each pixel the mean of four.
    Bitmap Halved() const;
};

}  // namespace engine
