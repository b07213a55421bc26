/*
 * Converts between colours, PNG files and rows of premultiplied pixels, and shrinks bitmaps.
 * Loading tries the plain decoder first and falls back to SDL_image, where each pixel is
 * premultiplied as it is copied. Reading a colour back divides by alpha again. SDL failures become
 * `base::FileError`, and handles free the surfaces on every way out.
 */
#include "engine/draw/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include "base/numbers.h"
#include "engine/draw/png_decoder.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw base::FileError(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// From bytes in the order red, green, blue, alpha.
Pixel Premultiplied(const uint8_t* bytes) {
    // Alpha starts at 255, so that scaling by the alpha byte yields that byte itself: red 200 with
    // alpha 128 becomes red 100 with alpha 128.
    return ScalePixel(0xFF000000 | bytes[0] << 16 | bytes[1] << 8 | bytes[2], bytes[3]);
}

Pixel Mean(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Takes every second channel, which leaves 8 spare bits above each one. Four times 255 plus
    // the rounding needs only 10 bits, so no sum spills into its neighbour.
    constexpr uint32_t Pair = 0x00FF00FF;
    const auto meanAt = [&](int shift) {
        const uint32_t sum = (a >> shift & Pair) + (b >> shift & Pair) + (c >> shift & Pair) + (d >> shift & Pair);
        // The added 2 rounds to nearest: 1, 2, 2 and 2 give (7 + 2) >> 2 = 2. The mask drops bits
        // shifted down from the upper channel.
        return ((sum + 0x00020002) >> 2 & Pair) << shift;
    };
    return meanAt(0) | meanAt(8);
}

}  // namespace

Pixel ToPixel(Color color) {
    const float alpha = base::Clamp01(color.a);
    const auto byte = [alpha](float channel) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, so adding a half rounds to the nearest
        return static_cast<Pixel>(base::Clamp01(channel) * alpha * 255 + 0.5f);
    };
    // A channel of 1 leaves alpha alone, so red 0.5 at alpha 0.5 gives alpha 128 and red 64.
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

Bitmap Bitmap::Blank(int width, int height) {
    return {width, height, std::vector<Pixel>(static_cast<size_t>(width) * height)};
}

Bitmap Bitmap::LoadPng(const base::Path& file) {
    if (std::optional<Bitmap> plain = DecodePlainPng(base::ReadFile(file))) return *std::move(plain);

    Surface surface = Checked(IMG_LoadTyped_RW(SDL_RWFromFile(file.c_str(), "rb"), SDL_TRUE, "PNG"));
    // This format has red, green, blue and alpha in that byte order on any machine, as
    // `Premultiplied` expects.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    const int width = surface->w;
    Bitmap bitmap = Blank(width, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        // SDL may pad its rows, so they are found by the pitch in bytes and not by the width.
        const uint8_t* bytes =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        Pixel* row = bitmap.Row(y);
        for (ptrdiff_t x = 0; x < width; ++x) row[x] = Premultiplied(bytes + 4 * x);
    }
    return bitmap;
}

void Bitmap::SavePng(const base::Path& file) const {
    if (file.has_parent_path()) base::CreateFolders(file.parent_path());
    // The surface borrows the pixels without copying them. Its format has no alpha, so the top
    // byte of each pixel is not saved.
    const Surface surface = Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height,
                                                                       32, width * 4, SDL_PIXELFORMAT_RGB888));
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) throw base::FileError(SDL_GetError());
}

Color Bitmap::ColorAt(int x, int y) const {
    const Pixel pixel = x >= 0 && x < width && y >= 0 && y < height ? Row(y)[x] : 0;
    const auto alpha = static_cast<float>(pixel >> 24);
    // Also catches points outside the bitmap, and keeps the division below from dividing by zero.
    if (alpha == 0) return Color::Clear();
    const auto channel = [&](int shift) { return static_cast<float>(pixel >> shift & 0xFF) / alpha; };
    return {channel(16), channel(8), channel(0), alpha / 255};
}

Bitmap Bitmap::Halved() const {
    // A width of 5 gives 3: two full pairs, and the last column by itself.
    Bitmap half = Blank((width + 1) / 2, (height + 1) / 2);
    const ptrdiff_t pairs = width / 2;
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = Row(2 * y);
        // With an odd height the last row has none below it and is averaged with itself.
        const Pixel* lower = Row(std::min(2 * y + 1, height - 1));
        Pixel* row = half.Row(y);
        for (ptrdiff_t x = 0; x < pairs; ++x)
            row[x] = Mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
        if (pairs < half.width)
            row[pairs] = Mean(upper[width - 1], upper[width - 1], lower[width - 1], lower[width - 1]);
    }
    return half;
}

}  // namespace engine
