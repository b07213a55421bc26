/*
 * Relates three measures: the window's own points, its pixels, and the logical screen on which the
 * game is laid out. The logical screen is never smaller than ReferenceSize and grows along one
 * axis to match the window's shape. Without a window, ReferenceSize stands in for each of them.
 */
#include "engine/platform/screen.h"

#include <algorithm>

#include "engine/platform/window.h"

namespace engine {
namespace {

Vec2 WindowSize() {
    const Window* window = Window::Find();
    return window ? window->Size() : Screen::ReferenceSize;
}

}  // namespace

Vec2 Screen::Size() {
    // Multiplied first, so that the usual shapes come out as whole numbers.
    const Vec2 pixels = PixelSize();
    // With a reference of 1600 by 900, a window of 3200 by 1200 pixels gives 2400 and 600, which
    // the maximum turns into 2400 by 900.
    const double width = static_cast<double>(pixels.x) * ReferenceSize.y / pixels.y;
    const double height = static_cast<double>(pixels.y) * ReferenceSize.x / pixels.x;
    return {std::max(static_cast<float>(width), ReferenceSize.x),
            std::max(static_cast<float>(height), ReferenceSize.y)};
}

Vec2 Screen::PixelSize() {
    const Window* window = Window::Find();
    return window ? window->PixelSize() : ReferenceSize;
}

float Screen::PixelScale() {
    const Vec2 pixels = PixelSize();
    // The smaller ratio belongs to the axis that was not extended: in that example 1200 / 900, not
    // 3200 / 1600.
    return std::min(pixels.x / ReferenceSize.x, pixels.y / ReferenceSize.y);
}

Vec2 Screen::DesktopSize() {
    const Window* window = Window::Find();
    return window ? window->DesktopSize() : ReferenceSize;
}

Vec2 Screen::FromWindowPoint(Vec2 point) {
    const Vec2 window = WindowSize();
    const Vec2 screen = Size();
    // Window points count down from the top, the logical screen up from the bottom. In an 800 by
    // 600 window with a 1600 by 1200 screen, (200, 150) becomes (400, 900).
    return {point.x * screen.x / window.x, (window.y - point.y) * screen.y / window.y};
}

Vec2 Screen::ToWindowPoint(Vec2 point) {
    const Vec2 window = WindowSize();
    const Vec2 screen = Size();
    return {point.x * window.x / screen.x, (screen.y - point.y) * window.y / screen.y};
}

}  // namespace engine
