#pragma once

#include <functional>
#include <optional>

#include "base/event.h"
#include "base/format.h"
#include "battle/units/combatant.h"
#include "engine/scene/one_per_node.h"

namespace battle {

class EnemyBrain;
class FightManager;

BASE_ENUM(TurnPhase, NotStarted, PrepareRound, EnemyPlanning, PlayerTurn, EnemyTurn, RoundEnd, BattleOver);

/// The single owner of turn advance. Each round it plans the enemies' intents, waits for the player to end the turn,
/// lets each enemy act and hands over to the next round. If a hand-over does not move the battle on, it stalls rather
/// than spin. Every phase goes to the log file, whose last line therefore shows where a stuck battle stopped.
class TurnScheduler final : public engine::Component, public engine::OnePerNode<TurnScheduler> {
public:
    using HandCounterFunction = std::function<int()>;
    using BrainResolverFunction = std::function<engine::Ref<EnemyBrain>(engine::Ref<Combatant>)>;

    /// When empty, it is looked up on this node and above, then anywhere in the scene.
    engine::Ref<FightManager> fight;
    /// Real seconds between phases; with 0 a whole round runs inside the player's request.
    float phaseDelay = 0;
    bool autoAttachBrains = true;
    /// Copies the trace to the info log.
    bool logActivity = true;

    base::Event<TurnPhase> PhaseChanged;

    static engine::Ref<EnemyBrain> DefaultBrainResolver(engine::Ref<Combatant> enemy);

    engine::Ref<FightManager> Fight() const { return fight; }
    TurnPhase Phase() const { return _phase; }
    /// Only during `EnemyTurn`.
    engine::Ref<Combatant> CurrentEnemy() const { return _currentEnemy; }
    /// The enemy turns begun in this round.
    int EnemyIndex() const { return _enemyIndex; }
    /// The enemies alive when this round was planned.
    int EnemyCount() const { return _enemyCount; }
    bool IsStalled() const { return _stalls > 0; }
    engine::Ref<Combatant> CurrentActor() const;

    /// Tells the size of the player's hand, for the trace.
    const HandCounterFunction& HandCounter() const { return _handCounter; }
    void SetHandCounter(HandCounterFunction counter) { _handCounter = std::move(counter); }
    const BrainResolverFunction& BrainResolver() const { return _brainResolver; }
    void SetBrainResolver(BrainResolverFunction resolver) { _brainResolver = std::move(resolver); }

    /// Takes the fight's turns over, before or after it has started.
    void Begin(engine::Ref<FightManager> target);
    /// False when the request is refused (no fight, paused, not the player's phase) or the turn did not end.
    bool RequestEndPlayerTurn();
    /// Runs phases until one has to wait.
    void Advance();
    bool EndRound() { return HandOverTurn(); }
    void BeginPlayerTurn() { SetPhase(TurnPhase::PlayerTurn); }

    std::string DescribePhase() const;
    std::string DescribeHandCount() const;

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    int UpdateOrder() const override { return -200; }
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void FindFight();
    void Subscribe();
    void Unsubscribe();
    void ClaimTurns();
    void CatchUpWithFight();
    void HandlePlayerTurnStarted();
    void HandleEnemyTurnStarted(engine::Ref<Combatant> actor);
    void HandleBattleEnded();

    void SetPhase(TurnPhase phase, engine::Ref<Combatant> enemy = {});
    /// False when the loop has to wait or has stalled.
    bool StepPhase();
    void BeginPlanning();
    void CollectBrains();
    engine::Ref<EnemyBrain> ResolveBrain(engine::Ref<Combatant> enemy);
    bool FinishEnemyTurn();
    void ExecuteIntentOf(engine::Ref<Combatant> enemy);
    bool HandOverTurn();
    int RoundNumber() const;

    template <class... Args>
    void Trace(base::FormatText<Args...> text, const Args&... args) const;

    /// The fight whose events are subscribed; `fight` is authored and may be changed under it.
    engine::Ref<FightManager> _subscribedFight;
    std::vector<base::Subscription> _subscriptions;
    bool _advancing = false;
    std::vector<engine::Ref<EnemyBrain>> _brains;
    /// Seconds left until a deferred `Advance`.
    std::optional<float> _pendingDelay;
    TurnPhase _phase = TurnPhase::NotStarted;
    engine::Ref<Combatant> _currentEnemy;
    int _enemyIndex = 0;
    int _enemyCount = 0;
    int _stalls = 0;
    HandCounterFunction _handCounter;
    BrainResolverFunction _brainResolver = DefaultBrainResolver;
};

}  // namespace battle
