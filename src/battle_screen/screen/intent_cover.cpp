/*
 * Raises and lifts the node that hides the battlefield, asking the enemy row on each call who
 * still lacks an intent. No timer runs here: the timeout is tested only inside ArmIntentGate, so
 * it must be called again while the cover is up.
 */
#include "battle_screen/screen/intent_cover.h"

#include "base/format.h"
#include "base/text.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/clock.h"
#include "engine/scene/node.h"

namespace battle_screen {

using base::Format;

void IntentCover::ArmIntentGate(std::string_view reason) {
    if (!_settings.intentGate) return;
    const std::string waiting = DescribeEnemiesWaitingForIntent();
    if (waiting.empty()) return HideIntentGate(Format("{}：意图已集齐", reason));

    if (!_gateUp) {
        _gateUp = true;
        _gateShownAt = engine::Clock::RealTime();
        _settings.intentGate->SetActive(true);
        _hud.Info(Format("黑屏门盖上了（{}），在等这些敌人的意图：{}。", reason, waiting));
        return;
    }
    const double covered = engine::Clock::RealTime() - _gateShownAt;
    // With a timeout of 1.5, a call at 1.4 seconds keeps the cover and one at 1.6 lifts it.
    if (_settings.intentGateTimeout > 0 && covered >= _settings.intentGateTimeout) {
        HideIntentGate(
            Format("{}：等意图超时（已盖 {:.2f} 秒，仍在等 {}）—— 强制揭开，战斗继续；这个敌人的意图规划需要查一下",
                   reason, covered, waiting));
    }
}

void IntentCover::HideIntentGate(std::string_view reason) {
    // Switched off even if this object never raised it, but only a real lift is logged.
    if (_settings.intentGate) _settings.intentGate->SetActive(false);
    if (std::exchange(_gateUp, false)) _hud.Info(Format("黑屏门揭开了（{}）。", reason));
}

// An empty row counts as nobody waiting, which lifts the cover.
std::string IntentCover::DescribeEnemiesWaitingForIntent() const {
    std::vector<std::string> names;
    for (const auto& slot : _hud.EnemyViews()) {
        if (slot && slot->IsWaitingForIntent()) names.push_back(slot->Name());
    }
    return base::Join(names, "、");
}

}  // namespace battle_screen
