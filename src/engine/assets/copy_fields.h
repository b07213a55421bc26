#pragma once

#include <functional>

#include "engine/scene/ref.h"

namespace engine {

/// Copies the authored fields between two objects of one class. `remap` may redirect each reference to a scene object.
void CopyFields(Authored& from, Authored& to, const std::function<SceneObject*(SceneObject*)>& remap = {});

}  // namespace engine
