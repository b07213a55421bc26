#pragma once

#include "engine/assets/asset.h"
#include "engine/geometry.h"

namespace engine {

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

    Vec2 pivot{0.5f, 0.5f};
    Border border;
    /// How many of its pixels make one unit of the map.
    float pixelsPerUnit = 100;

    /// In pixels.
    Vec2 Size() const { return _size; }

    void VisitFields(FieldVisitor& visit) override;

private:
    std::filesystem::path _file;
    Vec2 _size;
};

}  // namespace engine
