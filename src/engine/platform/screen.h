#pragma once

#include "engine/geometry.h"

namespace engine {

/// The logical screen, y up: the window scaled until 1920×1080 just fits. With no window it is 1920×1080.
class Screen {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    static Vec2 Size();
    static float Width() { return Size().x; }
    static float Height() { return Size().y; }
    static Rect Bounds() { return {{}, Size()}; }

    /// The size in device pixels.
    static Vec2 PixelSize();
    /// Device pixels to one logical unit.
    static float PixelScale();
    /// In pixels.
    static Vec2 DesktopSize();

    /// From the coordinates of a mouse event (window points, y down) to the logical screen, and back.
    static Vec2 FromWindowPoint(Vec2 point);
    static Vec2 ToWindowPoint(Vec2 point);
};

}  // namespace engine
