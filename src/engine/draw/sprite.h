#pragma once

#include <span>

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/geometry.h"

namespace engine {

class Texture;

/// A picture. Loading reads only its size and its optional "NAME.sprite.json"; the pixels wait until it is drawn.
class Sprite final : public Asset {
public:
    /// The pixels at each edge that nine-slicing does not stretch.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };

    static constexpr std::string_view Extension = ".png";
    static std::unique_ptr<Sprite> LoadFile(const std::filesystem::path& file);
    /// A sprite that belongs to its maker. `pixels` holds width × height colours, the bottom row first.
    static std::unique_ptr<Sprite> FromPixels(std::string name, int width, int height, std::span<const Color> pixels);

    explicit Sprite(std::string name = {}) : Asset(std::move(name)) {}

    Vec2 pivot{0.5f, 0.5f};
    Border border;
    /// How many of its pixels make one unit of the map.
    float pixelsPerUnit = 100;

    /// In pixels.
    Vec2 Size() const { return _size; }
    /// In units of the map, around the pivot.
    Rect LocalBounds() const;
    const std::shared_ptr<Texture>& Pixels() const { return _texture; }

    void VisitFields(FieldVisitor& visit) override;

private:
    friend class SpriteRef;

    Vec2 _size;
    std::shared_ptr<Texture> _texture;
    std::shared_ptr<const bool> _lifetime = std::make_shared<bool>();
};

/// Stands in for `const Sprite*` in whatever shows a sprite, and turns null when the sprite's maker frees it.
class SpriteRef {
public:
    SpriteRef() = default;
    SpriteRef(const Sprite* sprite) : _sprite(sprite) {
        if (sprite) _lifetime = sprite->_lifetime;
    }

    const Sprite* Get() const { return _lifetime.expired() ? nullptr : _sprite; }
    /// It was given a sprite, which has been freed since.
    bool IsExpired() const { return _sprite && _lifetime.expired(); }
    operator const Sprite*() const { return Get(); }
    const Sprite* operator->() const { return Get(); }

    /// As a field it is written like any reference to an asset.
    void VisitValue(FieldVisitor& visit);

private:
    const Sprite* _sprite = nullptr;
    std::weak_ptr<const bool> _lifetime;
};

}  // namespace engine
