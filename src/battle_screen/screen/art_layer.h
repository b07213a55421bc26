#pragma once

#include <array>
#include <string_view>

#include "base/enum_names.h"
#include "base/event.h"
#include "battle_screen/screen/art_nodes.h"
#include "battle_screen/screen/hud_settings.h"
#include "battle_screen/screen/hud_support.h"

namespace engine {
class Image;
}

namespace battle_screen {

class ActionBar;
class RectHurtShake;

BASE_ENUM(VisualNodeBind, SkipMissing, SkipWrongType, Bind);

constexpr VisualNodeBind DecideVisualNodeBind(bool nodeFound, bool componentFound) {
    if (!nodeFound) return VisualNodeBind::SkipMissing;
    return componentFound ? VisualNodeBind::Bind : VisualNodeBind::SkipWrongType;
}

// When each optional step of dressing the screen is taken.

constexpr bool ShouldAttachBattleArt(bool assigned) {
    return assigned;
}
constexpr bool ShouldBindBattleArtControls(bool artAttached) {
    return artAttached;
}
constexpr bool ShouldHoistArtNodes(bool artAttached) {
    return artAttached;
}
constexpr bool ShouldBindBattleHudNodes(bool artAttached) {
    return artAttached;
}
constexpr bool ShouldHideCodeEndTurnButton(bool visualNextTurnFound) {
    return visualNextTurnFound;
}

/// Within 0..1; 0 for what is not a number.
float ResolveHealthFillAmount(float healthPercent);

/// The authored picture over the whole screen: it hangs the art at the bottom, hands its buttons to the action bar,
/// lifts its named nodes to the top, and keeps its health bar and the player's picture in step with the player.
/// A node that is missing or of the wrong kind costs one warning and only its own piece.
class ArtLayer {
public:
    ArtLayer(const HudContext& hud, const HudSettings& settings) : _hud(hud), _settings(settings) {}

    // Once, as the screen is built.
    void AttachBattleArt(ActionBar& actionBar);
    void BindPlayerImageShake();

    /// Follows the present player, in place of any earlier one.
    void WatchPlayer();
    void UnwatchPlayer();
    void RefreshBattleHealthBar() const;

    /// Empty without art.
    engine::Ref<engine::Node> BattleArt() const { return _battleArt; }
    /// Empty unless a node of this name was lifted.
    engine::Ref<engine::Node> Hoisted(std::string_view nodeName) const;

private:
    void BindBattleArtControls(ActionBar& actionBar);
    void BindBattleHealthBar();
    /// Answers whether the art has such a button.
    bool BindBattleNextTurn(ActionBar& actionBar) const;
    void BindBattlePause(ActionBar& actionBar) const;
    /// The component of the named node; without it, empty after one of the two warnings.
    template <class T>
    engine::Ref<T> FindControl(std::string_view nodeName, std::string_view whenMissing,
                               std::string_view whenWrongType) const;
    void HoistBattleArtNodes();
    void ApplyHoistNudge(std::string_view nodeName, engine::Node& node) const;
    void WatchPlayerHealth();
    void WatchPlayerFeedback();
    void HandlePlayerDamaged() const;

    const HudContext& _hud;
    const HudSettings& _settings;
    engine::Ref<engine::Node> _battleArt;
    std::array<engine::Ref<engine::Node>, HoistNodeNames.size()> _hoistedNodes;
    engine::Ref<engine::Image> _battleHealthFill;
    engine::Ref<RectHurtShake> _playerImageShake;
    base::Subscription _playerHealthChanged;
    base::Subscription _playerDamaged;
};

}  // namespace battle_screen
