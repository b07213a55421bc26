/*
 * Drives a component through its life and shields the frame from what its callbacks throw.
 * `Refresh` is the one place that wakes, enables and disables: it compares the wanted state with
 * `_running`, and has to be called whenever the switch, the node's activity or `_retired` changes.
 * `Retire` is final: afterwards the component neither runs nor starts routines.
 */
#include "engine/scene/component.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/scene_graph.h"

namespace engine {

Component::~Component() = default;

const std::string& Component::Name() const {
    return _owner->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_awake) Refresh();
}

void Component::Destroy() {
    if (base::FirstTime(_doomed)) SceneGraph::Current().DestroyLater(*this);
}

bool Component::IsDoomed() const {
    return _doomed || _owner->IsDoomed();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_retired || !_owner->IsActive()) {
        base::LogError("[协程] 节点「{}」没有激活，{} 的协程无法启动。", Name(), ClassName());
        return {};
    }
    const auto run = std::make_shared<RoutineRun>(std::move(routine));
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Stored before the first step, so that a step which calls `StopAllRoutines` reaches this
    // routine too.
    _routines.emplace_back(run);
    SceneGraph::Current().AddRoutine(run);
    run->Step();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    for (const RoutineHandle& routine : std::exchange(_routines, {})) routine.Stop();
}

void Component::Call(Callback callback) {
    if (const auto failure = base::Attempt([&] { (this->*callback)(); })) {
        base::Log(base::LogLevel::Exception, base::Format("[{}] 「{}」：{}", ClassName(), Name(), failure->Text()));
    }
}

void Component::Refresh() {
    // If `OnWake` calls `SetEnabled(false)`, the nested call returns here; the outer one then
    // finds `shouldRun` false and skips `OnEnable`.
    if (_waking) return;
    if (!_retired && _owner->IsActive() && base::FirstTime(_awake)) {
        const base::ScopedFlag waking(_waking);
        Call(&Component::OnWake);
    }
    const bool shouldRun = _enabled && !_retired && _owner->IsActive();
    if (shouldRun != _running) {
        // Set before the callback, so that a nested `Refresh` compares with the new state:
        // disabling inside `OnEnable` leads straight to `OnDisable`.
        _running = shouldRun;
        SceneGraph::Current().SetRunning(*this, _running);
        Call(_running ? &Component::OnEnable : &Component::OnDisable);
    }
}

void Component::Retire() {
    if (!base::FirstTime(_retired)) return;
    _doomed = true;
    // `_retired` is already set, so this can only disable, and `OnDisable` cannot start new
    // routines.
    Refresh();
    StopAllRoutines();
    if (_awake) Call(&Component::OnDestroy);
}

}  // namespace engine
