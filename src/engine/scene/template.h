#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/node.h"

namespace base {
class Json;
}

namespace engine {

struct FileLocation;

/// An authored tree of nodes that never wakes and exists to be copied.
class Template final : public Asset {
public:
    /// For looking at what the template holds.
    const Node& Root() const { return *_root; }
    Ref<Node> Instantiate(Ref<Node> parent = {}) const { return _root->Instantiate(parent); }

private:
    friend class AssetStore;
    friend class TreeBuilder;

    void Build(const base::Json& json, const FileLocation& where);

    std::unique_ptr<Node> _root;
    bool _complete = false;
};

}  // namespace engine
