#pragma once

#include "engine/geometry.h"

namespace battle_screen {

/// Watches one press on the real clock and tells when it has become a long one.
class LongPress {
public:
    static constexpr float DefaultSeconds = 0.45f;
    static constexpr float DefaultMovePixels = 10;

    /// 0 or less stands for the default.
    void SetLimits(float holdSeconds, float movePixels);

    void Begin(engine::Vec2 screenPosition);
    /// Call once a frame. True in the one frame in which the press becomes a long one.
    bool Poll(bool dragging);
    /// Stops watching. True, once, when that ends a long press.
    bool End();
    void Reset() { _state = State::Idle; }

    /// From the moment a long press fires until the next press or reset.
    bool SuppressesClick() const { return _state == State::Fired || _state == State::Ended; }

private:
    enum class State { Idle, Watching, Fired, Ended };

    float _holdSeconds = DefaultSeconds;
    float _movePixels = DefaultMovePixels;
    State _state = State::Idle;
    double _startTime = 0;
    engine::Vec2 _startPosition;
};

}  // namespace battle_screen
