#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

// Arithmetic that cannot overflow: results stop at the ends of int, and NaN becomes 0.
namespace base {

constexpr int SaturateToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int SaturatingAdd(int left, int right) {
    return SaturateToInt(int64_t{left} + right);
}

constexpr int SaturatingMultiply(int left, int right) {
    return SaturateToInt(int64_t{left} * right);
}

inline int TruncateToInt(float value) {
    return std::isnan(value) ? 0 : SaturateToInt(static_cast<int64_t>(std::clamp(value, -4e9f, 4e9f)));
}

inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}

inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return TruncateToInt(std::nearbyint(value));
}

/// Unlike std::clamp this is defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}

constexpr float Clamp01(float value) {
    return value > 0.0f ? std::min(value, 1.0f) : 0.0f;
}

/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// The remainder in 0..count-1, also for a negative index. `count` must be positive.
constexpr int Wrap(int index, int count) {
    const int remainder = index % count;
    return remainder < 0 ? remainder + count : remainder;
}

/// A container's size as the int that game arithmetic uses.
template <class Container>
constexpr int Count(const Container& container) {
    return static_cast<int>(std::size(container));
}

}  // namespace base
