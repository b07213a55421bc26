#pragma once

#include "engine/assets/json_fields.h"
#include "engine/scene/node.h"

namespace engine {

class Template;

/// Makes detached trees of nodes, from the JSON of a scene or template or from another tree. The format is described
/// in docs/architecture.md.
class TreeBuilder {
public:
    /// A holder whose children are the scene's roots; null when the JSON is no scene.
    static std::unique_ptr<Node> BuildScene(const base::Json& json, const FileLocation& where);
    static void BuildTemplate(Template& target, const base::Json& json, const FileLocation& where);
    static std::unique_ptr<Node> Copy(const Node& original);

private:
    /// Fields are read last, once every node and component that they may refer to exists.
    struct PendingFields {
        Component* component;
        const base::Json* json;
        FileLocation where;
    };

    std::unique_ptr<Node> BuildNode(const base::Json& json, const FileLocation& parentLocation);
    void BuildChildren(Node& parent, const base::Json* list, const FileLocation& where);
    void BuildComponents(Node& node, const base::Json* list, const FileLocation& where);
    void ApplyOverrides(Node& node, const base::Json& overrides, const FileLocation& where);
    void ReadPendingFields(Node& top);

    static std::unique_ptr<Node> CopyOfTemplate(const base::Json& path, const FileLocation& where);
    static void ReadNodeFields(Node& node, const base::Json& json, const FileLocation& where);
    static std::vector<SceneObject*> Resolve(std::string_view reference, Node& from, Node& top);
    static void NotePlaces(Node& parent);

    std::vector<PendingFields> _pending;
};

}  // namespace engine
