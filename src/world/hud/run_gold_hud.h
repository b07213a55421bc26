#pragma once

#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
}

namespace world {

BASE_ENUM(GoldHudHider, Battle, FloorCover);

/// The gold overlay gives way to a battle, whose screen shows its own numbers, and to whatever covers the floor. While
/// both would hide it, it is the battle that does.
struct GoldHudVisibility {
    bool Hidden = false;
    /// What hides it; once it shows again, what hid it last.
    GoldHudHider HiddenBy = GoldHudHider::Battle;

    static constexpr bool ShouldHide(bool anyBattleRunning, bool floorCovered) {
        return anyBattleRunning || floorCovered;
    }
    /// True when `Hidden` has changed.
    bool Step(bool anyBattleRunning, bool floorCovered);
    /// What the log says of the change that `Step` reported.
    std::string_view Change() const;
};

/// Keeps the run's gold in the screen's top left corner while the player walks a floor.
class RunGoldHud final : public engine::Component {
public:
    /// From the corner, to the right and down.
    engine::Vec2 padding{24, 18};
    int fontSize = 30;
    /// Makes it the scene's only one: a second destroys itself.
    bool persistent = true;
    bool logHud = false;

    static engine::Ref<RunGoldHud> Instance();
    static void ResetStatics();

    void Refresh();

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnEnable() override;
    /// A run that begins or is restored as the scene wakes raises no event.
    void OnStart() override { Refresh(); }
    /// After every update, so that it is gone in the very frame in which a panel or the curtain comes up.
    void OnLateUpdate() override { SyncVisibility(); }
    void OnDisable() override;

    void Build();
    void SyncVisibility();

    engine::Ref<engine::Node> _canvas;
    engine::Ref<engine::Label> _label;
    GoldHudVisibility _visibility;
    base::Subscription _goldChanged;
};

}  // namespace world
