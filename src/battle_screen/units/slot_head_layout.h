#pragma once

#include <string_view>

#include "battle_screen/units/slot_layout.h"
#include "engine/color.h"

namespace engine {
class Node;
}

namespace battle_screen {

class EnemySlotView;

/// Puts a slot's health and intent over its head, and draws the slot at its enemy's scale.
class SlotHeadLayout {
public:
    static constexpr engine::Color IntentTextColor{1, 0.93f, 0.55f, 1};
    static constexpr engine::Color HpTextOutlineColor{0.05f, 0.06f, 0.09f, 1};

    explicit SlotHeadLayout(EnemySlotView& slot) : _slot(slot) {}

    void ApplyHeadMountedHealthBar();
    /// Lays the head out again, if it ever was.
    void Reapply();
    void SetBattleScale(float scale);
    float BattleScale() const { return _battleScale; }
    void SetHudLayoutMetrics(float canvasHeight, float slotCenterCanvasY);

private:
    void LayOutHead();
    engine::Ref<engine::Node> ResolveHealthBarRect() const;
    void ApplyIntentTextScale();
    void ApplyTextCounterScale(float slotScale);
    void WarnHeadHpBarOnce(std::string_view message);

    EnemySlotView& _slot;
    float _battleScale = 1;
    float _hudCanvasHeight = DefaultCanvasHeight;
    float _hudCanvasSlotCenterY = DefaultCanvasHeight / 2;
    bool _headMountedLayoutApplied = false;
    bool _warnedHeadHpBar = false;
    bool _warnedTextScale = false;
};

}  // namespace battle_screen
