/*
 * Builds node trees from JSON and copies existing ones, in two steps each time. BuildNode first
 * creates the structure and queues the component fields in `_pending`; ReadPendingFields fills
 * them once the whole tree stands, so a reference may name a node that comes later in the file.
 * Copy likewise duplicates all objects before it copies a field. The queue holds plain pointers,
 * so the tree and the JSON must stay alive until it has been read.
 */
#include "engine/scene/tree_builder.h"

#include <map>
#include <span>

#include "base/guarded.h"
#include "base/text.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/assets.h"
#include "engine/assets/copy_fields.h"
#include "engine/scene/one_per_node.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using base::Json;

/// A node's fields as a file may write them: its own, and the shorthands for its rectangle.
class NodeDescription final : public Authored {
public:
    explicit NodeDescription(Node& node) : _node(node) {}

    // The order matters: the shorthands come first so that the node's own fields can override
    // them, and the offsets come last because SetOffsets needs the final pivot.
    void VisitFields(FieldVisitor& visit) override {
        Transform& transform = _node.transform;
        bool stretch = false;
        std::optional<Vec2> anchorPoint;
        visit("stretch", stretch);
        visit("anchor", anchorPoint);
        if (stretch) transform.Stretch();
        // The pivot follows the anchor, so {1, 1} puts the box's top right corner at the parent's.
        // Given together with "stretch", this replaces the stretched anchors.
        if (anchorPoint) transform.anchorMin = transform.anchorMax = transform.pivot = *anchorPoint;

        _node.VisitFields(visit);

        std::optional<Vec2> offsetMin;
        std::optional<Vec2> offsetMax;
        visit("offsetMin", offsetMin);
        visit("offsetMax", offsetMax);
        // A missing offset counts as zero, and the size and position read above are replaced. With
        // pivot 0.5, an offsetMax of {40, 20} alone gives size {40, 20} and position {20, 10}.
        if (offsetMin || offsetMax) transform.SetOffsets(offsetMin.value_or(Vec2{}), offsetMax.value_or(Vec2{}));
    }

private:
    Node& _node;
};

/// A component's fields together with its switch.
class ComponentDescription final : public Authored {
public:
    explicit ComponentDescription(Component& component) : _component(component) {}

    void VisitFields(FieldVisitor& visit) override {
        // Starts from the present state, so a file without the key leaves the switch as it is.
        bool enabled = _component.IsEnabled();
        visit("enabled", enabled);
        _component.SetEnabled(enabled);
        _component.VisitFields(visit);
    }

private:
    Component& _component;
};

// A missing list is simply empty, while a value of another type is reported. The span points into
// the JSON.
std::span<const Json> Elements(const Json* list, const FileLocation& where) {
    if (!list) return {};
    if (const auto* array = list->As<Json::Array>()) return *array;
    where.Report("应当是一个数组");
    return {};
}

// Empty for a missing value or one that is not text. The view points into the JSON.
std::string_view TextOf(const Json* json) {
    return json && json->As<std::string>() ? std::string_view(*json->As<std::string>()) : std::string_view();
}

/// Quiet about a path that leads out of the assets: the caller's report names the file and the field.
const Template* LoadTemplate(std::string_view path) {
    return AssetStore::IsSafePath(path) ? Assets::Load<Template>(path) : nullptr;
}

Ref<Node> FollowPath(Ref<Node> node, std::string_view path) {
    for (const std::string& step : base::Split(path, "/")) {
        // Once a step leads nowhere, the handle stays empty through the rest. Empty steps are
        // passed over, so "/Panel" and "Panel" mean the same here and the caller alone chooses the
        // starting node.
        if (node && !step.empty() && step != ".") node = step == ".." ? node->Parent() : node->FindChild(step);
    }
    return node;
}

Component* FindByClassName(const Node& node, std::string_view className) {
    for (const Ref<Component>& component : node.GetAll<Component>()) {
        // The first match wins, so an override cannot reach a second component of the same class.
        if (component->ClassName() == className) return component.Get();
    }
    return nullptr;
}

}  // namespace

void Template::Build(const base::Json& json, const FileLocation& where) {
    TreeBuilder::BuildTemplate(*this, json, where);
}

