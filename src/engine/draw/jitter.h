#pragma once

#include "engine/geometry.h"

namespace engine {

/// A random point inside the unit circle. For looks only: it is no part of a run's reproducible randomness.
Vec2 RandomInsideUnitCircle();

}  // namespace engine
