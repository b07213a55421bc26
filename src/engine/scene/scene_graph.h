#pragma once

#include <map>

#include "engine/scene/node.h"

namespace engine {

/// Owns the live nodes and makes their components' per-frame callbacks. Game code goes through `Node` and `Scenes`.
class SceneGraph {
public:
    static SceneGraph& Current();

    std::vector<std::unique_ptr<Node>>& Roots() { return _roots; }
    bool IsTearingDown() const { return _tearingDown; }

    /// Puts a detached tree into the scene and wakes it.
    Ref<Node> Insert(std::unique_ptr<Node> tree, Ref<Node> parent);
    /// Makes the children of a detached node the scene's roots, all present before the first wakes.
    void InsertScene(std::unique_ptr<Node> holder);
    /// Destroys every root but those kept across scenes.
    void UnloadScene();
    /// Destroys everything; nothing can be made afterwards.
    void Shutdown();

    // The frame's phases.
    void RunStarts();
    void RunPhysicsStep() { CallRunning(&Component::OnPhysicsStep); }
    void RunUpdates() { CallRunning(&Component::OnUpdate); }
    void RunRoutines();
    void RunLateUpdates() { CallRunning(&Component::OnLateUpdate); }
    void RunDestructions();
    void RunImmediateGui() { CallRunning(&Component::OnImmediateGui); }

    // For nodes and components.
    void SetRunning(Component& component, bool running);
    void AddRoutine(std::shared_ptr<RoutineRun> run) { _routines.push_back(std::move(run)); }
    void DestroyLater(Node& node) { _doomedNodes.emplace_back(&node); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }

private:
    /// Update order, then instance id.
    using Schedule = std::map<std::pair<int, int>, Component*>;

    void CallRunning(Component::Callback callback);
    void DestroyNodes(const std::vector<Ref<Node>>& nodes);

    std::vector<std::unique_ptr<Node>> _roots;
    Schedule _running;
    Schedule _unstarted;
    std::vector<std::shared_ptr<RoutineRun>> _routines;
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
    bool _tearingDown = false;
};

}  // namespace engine
