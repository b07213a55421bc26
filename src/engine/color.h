/*
 * Holds a color as four floats, opaque white by default, with arithmetic that treats alpha like
 * the other channels. Nothing is clamped: `White() + White()` has 2 in every channel.
 */
#pragma once

namespace engine {

/// Channels run from 0 to 1; alpha is not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        // The float divisor avoids integer division: 128 becomes about 0.502, not 0.
        return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares exactly, so colors that differ by rounding are unequal.
    bool operator==(const Color&) const = default;
    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Fades alpha as well: `White() * 0.5f` is half transparent. `WithAlpha` can restore it.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
};

}  // namespace engine
