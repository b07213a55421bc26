/*
 * Keeps the trees of live nodes and drives their components through the frame. SetRunning files a
 * component in tables sorted by update order and then instance id, so among equal orders the older
 * object is called first. RunStarts empties the table of unstarted components, and CallRunning
 * skips those that have not started. Destruction is only queued by DestroyLater and takes effect
 * in RunDestructions, which repeats until both queues are empty.
 */
#include "engine/scene/scene_graph.h"

#include <algorithm>

#include "base/scope.h"
#include "engine/engine.h"
#include "engine/scene/routine_run.h"

namespace engine {

SceneGraph& SceneGraph::Current() {
    return Engine::Current().Graph();
}

Ref<Node> SceneGraph::Insert(std::unique_ptr<Node> tree, Ref<Node> parent) {
    // The refused tree is freed with the argument, and the caller gets an empty handle.
    if (_tearingDown) return {};
    tree->_home = Node::Home::Scene;
    Node& node = parent ? parent->AdoptChild(std::move(tree)) : *_roots.emplace_back(std::move(tree));
    node.RefreshActivity();
    return &node;
}

void SceneGraph::InsertScene(std::unique_ptr<Node> holder) {
    std::vector<Component*> components;
    for (auto& root : std::exchange(holder->_children, {})) {
        root->_parent = nullptr;
        root->_home = Node::Home::Scene;
        _roots.emplace_back(std::move(root))->PropagateActivity(components);
    }
    // Sorted across all roots, so a component of order -1 in the last root is refreshed before one
    // of order 0 in the first. Equal orders keep the sequence in which they were collected.
    std::ranges::stable_sort(components, {}, &Component::UpdateOrder);
    for (Component* component : components) component->Refresh();
}

void SceneGraph::UnloadScene() {
    const base::ScopedFlag tearingDown(_tearingDown);
    const auto inScene = [](const auto& root) { return root->_home == Node::Home::Scene; };
    // The last callbacks may move a child to the root, from where it must not slip into the next scene.
    do {
        for (const auto& root : _roots) {
            if (inScene(root)) root->Destroy();
        }
        RunDestructions();
    } while (std::ranges::any_of(_roots, inScene));
}

void SceneGraph::Shutdown() {
    _tearingDown = true;
    UnloadScene();
    // UnloadScene passes over roots whose home is not the scene, so they are destroyed here.
    while (!_roots.empty()) {
        for (const auto& root : _roots) root->Destroy();
        RunDestructions();
    }
    _routines.clear();
}

void SceneGraph::SetRunning(Component& component, bool running) {
    const std::pair key(component.UpdateOrder(), component.InstanceId());
    if (running) {
        _running[key] = &component;
        if (!component._started) _unstarted[key] = &component;
    } else {
        _running.erase(key);
        _unstarted.erase(key);
    }
}

void SceneGraph::RunStarts() {
    while (!_unstarted.empty()) {
        // Taken out before the call, so OnStart may change the table. A component that begins to
        // run during OnStart is started by this same loop.
        Component* component = _unstarted.extract(_unstarted.begin()).mapped();
        component->_started = true;
        component->Call(&Component::OnStart);
    }
}

void SceneGraph::CallRunning(Component::Callback callback) {
    // Callbacks can change `_running`, so the loop goes over a copy. The flags are tested again
    // before each call, which skips a component that an earlier callback switched off; one
    // switched on meanwhile waits for the next pass.
    std::vector<Component*> snapshot;
    snapshot.reserve(_running.size());
    for (const auto& [key, component] : _running) snapshot.push_back(component);
    for (Component* component : snapshot) {
        if (component->_running && component->_started) component->Call(callback);
    }
}

void SceneGraph::RunRoutines() {
    std::erase_if(_routines, [](const auto& run) { return !run->IsRunning(); });
    // The copied shared pointers keep each run alive through its own Step, and a routine added
    // meanwhile is first looked at in the next call.
    for (const auto& run : std::vector(_routines)) {
        if (run->IsDue()) run->Step();
    }
}

void SceneGraph::RunDestructions() {
    // The last callbacks may doom more.
    while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
            // An object doomed twice is already gone the second time, and its handle is false.
            if (!doomed) continue;
            doomed->Retire();
            auto& components = doomed->Owner()._components;
            const auto place = std::ranges::find(components, doomed.Get(), &std::unique_ptr<Component>::get);
            // Ownership leaves the vector before the erase, so the component is destroyed only
            // when the vector is in order again.
            const std::unique_ptr<Component> removed = std::move(*place);
            components.erase(place);
        }
        DestroyNodes(std::exchange(_doomedNodes, {}));
    }
}

void SceneGraph::DestroyNodes(const std::vector<Ref<Node>>& nodes) {
    // All are disabled before any is destroyed, and all are destroyed before any is freed, so that the last callbacks
    // can still reach their neighbours.
    for (const Ref<Node>& node : nodes) {
        if (node) node->SetActive(false);
    }
    // Callbacks may add components or children, so the passes repeat until one finds nothing left
    // to retire.
    for (bool retiredAny = true; std::exchange(retiredAny, false);) {
        for (const Ref<Node>& node : nodes) {
            if (!node) continue;
            for (const Ref<Component>& component : node->GetAllInChildren<Component>(Inactive::Include)) {
                retiredAny |= !component->_retired;
                component->Retire();
            }
        }
    }
    for (const Ref<Node>& node : nodes) {
        // A node doomed together with its ancestor was freed with it, and its handle is false by
        // now.
        if (node) node->TakeFromSiblings();
    }
}

}  // namespace engine
