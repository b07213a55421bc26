#pragma once

#include "encounters/map/zone_interactable.h"
#include "encounters/shop/shop_item.h"

namespace engine {
class Sprite;
}

namespace encounters {

class ShopClerk;

/// A shop on a floor. Opening it rolls its stock and spends it for the run. While its panel is open the visit, with
/// what has been bought, is kept with the run and saved at each purchase, so that after a quit the shop is there again
/// with its panel open on the same stock.
class ShopEncounter final : public ZoneInteractable {
public:
    static constexpr const char* PromptText = "交互进入商店";

    /// Left empty, the two pools are "ShopFallbackCardPool" and "ShopFallbackRelicPool".
    const rules::CardRewardPool* cardPool = nullptr;
    const run::RelicPool* relicPool = nullptr;
    /// Art for the panel that is built in code.
    const engine::Sprite* panelBackground = nullptr;
    const engine::Sprite* panelButton = nullptr;
    bool destroyAfterUse = true;
    /// Tries the authored layout first.
    bool useTemplatePanel = true;
    bool logShop = true;

    /// False when the shop refuses, which leaves it as it was.
    bool Open();

    bool Used() const override { return _used; }
    std::string InteractPrompt() const override { return PromptText; }
    int InteractPriority() const override { return MapInteractables::PriorityPointsOfInterest; }
    bool TryInteract() override { return Open(); }

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnStart() override;

    ShopClerk Clerk() const;
    bool Refuse(std::string_view reason) const;
    const rules::CardRewardPool* ResolveCardPool() const;
    const run::RelicPool* ResolveRelicPool() const;
    void Spend(const ShopStock& stock);
    void OpenPanel(const ShopStock& stock, const rules::CardRewardPool* couponPool, ShopServicesUsed used = {});

    bool _used = false;
    /// A visit that a quit cut short, to be taken up again when the scene starts.
    bool _resumeVisit = false;
};

}  // namespace encounters