std::unique_ptr<Node> TreeBuilder::BuildScene(const Json& json, const FileLocation& where) {
    if (TextOf(json.Find("class")) != "Scene") {
        where.Below("class").Report("应当是 \"Scene\"");
        return nullptr;
    }
    for (const auto& [name, value] : *json.As<Json::Object>()) {
        if (name != "class" && name != "nodes") where.Below(name).Report("没有这个字段");
    }
    // A nameless parent that carries the roots until SceneGraph::InsertScene takes them out. It
    // also serves as the top for references, so "/Hud" names a root.
    std::unique_ptr<Node> holder(new Node(""));
    TreeBuilder builder;
    const FileLocation nodes = where.Below("nodes");
    for (const Json& root : Elements(json.Find("nodes"), nodes)) holder->AdoptChild(builder.BuildNode(root, nodes));
    builder.ReadPendingFields(*holder);
    NotePlaces(*holder);
    return holder;
}

void TreeBuilder::BuildTemplate(Template& target, const Json& json, const FileLocation& where) {
    const auto build = [&] {
        TreeBuilder builder;
        // Stored before the fields are read, so that a reference to this same template can find
        // its root.
        target._root = builder.BuildNode(json, where);
        if (!json.Find("name")) target._root->SetName(target.Name());
        builder.ReadPendingFields(*target._root);
    };
    if (const auto failure = base::Attempt(build)) {
        where.Report(failure->Text());
        // Others may point at the template already, so it needs a root all the same.
        target._root.reset(new Node(target.Name()));
    }
    // Set after a failure too, so later copies get the bare node. While it is false,
    // CopyOfTemplate refuses the template, which stops one that contains itself from recursing.
    target._complete = true;
}

std::unique_ptr<Node> TreeBuilder::BuildNode(const Json& json, const FileLocation& parentLocation) {
    const FileLocation where = parentLocation.Below(TextOf(json.Find("name")));
    const Json* templatePath = json.Find("template");
    std::unique_ptr<Node> node = templatePath ? CopyOfTemplate(*templatePath, where.Below("template")) : nullptr;
    // The loss has been reported already. Without the template's nodes the overrides would only
    // add a report for each missing target, so they are skipped, and the rest is built on a bare
    // node.
    const bool lostTemplate = templatePath && !node;
    if (!node) node.reset(new Node(""));

    ReadNodeFields(*node, json, where);
    // Applied before the file's own components and children are added, so the paths lead only to
    // what the template brought.
    if (const Json* overrides = json.Find("overrides"); overrides && !lostTemplate) {
        ApplyOverrides(*node, *overrides, where.Below("overrides"));
    }
    BuildComponents(*node, json.Find("components"), where);
    BuildChildren(*node, json.Find("children"), where);
    return node;
}

std::unique_ptr<Node> TreeBuilder::CopyOfTemplate(const Json& path, const FileLocation& where) {
    const Template* source = LoadTemplate(TextOf(&path));
    // A template that exists but is not complete is still being built further up the call stack,
    // which means that it contains itself.
    if (source && source->_complete) return Copy(*source->_root);
    where.Report(base::Format("{}：{}", source ? "模板包含了它自己" : "找不到模板", path.ToText()));
    return nullptr;
}

void TreeBuilder::ReadNodeFields(Node& node, const Json& json, const FileLocation& where) {
    NodeDescription description(node);
    // The named keys are handled by the other build steps and are not fields of the node.
    ReadAuthored(description, json, where, {}, {"class", "template", "overrides", "components", "children"});
}

void TreeBuilder::BuildChildren(Node& parent, const Json* list, const FileLocation& where) {
    for (const Json& child : Elements(list, where.Below("children"))) parent.AdoptChild(BuildNode(child, where));
}

void TreeBuilder::BuildComponents(Node& node, const Json* list, const FileLocation& where) {
    for (const Json& json : Elements(list, where.Below("components"))) {
        std::unique_ptr<Component> component = CreateAuthored<Component>(json, where);
        if (!component) continue;
        // Components from the template count as well. A rejected component is freed here, before
        // anything points at it.
        if (IsPlaceTaken(node, *component)) {
            where.Below(component->ClassName()).Report("一个节点上只能有一个");
            continue;
        }
        // ReadPendingFields later starts relative references from this owner.
        component->_owner = &node;
        // The pointer stays valid when the unique_ptr moves into the vector, since the component
        // itself does not move.
        _pending.push_back({component.get(), &json, where.Below(component->ClassName())});
        node._components.push_back(std::move(component));
    }
    // Waits until all listed components are in the node, so that companions are added with the
    // full list in place.
    for (const Ref<Component>& component : node.GetAll<Component>()) component->AddCompanions(node);
}

