/*
 * Supplies pixels from a bitmap in memory or from a file decoded on demand. File pixels are held
 * only weakly, so they last as long as some caller keeps them. Pasting changes the bitmap in
 * memory and widens one rectangle, which is collected and cleared by whoever takes the changes.
 */
#include "engine/draw/texture.h"

#include "base/guarded.h"

namespace engine {
namespace {

int lastId = 0;

}  // namespace

Texture::Texture(base::Path file, Vec2 size) : _id(++lastId), _size(size), _file(std::move(file)) {}

Texture::Texture(Bitmap bitmap)
    : _id(++lastId),
      _size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)},
      _bitmap(std::make_shared<Bitmap>(std::move(bitmap))) {}

std::shared_ptr<Texture> Texture::CreateAtlas(int side) {
    Bitmap bitmap = Bitmap::Blank(side, side);
    for (int y = 0; y < WhiteCornerSide; ++y) std::fill_n(bitmap.Row(y), WhiteCornerSide, ToPixel(Color::White()));
    auto atlas = std::make_shared<Texture>(std::move(bitmap));
    atlas->_hasWhiteCorner = true;
    return atlas;
}

std::shared_ptr<const Bitmap> Texture::Load(int level) {
    std::shared_ptr<const Bitmap> pixels = _bitmap ? _bitmap : _lastRead.lock();
    const auto read = [&] { _lastRead = pixels = std::make_shared<Bitmap>(Bitmap::LoadPng(_file)); };
    if (!pixels &&
        !base::Guarded(base::Format("[资源] {}：", _file.filename().string()), read, base::LogLevel::Warning)) {
        // The blank pixel is kept as the texture's own bitmap, so later calls find it and neither
        // read nor warn again.
        pixels = _bitmap = std::make_shared<Bitmap>(Bitmap::Blank(1, 1));
    }
    // Each halving makes a new bitmap that is not remembered here; only level 0 is shared between
    // callers.
    for (int i = 0; i < level; ++i) pixels = std::make_shared<Bitmap>(pixels->Halved());
    return pixels;
}

void Texture::Paste(const Bitmap& piece, int left, int top) {
    // Nothing is clipped, so the piece must fit inside the bitmap at this position.
    for (int y = 0; y < piece.height; ++y) std::copy_n(piece.Row(y), piece.width, _bitmap->Row(top + y) + left);
    const PixelRect area{left, top, left + piece.width, top + piece.height};
    // Without this the union would begin at (0, 0). Pasting 4 × 4 at (10, 20) and then at (30, 5)
    // gives left 10, top 5, right 34, bottom 24.
    if (_changes.IsEmpty()) _changes = area;
    _changes = {std::min(_changes.left, area.left), std::min(_changes.top, area.top),
                std::max(_changes.right, area.right), std::max(_changes.bottom, area.bottom)};
}

PixelRect Texture::TakeChanges() {
    return std::exchange(_changes, {});
}

}  // namespace engine
