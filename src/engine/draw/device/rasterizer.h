#pragma once

#include "engine/draw/draw_list.h"

namespace engine {

/// Draws triangles into a bitmap as a graphics card would. SDL's own software renderer does not serve: it neither
/// filters triangles nor blends premultiplied colour.
class Rasterizer {
public:
    explicit Rasterizer(Bitmap& target) : _target(target) {}

    void Clear(int width, int height, Color background);
    /// `texture` may be null.
    void DrawTriangles(std::span<const Vertex> vertices, std::span<const int> indices, const Bitmap* texture,
                       const PixelRect& clip);

private:
    void DrawTriangle(std::array<Vertex, 3> corners, const Bitmap* texture, const PixelRect& clip);

    Bitmap& _target;
    /// The run of pixels that is being drawn.
    std::vector<Pixel> _run;
    /// The texels that it is drawn from.
    std::vector<Pixel> _line;
};

}  // namespace engine