void TreeBuilder::ApplyOverrides(Node& node, const Json& overrides, const FileLocation& where) {
    if (!overrides.As<Json::Object>()) return where.Report("应当是一个对象");
    for (const auto& [key, fields] : *overrides.As<Json::Object>()) {
        // "Class", "Child/Path:Class", or "Child/Path:" for the child node's own fields.
        const size_t colon = key.rfind(':');
        // Split at the last colon: "Body/Arm:Sprite" gives the path "Body/Arm" and the class
        // "Sprite". Without a colon the path is empty, and FollowPath returns the node itself.
        const std::string className = colon == std::string::npos ? key : key.substr(colon + 1);
        const Ref<Node> target = FollowPath(&node, colon == std::string::npos ? "" : key.substr(0, colon));
        if (target && className.empty()) {
            ReadNodeFields(*target, fields, where.Below(key));
        } else if (Component* component = target ? FindByClassName(*target, className) : nullptr) {
            // Only queued, unlike a node's fields, because a component's fields may refer to nodes
            // that are not built yet.
            _pending.push_back({component, &fields, where.Below(key)});
        } else {
            where.Below(key).Report("模板里没有这个节点或组件");
        }
    }
}

void TreeBuilder::ReadPendingFields(Node& top) {
    for (const PendingFields& pending : _pending) {
        ComponentDescription description(*pending.component);
        ReadAuthored(description, *pending.json, pending.where,
                     [&](std::string_view reference) { return Resolve(reference, pending.component->Owner(), top); });
    }
}

// '@' names a template's root, '#' a descendant of the top at any depth, and '/' a path from the
// top; anything else is a path from the component's own node. The result lists the node first and
// then its components, so the caller can choose the one that suits the field. It is empty when
// nothing is found.
std::vector<SceneObject*> TreeBuilder::Resolve(std::string_view reference, Node& from, Node& top) {
    Ref<Node> node;
    if (reference.starts_with('@')) {
        if (const Template* source = LoadTemplate(reference.substr(1))) node = source->_root.get();
    } else if (reference.starts_with('#')) {
        node = top.FindDescendant(reference.substr(1));
    } else {
        node = FollowPath(reference.starts_with('/') ? &top : &from, reference);
    }
    if (!node) return {};
    std::vector<SceneObject*> candidates{node.Get()};
    for (const auto& component : node->_components) candidates.push_back(component.get());
    return candidates;
}

// Records each child's index and whether a sibling shares its name, at every level. Children A, B,
// A get {0, true}, {1, false} and {2, true}, which is why the names are counted in a pass of their
// own.
void TreeBuilder::NotePlaces(Node& parent) {
    std::map<std::string_view, int> uses;
    for (const auto& child : parent._children) ++uses[child->_name];
    int index = 0;
    for (const auto& child : parent._children) {
        child->_authoredPlace = {index++, uses[child->_name] > 1};
        NotePlaces(*child);
    }
}

std::unique_ptr<Node> TreeBuilder::Copy(const Node& original) {
    // The list drives the second step in order of creation; the map leads from an original's id to
    // its copy.
    std::vector<std::pair<SceneObject*, SceneObject*>> pairs;
    std::map<int, SceneObject*> copies;
    const auto pair = [&](SceneObject& from, SceneObject& to) {
        pairs.emplace_back(&from, &to);
        copies[from.InstanceId()] = &to;
    };
    const auto copyStructure = [&](const auto& self, Node& from) -> std::unique_ptr<Node> {
        std::unique_ptr<Node> to(new Node(""));
        pair(from, *to);
        for (const auto& component : from._components) {
            // Doomed components are left out, as are doomed children below.
            if (component->_doomed) continue;
            std::unique_ptr<Component> copy = CreateByClassName<Component>(component->ClassName());
            if (!copy) throw std::logic_error("组件类没有注册，无法复制：" + component->ClassName());
            copy->_owner = to.get();
            // Copied by hand because the switch is not one of the component's visited fields;
            // ComponentDescription adds it when a file is read.
            copy->_enabled = component->_enabled;
            pair(*component, *to->_components.emplace_back(std::move(copy)));
        }
        // The companions came along; this is for a canvas, which takes over its node's placement here.
        for (const Ref<Component>& component : to->GetAll<Component>()) component->AddCompanions(*to);
        for (const auto& child : from._children) {
            if (!child->_doomed) to->AdoptChild(self(self, *child));
        }
        return to;
    };

    // Visiting fields needs a mutable object, though the original's are only read.
    std::unique_ptr<Node> root = copyStructure(copyStructure, const_cast<Node&>(original));
    // Runs only when every copy exists, since a field may point at a node further down the tree.
    for (const auto& [from, to] : pairs) {
        CopyFields(*from, *to, [&](SceneObject* target) {
            const auto inside = copies.find(target->InstanceId());
            // A reference within the original tree is turned to the matching copy; one that leads
            // outside keeps its target.
            return inside == copies.end() ? target : inside->second;
        });
    }
    return root;
}

}  // namespace engine
