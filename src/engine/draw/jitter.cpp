/*
 * Shapes the numbers of one shared generator into points, ranges and indices. It starts from its
 * default seed, so the same calls give the same sequence in every run.
 */
#include "engine/draw/jitter.h"

#include <numbers>
#include <random>

namespace engine {
namespace {

float RandomFraction() {
    static std::minstd_rand generator;
    return static_cast<float>(generator()) / static_cast<float>(std::minstd_rand::max());
}

}  // namespace

Vec2 RandomInsideUnitCircle() {
    const float angle = RandomFraction() * 2 * std::numbers::pi_v<float>;
    // The root spreads points evenly over the area: a quarter of them fall within radius 0.5,
    // which encloses a quarter of the circle.
    const float radius = std::sqrt(RandomFraction());
    return Vec2{std::cos(angle), std::sin(angle)} * radius;
}

float RandomBetween(float low, float high) {
    return low + (high - low) * RandomFraction();
}

int RandomIndex(int count) {
    // The fraction can reach 1, which for a count of 4 would give 4; the limit makes it 3.
    return std::min(static_cast<int>(RandomBetween(0, static_cast<float>(count))), count - 1);
}

}  // namespace engine
