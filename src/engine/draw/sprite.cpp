/*
 * Builds sprites from PNG files or from colours in memory, and places their pixels in map units
 * around the pivot. For a file only the header is read here; the path goes on to a texture that
 * decodes it on demand, and a settings file beside it may then change the authored fields. A
 * sprite made from memory has its pixels from the start.
 */
#include "engine/draw/sprite.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/json_fields.h"
#include "engine/draw/texture.h"

namespace engine {
namespace {

// Width and height are big-endian numbers at bytes 16 and 20 of a PNG: bytes 0, 0, 1, 44 give 1 ×
// 256 + 44 = 300. A file that is too short leaves zeros in the header and so ends in the
// exception.
Vec2 ReadPngSize(const base::Path& file) {
    std::array<char, 24> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto numberAt = [&](size_t offset) {
        uint32_t number = 0;
        for (size_t i = offset; i < offset + 4; ++i) number = number << 8 | static_cast<uint8_t>(header[i]);
        return static_cast<float>(number);
    };
    const Vec2 size{numberAt(16), numberAt(20)};
    if (std::string_view(header.data(), 4) != "\x89PNG" || size.x == 0 || size.y == 0) {
        throw base::FileError("不是 PNG 图片");
    }
    return size;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->_size = ReadPngSize(file);
    sprite->_texture = std::make_shared<Texture>(file, sprite->_size);
    const base::Path settings = base::Path(file).replace_extension(".sprite.json");
    if (base::FileExists(settings)) {
        const FileLocation where{settings.filename().string()};
        if (const auto json = ReadJsonFile(settings, where)) ReadAuthored(*sprite, *json, where);
    }
    return sprite;
}

std::unique_ptr<Sprite> Sprite::FromPixels(std::string name, int width, int height, std::span<const Color> pixels) {
    // Widened to 64 bits so that a huge width × height cannot wrap round and match by accident.
    if (width <= 0 || height <= 0 || std::ssize(pixels) != int64_t{width} * height) {
        throw std::invalid_argument("像素数量与图片尺寸不符");
    }
    Bitmap bitmap = Bitmap::Blank(width, height);
    for (int y = 0; y < height; ++y) {
        // The input starts at the bottom row and the bitmap at the top one, so with height 3 input
        // row 0 lands in bitmap row 2.
        std::ranges::transform(pixels.subspan(y * width, width), bitmap.Row(height - 1 - y), ToPixel);
    }
    auto sprite = std::make_unique<Sprite>(std::move(name));
    sprite->_texture = std::make_shared<Texture>(std::move(bitmap));
    sprite->_size = sprite->_texture->Size();
    return sprite;
}

Rect Sprite::LocalBounds() const {
    // A 200 × 100 picture at 100 pixels per unit with a centred pivot spans (-1, -0.5) to (1,
    // 0.5). A scale of zero or less gives an empty rectangle instead of a division by zero.
    const Vec2 size = pixelsPerUnit > 0 ? _size / pixelsPerUnit : Vec2{};
    return {-size * pivot, size - size * pivot};
}

void Sprite::VisitFields(FieldVisitor& visit) {
    std::array edges{border.left, border.bottom, border.right, border.top};
    visit("pivot", pivot);
    visit("border", edges);
    visit("pixelsPerUnit", pixelsPerUnit);
    // The visitor may have changed the array, so the edges are copied back, in the same order.
    border = {edges[0], edges[1], edges[2], edges[3]};
}

void SpriteRef::VisitValue(FieldVisitor& visit) {
    // A freed sprite is visited as null, and assigning the result takes up the new sprite's
    // lifetime.
    const Sprite* sprite = Get();
    visit.Visit(sprite);
    *this = sprite;
}

}  // namespace engine
