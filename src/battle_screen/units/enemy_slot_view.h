#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle_screen/units/buff_watch.h"
#include "battle_screen/units/hurt_shake.h"
#include "battle_screen/units/slot_art.h"
#include "battle_screen/units/slot_head_layout.h"
#include "engine/scene/component.h"

namespace battle {
class Combatant;
class EnemyBrain;
class Health;
struct EnemyIntent;
}  // namespace battle

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace battle_screen {

/// Shows one unit: its name, health, shield and intent, on its portrait or a plain block. It serves each enemy and,
/// bound without a brain or a click handler, the player's panel. Any of its parts may be left out.
class EnemySlotView final : public engine::Component {
public:
    using ClickHandler = std::function<void(engine::Ref<EnemySlotView>)>;

    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> hpText;
    engine::Ref<engine::Label> intentText;
    /// Has to be a `Filled` image.
    engine::Ref<engine::Image> healthFill;
    /// Left empty, the image on the fill's parent.
    engine::Ref<engine::Image> healthBarFrame;
    /// Whether the bar wears the sprites given to `SetHealthBarArt`.
    bool useHealthBarArt = false;
    engine::Ref<engine::Label> shieldText;
    /// Hidden while there is no shield.
    engine::Ref<engine::Node> shieldGroup;
    engine::Ref<engine::Button> targetButton;
    /// Shows the portrait, or without one a block in one of the next three colours.
    engine::Ref<engine::Image> background;
    /// Shown while the unit is marked as a target, which a portrait cannot show by its colour.
    engine::Ref<engine::Node> targetMark;
    engine::Color idleColor{0.8f, 0.24f, 0.24f, 1};
    engine::Color targetableColor{1, 0.55f, 0.25f, 1};
    engine::Color deadColor{0.22f, 0.18f, 0.18f, 1};
    /// Of a fill without a sprite.
    engine::Color healthColor{0.34f, 0.85f, 0.38f, 1};
    bool hideWhenDead = true;
    /// Logs binding, unbinding, disabling and enabling, to trace a slot that takes no clicks.
    bool logSlot = false;

    /// For all slots; each picks the sprites up at its next `ApplyHealthBarArt`.
    static void SetHealthBarArt(const engine::Sprite* frame, const engine::Sprite* fill);

    /// Any argument may be empty. The intent's numbers are worked out against `defender`. The binding outlasts a time
    /// in which the slot is disabled.
    void Bind(engine::Ref<battle::Combatant> combatant, engine::Ref<battle::EnemyBrain> brain, ClickHandler clicked,
              engine::Ref<battle::Combatant> defender);
    void Unbind();

    engine::Ref<battle::Combatant> Combatant() const { return _combatant; }
    /// The unit's node, as a card takes it.
    engine::Ref<engine::Node> Target() const;
    bool IsAlive() const;
    bool IsWaitingForIntent() const;
    bool IsTargetable() const { return _targetable; }
    SlotBackdropState BackdropState() const;
    bool UsesPortrait() const { return _hasPortrait; }
    std::string RawDisplayName() const { return _rawDisplayName.value_or(""); }
    /// Starts each of its log lines.
    std::string Tag() const;

    void SetTargetable(bool targetable);
    void SetPortraitSprite(const engine::Sprite* portrait);
    /// From now on the unit's own name is never shown, even when this one is blank.
    void SetRawDisplayName(std::string rawDisplayName);
    void SetUseHealthBarArt(bool on);
    void SetPauseGate(PauseGate pauseGate);
    void SetDiagnostics(bool on) { logSlot = on; }

    void RefreshAll();
    void RefreshName();
    void RefreshHealth();
    void RefreshShield();
    void RefreshIntent();
    void RefreshIntent(const battle::EnemyIntent& intent);
    void RefreshBackground();
    void ApplyHealthBarArt();
    void ApplyPortraitArt();

    // Layout.

    /// Moves health and intent over the head, where they follow every later change of intent or scale.
    void ApplyHeadMountedHealthBar() { _head.ApplyHeadMountedHealthBar(); }
    void SetBattleScale(float scale) { _head.SetBattleScale(scale); }
    float BattleScale() const { return _head.BattleScale(); }
    /// Tells the next layout how much room there is over the slot. A value that makes no sense is ignored.
    void SetHudLayoutMetrics(float canvasHeight, float slotCenterCanvasY) {
        _head.SetHudLayoutMetrics(canvasHeight, slotCenterCanvasY);
    }
    /// For the player's panel, whose health is only a number.
    void CenterHpTextInRow(float rowHeight);
    /// Where the slot stands across its row. A hurt-shake that is running goes on about the new place.
    void PlaceInRow(float x);

    // Diagnostics.

    /// The first reason why a click would do nothing, or that it would work.
    std::string DescribeClickable() const;
    std::string DescribeClickReceiver() const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    void Connect();
    void Disconnect();
    void HandleDamaged();
    void HandleHealthChanged();
    void HandleDied();
    void HandleClick();
    engine::Ref<RectHurtShake> EnsureShakeFeedback();
    engine::Ref<engine::Image> ResolveFrameImage() const;
    engine::Color FillColor() const;
    BackdropArtPlan BackdropArt() const;

    engine::Ref<battle::Combatant> _combatant;
    engine::Ref<battle::Health> _health;
    engine::Ref<battle::EnemyBrain> _brain;
    engine::Ref<battle::Combatant> _defender;
    ClickHandler _onClicked;
    std::vector<base::Subscription> _unitEvents;
    BuffWatch _ownBuffs;
    base::Subscription _clickListener;

    SlotHeadLayout _head{*this};
    std::optional<std::string> _rawDisplayName;
    const engine::Sprite* _portraitSprite = nullptr;
    bool _hasPortrait = false;
    bool _targetable = false;
    bool _fillUsesSprite = false;

    engine::Ref<RectHurtShake> _shakeFeedback;
    PauseGate _pauseGate;
    bool _warnedShake = false;
};

}  // namespace battle_screen
