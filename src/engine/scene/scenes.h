#pragma once

#include "base/event.h"
#include "engine/scene/node.h"

namespace engine {

/// The scenes of the game, which are the files in the asset folder "Scenes", and look-ups over all live nodes.
/// Look-ups go through the tree in order and pass over doomed objects and templates.
class Scenes {
public:
    static const std::string& ActiveName();
    static std::vector<std::string> Names();
    static bool Exists(std::string_view name);

    /// Asks for a scene, which replaces the current one at the end of the frame; the frame's last request wins. False,
    /// with an error, for an unknown name, and false while the scene is torn down.
    static bool Load(std::string_view name);
    /// Raised with the scene's name once it is awake and before it starts, for the first scene too.
    static base::Event<const std::string&>& Loaded();
    /// While the scene is unloaded or the game quits, no node can be made and no load asked for.
    static bool IsTearingDown();

    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        const auto accepts = [](const Component& component) { return IsA<T>(&component); };
        return FindComponent(inactive, accepts).template As<T>();
    }

    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Ref<T>> found;
        FindComponent(inactive, [&](Component& component) {
            if (const Ref<T> match = Ref<Component>(&component).template As<T>()) found.push_back(match);
            return false;
        });
        return found;
    }

    /// For a class that the caller cannot include.
    static std::vector<Ref<Component>> FindAllByClassName(std::string_view className,
                                                          Inactive inactive = Inactive::Skip);
    static Ref<Node> FindByTag(std::string_view tag, Inactive inactive = Inactive::Skip);
    /// By name, or by a path such as "Panel/Title" whose first name may be anywhere in the tree.
    static Ref<Node> Find(std::string_view path, Inactive inactive = Inactive::Skip);
    /// Those kept across scenes included.
    static std::vector<Ref<Node>> Roots();

private:
    static Ref<Component> FindComponent(Inactive inactive, const std::function<bool(Component&)>& accepts);
};

}  // namespace engine
