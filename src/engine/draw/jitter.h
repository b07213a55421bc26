#pragma once

#include "engine/geometry.h"

// Chance for looks and sounds only: it is no part of a run's reproducible randomness.
namespace engine {

Vec2 RandomInsideUnitCircle();
float RandomBetween(float low, float high);
/// `count` must be positive.
int RandomIndex(int count);

}  // namespace engine
