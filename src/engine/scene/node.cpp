/*
 * Holds the scene tree: it moves nodes, works out which are active, finds them and computes where
 * they stand. A parent owns its children, and `SceneGraph` holds the list of roots. `_home` counts
 * only on a root, where `Detached` marks a template or a tree being built. A change of switch or
 * parent ends in `RefreshActivity`, which updates `_active` throughout the subtree before the
 * first callback runs, so callbacks see a consistent tree. Destruction is only requested here; the
 * graph carries it out later.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "base/log.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/one_per_node.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_builder.h"

namespace engine {

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
    return SceneGraph::Current().Insert(std::unique_ptr<Node>(new Node(std::move(name))), parent);
}

Ref<Node> Node::Instantiate(Ref<Node> parent) const {
    return SceneGraph::Current().Insert(TreeBuilder::Copy(*this), parent);
}

Node::~Node() {
    // Emptied first, so that a destructor that looks at this node finds no half-destroyed members.
    std::exchange(_children, {}).clear();
    std::exchange(_components, {}).clear();
}

void Node::Destroy() {
    if (!IsTemplate() && base::FirstTime(_doomed)) SceneGraph::Current().DestroyLater(*this);
}

bool Node::IsDoomed() const {
    return _doomed || (_parent && _parent->IsDoomed());
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
}

void Node::RefreshActivity() {
    std::vector<Component*> affected;
    PropagateActivity(affected);
    // The listed components all changed the same way, so this node's state speaks for them. Waking
    // goes by update order, with ties left in tree order, parents first.
    if (_active) {
        std::ranges::stable_sort(affected, {}, &Component::UpdateOrder);
    } else {
        // Routines stop across the whole subtree before the first `OnDisable` runs.
        for (Component* component : affected) component->StopAllRoutines();
    }
    // Nothing is freed before the frame's end, so these pointers survive the callbacks.
    for (Component* component : affected) component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (_parent ? _parent->_active : _home != Home::Detached);
    // Unchanged here means unchanged below, so the walk ends. A child whose own switch is off thus
    // stays out when its parent is activated.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->PropagateActivity(affected);
}

Ref<Node> Node::Root() const {
    return _parent ? _parent->Root() : const_cast<Node*>(this);
}

void Node::SetParent(Ref<Node> parent) {
    if (parent == _parent) return;
    if (IsTemplate() || (parent && (parent->IsTemplate() || parent->IsWithin(*this)))) {
        base::LogError("[场景] 不能把「{}」移到那里：模板不能改动，节点也不能放到自己下面。", _name);
        return;
    }
    // Read before the links change: a node that becomes a root keeps the home of its old tree, so
    // a child of a kept node stays kept.
    _home = Root()->_home;
    // Must come before `_parent` changes, because `Siblings` finds the old list through it. `self`
    // owns the node in between.
    std::unique_ptr<Node> self = TakeFromSiblings();
    _parent = parent.Get();
    Siblings().push_back(std::move(self));
    RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(child.get());
    return children;
}

Node::List& Node::Siblings() const {
    return _parent ? _parent->_children : SceneGraph::Current().Roots();
}

int Node::SiblingIndex() const {
    const List& siblings = Siblings();
    const auto found = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    return found == siblings.end() ? 0 : static_cast<int>(found - siblings.begin());
}

std::unique_ptr<Node> Node::TakeFromSiblings() {
    List& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::SetSiblingIndex(int index) {
    if (IsTemplate()) return;
    std::unique_ptr<Node> self = TakeFromSiblings();
    List& siblings = Siblings();
    // The index counts without the node itself: among A, B, C, D, moving A to 2 gives B, C, A, D.
    siblings.insert(siblings.begin() + base::Clamp(index, 0, base::Count(siblings)), std::move(self));
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node& Node::AdoptChild(std::unique_ptr<Node> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

std::string Node::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

// For "Panel/Title", a child named Panel is searched for Title. If it has none, the loop goes on
// to the next child named Panel, so one of two namesakes does not hide the other.
Ref<Node> Node::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child.get();
        if (const Ref<Node> found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<Node> Node::FindDescendant(std::string_view name) const {
    Ref<Node> found;
    Walk(Inactive::Include, [&](Node& node) {
        if (&node != this && node._name == name) found = &node;
        return !found;
    });
    return found;
}

bool Node::Walk(Inactive inactive, const std::function<bool(Node&)>& visit) const {
    if (!visit(const_cast<Node&>(*this))) return false;
    return std::ranges::all_of(_children, [&](const auto& child) {
        // `Skip` looks at each child's own switch, so the starting node is visited even when
        // inactive, and a template, which is never active, can still be searched.
        return (inactive == Inactive::Skip && !child->_activeSelf) || child->Walk(inactive, visit);
    });
}

void Node::KeepAcrossScenes() {
    if (IsTemplate()) return;
    SetParent({});
    // Set last, since `SetParent` overwrites `_home` with that of the old root.
    _home = Home::Kept;
}

std::string Node::SceneName() const {
    const Home home = Root()->_home;
    return home == Home::Scene ? Scenes::ActiveName() : home == Home::Kept ? "(常驻)" : "";
}

bool Node::IsTemplate() const {
    return Root()->_home == Home::Detached;
}

void Node::Attach(std::unique_ptr<Component> component) {
    // Asked before the newcomer is listed, or it could find itself in the way. When this throws,
    // the node is unchanged.
    if (IsPlaceTaken(*this, *component)) {
        throw std::logic_error(base::Format("「{}」上只能有一个 {}", _name, component->ClassName()));
    }
    // Listed before its companions are asked for, so that two classes that need each other find each other.
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    // This may add to `_components`; `added` stays valid because a growing vector moves only the
    // pointers.
    added.AddCompanions(*this);
}

// Climbs to the root on each call and caches nothing, so a changed transform further up shows at
// once.
Placement Node::ParentPlacement() const {
    return _parent ? _parent->CurrentPlacement() : Placement{};
}

Placement Node::CurrentPlacement() const {
    return PlacementIn(ParentPlacement());
}

Placement Node::PlacementIn(const Placement& parent) const {
    // A driver's placement replaces the one derived from the parent and the transform.
    return _placementDriver ? _placementDriver->DrivenPlacement() : parent.Of(transform);
}

Rect Node::WorldRect() const {
    const Placement placement = CurrentPlacement();
    return placement.toWorld.Bounds(placement.rect);
}

void Node::SetWorldPosition(Vec2 position) {
    // The parent's inverse takes the point from the world into the parent's space, which
    // `SetLocalPosition` expects.
    SetLocalPosition(ParentPlacement().toWorld.Inverse().Apply(position));
}

Vec2 Node::WorldScale() const {
    const Affine toWorld = CurrentPlacement().toWorld;
    // Lengths carry no sign, so a mirrored axis reads as a positive scale.
    return {toWorld.xAxis.Length(), toWorld.yAxis.Length()};
}

void Node::VisitFields(FieldVisitor& visit) {
    visit("name", _name);
    visit("tag", _tag);
    visit("active", _activeSelf);
    visit("position", transform.position);
    visit("scale", transform.scale);
    visit("rotation", transform.rotation);
    visit("anchorMin", transform.anchorMin);
    visit("anchorMax", transform.anchorMax);
    visit("pivot", transform.pivot);
    visit("size", transform.size);
}

}  // namespace engine
