#pragma once

#include <vector>

#include "base/event.h"
#include "battle_screen/screen/click_tracer.h"
#include "battle_screen/screen/cursor_probe.h"
#include "engine/scene/component.h"

namespace battle {
class FightManager;
}

namespace battle_screen {

/// Ties one fight to the battle screen: it asks for the screen, once, when the battle has started. One that is placed
/// in a scene is bound anew to each battle; one that a battle adds lives and dies with it. Its times are real seconds.
class BattleHudLauncher final : public engine::Component {
public:
    /// Left empty, the scene's.
    engine::Ref<battle::FightManager> fight;
    bool openOnBattleStart = true;
    /// Off, the result panels stack over the battle screen.
    bool closeOnBattleEnd = false;
    bool logProblems = true;
    /// The longest wait for a first fight; 0 waits for ever.
    float giveUpAfter = 10;
    /// The free gap between hand cards, in card widths; 0 leaves the screen's own spacing.
    float handGapRatio = 0.25f;
    bool showCursorProbe = false;
    ClickTracer tracer;

    /// Starts afresh for another fight, which may be empty. A screen that is open stays as it is.
    void Bind(engine::Ref<battle::FightManager> newFight);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override { ResolveFight(); }
    void OnEnable() override { ResolveFight(); }
    void OnUpdate() override;
    void OnImmediateGui() override;
    void OnDisable() override { _fightEvents.clear(); }

    void ResolveFight();
    void EnsureBoundToLiveFight();
    void WaitForFight();
    void Subscribe();
    void HandleBattleStarted();
    void HandleBattleEnded();
    void OpenHud();
    void CloseHud();
    void TryApplyHandGap();

    enum class HudStage { NotRequested, Open, Closed };

    engine::Ref<battle::FightManager> _boundFight;
    std::vector<base::Subscription> _fightEvents;
    HudStage _hudStage = HudStage::NotRequested;
    bool _everBound = false;
    bool _hudTuned = false;
    float _waited = 0;
    CursorProbe _probe;
};

}  // namespace battle_screen
