/*
 * Runs queued actions and a single time-out from the update of one component, on a node that is
 * kept across scenes. The static calls make that component through `Ensure` and leave their work
 * on it. Each action runs guarded, so one that throws is logged and the next still runs.
 */
#include "save/triggers/save_tick.h"

#include "base/guarded.h"
#include "engine/clock.h"
#include "engine/scene/node.h"

namespace save {
namespace {

using base::LogLevel;

engine::Ref<SaveTick> instance;

void CreateInstance() {
    const auto node = engine::Node::Create("存档流程（跨场景）");
    node->KeepAcrossScenes();
    instance = node->Add<SaveTick>();
}

}  // namespace

engine::Ref<SaveTick> SaveTick::Ensure() {
    if (!instance)
        base::Guarded("[存档] 建「下一帧」宿主失败（这一次的存档流程跳过）：", CreateInstance, LogLevel::Warning);
    return instance;
}

void SaveTick::NextFrame(Action action) {
    if (action && Ensure()) instance->_queue.push_back(std::move(action));
}

void SaveTick::ArmTimeout(float seconds, Action onTimeout) {
    // An empty action, or no host to hold it, cancels the time-out that was armed before.
    if (!onTimeout || !Ensure()) return ClearTimeout();
    instance->_timeoutAction = std::move(onTimeout);
    instance->_timeoutRemaining = std::max(seconds, 0.0f);
}

void SaveTick::ClearTimeout() {
    if (instance) instance->_timeoutAction = nullptr;
}

void SaveTick::ResetOnPlay() {
    instance = {};
}

void SaveTick::OnUpdate() {
    // The time-out goes first, so an action it queues still runs in this same update.
    StepTimeout();
    RunQueue();
}

void SaveTick::StepTimeout() {
    if (!_timeoutAction) return;
    _timeoutRemaining -= engine::Clock::RealDelta();
    if (!ShouldFireTimeout(_timeoutRemaining)) return;
    // The action is taken out before it runs, so it can arm a new time-out without that one being
    // wiped afterwards.
    base::Guarded("[存档] 超时兜底动作抛了异常（已忽略，游戏继续）：", std::exchange(_timeoutAction, {}),
                  LogLevel::Warning);
}

void SaveTick::RunQueue() {
    // The loop walks a list that has been swapped out, so an action may queue another without
    // disturbing the iteration.
    for (const Action& step : std::exchange(_queue, {})) {
        base::Guarded("[存档] 存档流程的一步抛了异常（已忽略，游戏继续）：", step, LogLevel::Warning);
    }
}

}  // namespace save
