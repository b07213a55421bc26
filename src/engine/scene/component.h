#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;

/// A command that a component offers in the developer executable's list.
struct DebugCommand {
    std::string label;
    std::function<void()> run;
};

/// A piece of behaviour on a node. Its life: `OnWake` once, when its node is first active; `OnEnable` whenever it
/// becomes enabled on an active node; `OnStart` once, before its first update; the per-frame callbacks; `OnDisable`;
/// and `OnDestroy`, if it ever woke. An exception that escapes a callback is logged and the frame goes on.
class Component : public SceneObject {
public:
    ~Component() override;

    /// The node that carries this component. Not yet known in the constructor.
    Node& Owner() const { return *_owner; }
    /// The node's name.
    const std::string& Name() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component, but not its node, after the frame's late updates.
    void Destroy();
    /// Whether it, its node or a node above is waiting to be destroyed.
    bool IsDoomed() const;

    /// Runs the routine's first step at once. It stops when the node is deactivated or this component is destroyed,
    /// but not when it is merely disabled. On an inactive node nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual std::vector<DebugCommand> DebugCommands() { return {}; }

protected:
    /// Smaller orders wake, start and update first; equal ones update in the order they were made.
    virtual int UpdateOrder() const { return 0; }
    /// Adds what this component needs on its node, by `node.GetOrAdd<T>()`. Called before it wakes.
    virtual void AddCompanions(Node&) {}

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// The place to draw with `ImmediateGui`.
    virtual void OnImmediateGui() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class Node;
    friend class SceneGraph;
    friend class TreeBuilder;

    using Callback = void (Component::*)();

    void Call(Callback callback);
    /// Makes the callbacks that bring this component in line with its own switch and its node's activity.
    void Refresh();
    /// The last callbacks.
    void Retire();

    Node* _owner = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _waking = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _retired = false;
};

}  // namespace engine
