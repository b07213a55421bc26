#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

/// Whether a look-up also enters inactive nodes.
enum class Inactive { Skip, Include };

/// An object of the scene: a name, a place, ordered children and the components that make it something.
class Node final : public SceneObject {
public:
    /// How the node stood among its siblings in the scene's file, whatever has been destroyed since.
    struct AuthoredPlace {
        int siblingIndex;
        bool sharesName;
    };

    Transform transform;

    /// An active node, last among its siblings; without a parent, at the scene's root. Refused, with an empty result,
    /// while the scene is torn down.
    static Ref<Node> Create(std::string name, Ref<Node> parent = {});

    /// Deep-copies this subtree, live or template, with the references inside it remapped. Only authored fields are
    /// copied. The copy has this node's name and is awake on return if it is active. Refused like `Create`.
    Ref<Node> Instantiate(Ref<Node> parent = {}) const;

    ~Node() override;

    /// Destroys the subtree after the frame's late updates. Asking twice is harmless.
    void Destroy();
    /// Whether it or a node above is waiting to be destroyed.
    bool IsDoomed() const;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    /// Its own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, as is every node above it, and in the scene.
    bool IsActive() const { return _active; }
    /// Wakes, enables or disables the subtree's components before it returns.
    void SetActive(bool active);

    // The tree.

    Ref<Node> Parent() const { return _parent; }
    Ref<Node> Root() const;
    /// Moves the node to the end of another's children, or to the scene's root. Its transform keeps its values.
    void SetParent(Ref<Node> parent);
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node& ChildAt(int index) const { return *_children.at(static_cast<size_t>(index)); }
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<Node>> Children() const;
    int SiblingIndex() const;
    /// The index is clamped. Later siblings are drawn over earlier ones.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// None for a node made at run time.
    const std::optional<AuthoredPlace>& PlaceInSceneFile() const { return _authoredPlace; }
    /// The names from the root down to this node, joined with "/".
    std::string Path() const;

    /// By a path of names such as "Panel/Title", inactive nodes included.
    Ref<Node> FindChild(std::string_view path) const;
    /// The first node of this name below this one, depth first, inactive nodes included.
    Ref<Node> FindDescendant(std::string_view name) const;
    /// Visits this node and those below, parents first, until `visit` answers false; then it answers false itself.
    /// `visit` must not change the tree.
    bool Walk(Inactive inactive, const std::function<bool(Node&)>& visit) const;

    /// Lets the node outlive scene loads. It is moved to the root first.
    void KeepAcrossScenes();
    /// The scene it belongs to; empty for a template, and "(常驻)" when it is kept across scenes.
    std::string SceneName() const;
    bool IsTemplate() const;

    // Components. `T` may be a base class or an interface wherever one is looked up.

    /// On an active node the component is awake and enabled on return; `configure` runs before it wakes.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& configure = {}) {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component));
        if (configure) configure(added);
        static_cast<Component&>(added).Refresh();
        return &added;
    }

    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : _components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return {};
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this node or the nearest above it.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// On this node or the first below it.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found;
        Walk(inactive, [&](Node& node) { return !(found = node.Get<T>()); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        Walk(inactive, [&](Node& node) {
            node.Collect(found);
            return true;
        });
        return found;
    }

    int ComponentCount() const { return static_cast<int>(_components.size()); }
    Component& ComponentAt(int index) const { return *_components.at(static_cast<size_t>(index)); }

    // Geometry. For widgets the world is the logical screen.

    Placement CurrentPlacement() const;
    /// The same for a caller that walks down the tree and has the parent's at hand.
    Placement PlacementIn(const Placement& parent) const;
    void SetPlacementDriver(Ref<IPlacementDriver> driver) { _placementDriver = driver; }

    /// The layout rectangle around the node's own origin.
    Rect LocalRect() const { return CurrentPlacement().rect; }
    /// The upright box around the rectangle's corners in the world.
    Rect WorldRect() const;
    /// The origin in the parent's space, whatever the anchors are.
    Vec2 LocalPosition() const { return ParentPlacement().OriginOf(transform); }
    void SetLocalPosition(Vec2 position) { transform.position += position - LocalPosition(); }
    Vec2 WorldPosition() const { return CurrentPlacement().toWorld.origin; }
    void SetWorldPosition(Vec2 position);
    /// Its scale with that of every node above it.
    Vec2 WorldScale() const;
    Vec2 LocalToWorld(Vec2 point) const { return CurrentPlacement().toWorld.Apply(point); }
    Vec2 WorldToLocal(Vec2 point) const { return CurrentPlacement().toWorld.Inverse().Apply(point); }
    bool ContainsWorldPoint(Vec2 point) const { return LocalRect().Contains(WorldToLocal(point)); }

    void VisitFields(FieldVisitor& visit) override;

private:
    friend class SceneGraph;
    friend class TreeBuilder;

    using List = std::vector<std::unique_ptr<Node>>;

    /// What a root belongs to. A tree that is being built, or a template, is `Detached` and never wakes.
    enum class Home { Detached, Scene, Kept };

    explicit Node(std::string name) : _name(std::move(name)) {}

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    void Attach(std::unique_ptr<Component> component);
    Node& AdoptChild(std::unique_ptr<Node> child);
    List& Siblings() const;
    std::unique_ptr<Node> TakeFromSiblings();
    Placement ParentPlacement() const;
    /// Works out anew which nodes of the subtree are active, then makes the callbacks that follow.
    void RefreshActivity();
    void PropagateActivity(std::vector<Component*>& affected);

    std::string _name;
    std::string _tag;
    Node* _parent = nullptr;
    List _children;
    std::vector<std::unique_ptr<Component>> _components;
    Ref<IPlacementDriver> _placementDriver;
    std::optional<AuthoredPlace> _authoredPlace;
    Home _home = Home::Detached;
    bool _activeSelf = true;
    bool _active = false;
    bool _doomed = false;
};

}  // namespace engine
