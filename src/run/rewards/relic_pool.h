#pragma once

#include <string_view>

#include "engine/assets/asset.h"
#include "run/fwd.h"

namespace run {

/// The relics that elite rewards or a shop draw from.
class RelicPool final : public engine::Asset {
public:
    /// What saved marks call this pool; blank means the asset's name.
    std::string id;
    RelicList relics;
    /// The placeholder that drops once the player owns everything else; none drops nothing.
    const rules::RelicData* errorRelic = nullptr;

    static std::string ResolveId(std::string_view configuredId, std::string_view assetName);
    /// An empty pool through which a filtered list is handed to the reward roll. It lives as long as the assets do,
    /// so make one and refill it.
    static RelicPool* CreateRuntimePool();

    std::string Id() const { return ResolveId(id, Name()); }
    const RelicList& Relics() const { return relics; }
    const rules::RelicData* ErrorRelic() const { return errorRelic; }
    int Count() const { return static_cast<int>(relics.size()); }
    bool IsEmpty() const { return relics.empty(); }
    bool IsRuntimePool() const { return _runtimePool; }

    /// In pool order; error relics and repeats stay in.
    RelicList CollectNonBoss() const;
    /// An authored pool refuses, with a warning.
    void SetRuntimeContents(RelicList source);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    bool _runtimePool = false;
};

}  // namespace run
