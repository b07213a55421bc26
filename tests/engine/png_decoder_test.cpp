/*
 * Checks DecodePlainPng against SDL_image on shipped pictures, pixel for pixel, and feeds it
 * damaged copies that it must refuse with an empty result.
 */
#include "engine/draw/png_decoder.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/application.h"

namespace engine {
namespace {

base::Path Shipped(std::string_view picture) {
    return Folders::Standard().data / "Art" / picture;
}

std::vector<Pixel> AsTheGeneralReaderSeesIt(const base::Path& file) {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
    const Surface read(IMG_Load(file.c_str()), SDL_FreeSurface);
    const Surface argb(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
    const auto* first = static_cast<const Pixel*>(argb->pixels);
    // Reads the rows as one run, which relies on 32-bit rows having no padding between them.
    std::vector<Pixel> pixels(first, first + argb->w * argb->h);
    // Turns straight alpha into premultiplied. Alpha is set to 255 first so that the scaling
    // brings it back to its own value; an alpha of 128 left in place would be scaled to about 64.
    for (Pixel& pixel : pixels) pixel = ScalePixel(pixel | 0xFF000000, pixel >> 24);
    return pixels;
}

TEST(PngDecoder, AgreesWithTheGeneralReaderOnOpaqueAndTransparentPictures) {
    for (const char* picture : {"Floors/Floor5.png", "Enemies/网线蟒.png", "Buffs/力量.png"}) {
        const std::optional<Bitmap> bitmap = DecodePlainPng(base::ReadFile(Shipped(picture)));
        ASSERT_TRUE(bitmap) << picture;
        EXPECT_TRUE(bitmap->pixels == AsTheGeneralReaderSeesIt(Shipped(picture))) << picture;
    }
}

TEST(PngDecoder, RefusesDamagedFilesAndOtherKinds) {
    const std::string sound = base::ReadFile(Shipped("Buffs/力量.png"));
    // Tries every shorter length, the empty file included, and stops at the first one accepted.
    for (size_t length = 0; length < sound.size(); ++length) {
        ASSERT_FALSE(DecodePlainPng(sound.substr(0, length))) << "cut to " << length;
    }
    // Offsets into the file: the signature takes 8 bytes, the chunk length and type 8 more, so the
    // width starts at 16 and the height at 20, highest byte first. Changing offset 17 alters the
    // width by 65536, offset 19 by 1.
    const std::pair<const char*, size_t> changes[]{
        {"chunk length", 8}, {"huge width", 17},  {"width", 19},       {"height", 23},
        {"bit depth", 24},   {"colour type", 25}, {"interlacing", 28}, {"pixels", sound.size() / 2}};
    for (const auto& [what, offset] : changes) {
        std::string changed = sound;
        changed[offset] ^= 1;
        EXPECT_FALSE(DecodePlainPng(changed)) << what;
    }
}

}  // namespace
}  // namespace engine
