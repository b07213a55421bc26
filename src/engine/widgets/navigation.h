#pragma once

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace engine {

class Selectable;

/// Whether the keyboard may press it: it is enabled, interactable, and nothing else takes the pointer at its centre.
bool IsOpenToKeyboard(const Selectable& control);

/// The control that an arrow key leads to: the nearest and straightest ahead among those open to the keyboard.
Ref<Selectable> NeighbourOf(const Selectable& control, Vec2 direction);

}  // namespace engine
