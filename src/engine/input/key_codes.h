#pragma once

#include "engine/input/key.h"

namespace engine {

// Between our keys and the platform's key codes.
int KeyCodeOf(Key key);
/// `Key::None` for a key that the game has no name for.
Key KeyOfCode(int code);

}  // namespace engine
