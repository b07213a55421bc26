#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/component.h"
#include "run/fwd.h"

namespace engine {
class Sprite;
}

namespace world {

/// Offers a boss relic to a player who is about to arrive on certain floors. What has been offered is part of the run,
/// and is kept, saved and restored by `run::BossRelicOffers`.
class BossRelicFlow {
public:
    static constexpr std::array<int, 2> PickFloors{3, 5};
    static constexpr std::string_view RelicPoolResourcePath = "BossRelicPool";
    static constexpr std::string_view CardPoolResourcePath = "BossRelicFallbackCardPool";
    static constexpr std::string_view LogTag = "[BOSS遗物] ";

    static bool IsPickFloor(int floor);
    /// True when the pick has opened: `onProceed` is then called once the relic is taken and its effect has played out.
    static bool TryInterceptArrival(int targetFloor, std::function<void()> onProceed);
    /// The same pick, but what it shows does not count as offered.
    static bool DebugOpenPicker(int floor);
    /// Whether the pick is on the screen, or one of the panels that a relic's effect opens.
    static bool IsAnyPanelOpen();

    // The art of all those panels; without it they keep their plain colours.
    static const engine::Sprite* PanelBackground();
    static const engine::Sprite* PanelButton();
};

/// Sees one pick through, from the opening of its panel until the exit may go on.
class BossRelicFlowDriver final : public engine::Component {
public:
    void Begin(int floor, const run::RelicList& candidates, std::function<void()> onProceed);

private:
    void OnPicked(const rules::RelicData* relic);
    void OnClosed();
    void Proceed();
    /// A panel also closes when its scene is unloaded, and that must not lead to the next floor.
    std::function<void()> WhileAlive(void (BossRelicFlowDriver::*step)());

    std::function<void()> _onProceed;
    const rules::RelicData* _picked = nullptr;
    bool _closed = false;
};

}  // namespace world
