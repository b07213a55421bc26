#pragma once

#include "engine/draw/draw_list.h"

namespace engine {

/// A source of pixels for drawing: a picture file, which is read whenever a device needs it, or a bitmap in memory.
class Texture {
public:
    Texture(base::Path file, Vec2 size);
    explicit Texture(Bitmap bitmap);
    /// A square to paste into. Its top left corner is white, so plain colour can be drawn in the same batch.
    static std::shared_ptr<Texture> CreateAtlas(int side);
    static constexpr int WhiteCornerSide = 2;

    /// Unique in the process.
    int Id() const { return _id; }
    Vec2 Size() const { return _size; }
    bool HasWhiteCorner() const { return _hasWhiteCorner; }

    /// The pixels, halved `level` times. A file that cannot be read is one warning, and is transparent.
    /// While anybody holds level 0, the file is not read again.
    std::shared_ptr<const Bitmap> Load(int level);

    // For a texture in memory. Only level 0 follows these changes.
    void Paste(const Bitmap& piece, int left, int top);
    /// The area pasted into since the last call.
    PixelRect TakeChanges();

private:
    int _id;
    Vec2 _size;
    base::Path _file;
    std::shared_ptr<Bitmap> _bitmap;
    std::weak_ptr<const Bitmap> _lastRead;
    PixelRect _changes;
    bool _hasWhiteCorner = false;
};

}  // namespace engine
