#pragma once

#include "encounters/overlay/overlay.h"
#include "run/fwd.h"

namespace encounters {

/// Offers boss relics, of which the player must take one: the pick is the only way out. The opener grants it.
class BossRelicPanel final : public Overlay {
public:
    using PickCallback = std::function<void(const rules::RelicData*)>;

    /// An empty subtitle takes the default. `onClosed` follows `onPicked`, or comes alone.
    static engine::Ref<BossRelicPanel> Open(run::RelicList candidates, const std::string& subtitle,
                                            PickCallback onPicked, Callback onClosed,
                                            const engine::Sprite* background = nullptr,
                                            const engine::Sprite* buttonSprite = nullptr);
    static engine::Ref<BossRelicPanel> Instance() { return FindOpen<BossRelicPanel>(); }

    BossRelicPanel();

    void Pick(const rules::RelicData* relic);

private:
    void OnClosing() override { _onPicked = nullptr; }

    void BuildUi(const run::RelicList& candidates, const std::string& subtitle);
    void BuildRelicCard(const rules::RelicData& relic, float x);

    PickCallback _onPicked;
    bool _picked = false;
};

}  // namespace encounters
