#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace save {

/// Runs the save system's deferred steps and its one time-out. It is made on first use and outlives scenes.
class SaveTick final : public engine::Component, public engine::OnePerNode<SaveTick> {
public:
    using Action = std::function<void()>;

    /// Empty, after a warning, when it cannot be made.
    static engine::Ref<SaveTick> Ensure();
    /// An action that is queued by a running one waits for the frame after.
    static void NextFrame(Action action);
    /// On the real clock. It replaces an earlier time-out.
    static void ArmTimeout(float seconds, Action onTimeout);
    static void ClearTimeout();
    static constexpr bool ShouldFireTimeout(float remaining) { return remaining <= 0; }

    static void ResetOnPlay();

private:
    void OnUpdate() override;

    void StepTimeout();
    void RunQueue();

    std::vector<Action> _queue;
    Action _timeoutAction;
    float _timeoutRemaining = 0;
};

}  // namespace save
