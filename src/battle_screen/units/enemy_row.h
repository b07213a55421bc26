#pragma once

#include <string>
#include <vector>

#include "battle/units/combatant.h"
#include "battle_screen/units/buff_watch.h"
#include "battle_screen/units/hurt_shake.h"

namespace engine {
class Sprite;
}

namespace battle_screen {

class EnemySlotView;
class HudContext;

/// Authored on the screen, among its own fields.
struct EnemyRowSettings {
    /// The slots' parent. The row is centred on it, but not limited by its width.
    engine::Ref<engine::Node> enemyArea;
    engine::Ref<EnemySlotView> enemySlotTemplate;
    /// Between the centres of two slots of the template's size; larger ones keep the same gap between their edges.
    float enemySpacing = 200;
    /// From the panel's top edge up to the player's buff bar, on a screen whose art has no node for the player.
    float playerBuffBarGap = 6;

    void VisitFields(engine::FieldVisitor& visit);
};

/// Which picture an enemy's slot shows.
struct EnemyPortraitChoice {
    bool UseOwn = false;
    bool UseFallback = false;

    bool Any() const { return UseOwn || UseFallback; }
    std::string ToString() const;
};

constexpr EnemyPortraitChoice ResolveEnemyPortraitChoice(bool ownAssigned, bool fallbackAssigned) {
    return {ownAssigned, fallbackAssigned && !ownAssigned};
}

/// Keeps the screen's units in step with the fight's: a slot for each enemy, the player's panel, and their buff bars.
class EnemyRow {
public:
    /// Both must outlive the row.
    EnemyRow(HudContext& hud, const EnemyRowSettings& settings) : _hud(hud), _settings(settings) {}

    /// Rebuilds the row and binds the player's panel, unless the fight's enemies are the ones it already shows.
    void BindEnemies();
    /// The player's panel keeps its binding.
    void ClearEnemyViews();
    /// Once a frame: lays the slots, and what stands over their heads, out again when the canvas differs in size from
    /// that at the last layout, as a window resized mid-battle makes it.
    void FollowCanvasSize();

    /// In row order, the dead included.
    const std::vector<engine::Ref<EnemySlotView>>& EnemyViews() const { return _enemyViews; }

private:
    std::string DescribeMissingRefs() const;
    void WarnIfLogging(std::string_view line) const;
    void Rebuild(battle::CombatantList enemies);
    void BuildSlot(engine::Ref<battle::Combatant> enemy);
    const engine::Sprite* ResolveEnemyPortraitSprite(engine::Ref<battle::Combatant> enemy);
    void WarnMissingEnemyDataOnce(const battle::Combatant& enemy);
    void ApplyEnemyHudCanvasMetrics(EnemySlotView& view) const;
    void LayoutEnemies();
    float BaseEnemySlotWidth() const;
    float EnemyAreaCenterCanvasX() const;

    void BindPlayerPanel();
    void BindPlayerBuffWatch();
    void UnbindPlayerBuffWatch() { _watchedPlayerBuffs.Stop(); }
    void HandlePlayerBuffChanged();
    PauseGate MakePauseGate() const;

    HudContext& _hud;
    const EnemyRowSettings& _settings;
    std::vector<engine::Ref<EnemySlotView>> _enemyViews;
    /// The units that the slots were built for.
    battle::CombatantList _enemyBindings;
    BuffWatch _watchedPlayerBuffs;
    bool _warnedMissingEnemyData = false;
    engine::Vec2 _laidOutCanvas;
};

}  // namespace battle_screen
