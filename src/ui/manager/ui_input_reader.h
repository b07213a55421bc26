#pragma once

#include "engine/input/key.h"

namespace ui {

class UIManager;

/// The screen manager's keys. `Key::None` is never pressed.
class UIInputReader {
public:
    explicit UIInputReader(engine::Key backKey = engine::Key::None) : _backKey(backKey) {}

    static bool WasKeyPressedThisFrame(engine::Key keyCode);
    bool WasBackKeyPressedThisFrame() const { return WasKeyPressedThisFrame(_backKey); }

    void Poll(UIManager& manager) const;

private:
    engine::Key _backKey;
};

}  // namespace ui
