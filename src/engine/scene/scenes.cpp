/*
 * Gives game code its view of the scenes by forwarding to the engine's loader and graph, and
 * searches the live nodes. The searches rest on FindNode, which goes through the roots in order
 * and stops at the first node that its predicate accepts. FindAll collects its matches through a
 * predicate that always declines, so the walk runs to the end.
 */
#include "engine/scene/scenes.h"

#include "engine/engine.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scene_loader.h"

namespace engine {
namespace {

Ref<Node> FindNode(Inactive inactive, const std::function<bool(Node&)>& accepts) {
    Ref<Node> found;
    for (const auto& root : SceneGraph::Current().Roots()) {
        // An inactive root is passed over with everything below it.
        if (inactive == Inactive::Skip && !root->IsActive()) continue;
        root->Walk(inactive, [&](Node& node) {
            if (!node.IsDoomed() && accepts(node)) found = &node;
            // True lets the walk go on; the first match ends it.
            return !found;
        });
        if (found) break;
    }
    return found;
}

}  // namespace

const std::string& Scenes::ActiveName() {
    return Engine::Current().Loader().ActiveName();
}

std::vector<std::string> Scenes::Names() {
    return SceneLoader::Names();
}

bool Scenes::Exists(std::string_view name) {
    return SceneLoader::FileOf(name).has_value();
}

bool Scenes::Load(std::string_view name) {
    // The teardown test comes first, so a request made then is refused without a look-up or a
    // logged error.
    return !IsTearingDown() && Engine::Current().Loader().Request(name);
}

base::Event<const std::string&>& Scenes::Loaded() {
    return Engine::Current().Loader().Loaded;
}

bool Scenes::IsTearingDown() {
    return SceneGraph::Current().IsTearingDown();
}

Ref<Component> Scenes::FindComponent(Inactive inactive, const std::function<bool(Component&)>& accepts) {
    Ref<Component> found;
    FindNode(inactive, [&](Node& node) {
        for (int i = 0; i < node.ComponentCount() && !found; ++i) {
            Component& component = node.ComponentAt(i);
            if (!component.IsDoomed() && accepts(component)) found = &component;
        }
        // Accepting the node ends the search; otherwise it goes on to the next node.
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<Component>> Scenes::FindAllByClassName(std::string_view className, Inactive inactive) {
    std::vector<Ref<Component>> found = FindAll<Component>(inactive);
    std::erase_if(found, [&](const Ref<Component>& component) { return component->ClassName() != className; });
    return found;
}

Ref<Node> Scenes::FindByTag(std::string_view tag, Inactive inactive) {
    return FindNode(inactive, [&](Node& node) { return node.Tag() == tag; });
}

Ref<Node> Scenes::Find(std::string_view path, Inactive inactive) {
    // The slash in front makes whole names match: "Panel/Title" finds "/Hud/Panel/Title" but not
    // "/SidePanel/Title". The comparison with the node's own name below comes first and spares
    // most nodes the building of their path.
    const std::string ending = "/" + std::string(path);
    return FindNode(inactive,
                    [&](Node& node) { return path.ends_with(node.Name()) && ("/" + node.Path()).ends_with(ending); });
}

std::vector<Ref<Node>> Scenes::Roots() {
    std::vector<Ref<Node>> roots;
    for (const auto& root : SceneGraph::Current().Roots()) roots.emplace_back(root.get());
    return roots;
}

}  // namespace engine
