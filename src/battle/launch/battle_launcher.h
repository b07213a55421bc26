#pragma once

#include <memory>
#include <optional>

#include "base/event.h"
#include "battle/launch/battle_outcome.h"
#include "battle/launch/battle_request.h"
#include "battle/launch/battle_rig.h"
#include "battle/launch/relic_timing.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace battle {

/// Builds one battle in the current scene, starts it, reports how it ended, and removes it when asked to.
class BattleLauncher final : public engine::Component, public engine::OnePerNode<BattleLauncher> {
public:
    /// Below the battle screen's 200, and off the 100 of the battlefield layer.
    int backgroundSortingOrder = 50;
    bool logLauncher = true;
    /// Whether the screen manager logs its activity.
    bool logUiActivity = true;

    /// Raised once, in the late update after the fight ended.
    base::Event<const BattleOutcome&> Finished;

    /// False, with the reason logged, when it is refused or fails. The request is copied.
    bool Begin(const BattleRequest* request);

    /// From a successful start until the outcome is reported.
    bool IsRunning() const { return _running; }
    engine::Ref<FightManager> Fight() const { return _rig.fight; }
    engine::Ref<DeckManager> Deck() const { return _rig.deck; }
    engine::Ref<TurnScheduler> Scheduler() const { return _rig.scheduler; }
    engine::Ref<Combatant> Player() const { return _rig.player; }
    const std::vector<engine::Ref<Combatant>>& Enemies() const { return _rig.enemies; }
    /// -1 before a battle.
    int BattleIndex() const { return _battleIndex; }
    /// Null before a battle.
    const BattleRequest* Request() const { return _request ? &*_request : nullptr; }

    /// The delay is in real time.
    void CleanupAndDestroySelfAfterDelay(float delaySeconds);
    /// Destroys the battle's objects, then this launcher's own node.
    void CleanupNow();
    /// Destroys what the battle created. Asking twice is harmless.
    void DestroyBattleRig();

    /// Whether a battle's objects are in the scene, which they still are for a while after the fight has ended.
    static bool AnyBattleRunning();
    /// How many battles have been numbered in this run.
    static int RunBattleCount();
    static void ResetRunBattleCount();
    static void RestoreRunBattleCount(int count);
    /// The shield cap of a unit that the launcher makes.
    static int ShieldCapFor(int maxHealth);
    static void ResetStatics();

    std::vector<engine::DebugCommand> DebugCommands() override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnLateUpdate() override;
    void OnDestroy() override;

    bool BuildAndStart(const BattleRequest& request);
    void Subscribe();
    void Unsubscribe();
    bool StartFight();
    void LogStart() const;
    void LogState() const;

    void ReadEndFromFight();
    void Finish();
    engine::Routine CleanupAfter(float delaySeconds);
    /// The part of the clean-up that is also due when the launcher is destroyed unasked.
    void TearDown();
    void ReleaseScene();
    void ResumeSceneMusic();

    BattleRig _rig;
    std::optional<RelicTiming> _relics;
    std::vector<base::Subscription> _subscriptions;
    std::optional<BattleRequest> _request;
    int _battleIndex = -1;
    double _builtAt = 0;
    std::optional<BattleState> _endState;
    std::optional<BattleResult> _endResult;
    bool _running = false;
    bool _cleaned = false;
    /// The scene's music waits for this battle to end.
    bool _musicInterrupted = false;
};

}  // namespace battle
