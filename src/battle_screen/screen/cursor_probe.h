#pragma once

#include "engine/geometry.h"

namespace battle_screen {

/// Draws the mouse position as the widgets read it and as the immediate GUI does, to show whether the two agree.
class CursorProbe {
public:
    /// From an immediate-mode pass.
    void Draw();

private:
    void LogMismatch(engine::Vec2 input, engine::Vec2 eventPoint, engine::Vec2 difference);

    double _probeLoggedAt = -999;
    bool _probeMatchLogged = false;
};

}  // namespace battle_screen
