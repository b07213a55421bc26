#pragma once

#include <map>
#include <memory>
#include <stop_token>
#include <variant>

#include "base/event.h"
#include "battle/fight/battle_random.h"
#include "battle/fight/battle_result.h"
#include "battle/fight/roster.h"
#include "battle/log/battle_digest.h"
#include "battle/units/damage.h"
#include "engine/scene/one_per_node.h"

namespace battle {

class BattleLog;
class FightRecorder;
class RoundsManager;
class TurnScheduler;

/// `Auto` ends a turn as soon as it starts; `Manual` waits for `EndTurn`. Both sides on `Auto` is not supported.
BASE_ENUM(TurnAdvanceMode, Auto, Manual);

/// Controls one battle: gathers its units, starts the rounds engine, announces each turn, lets each turn be ended once,
/// and finishes the battle once, inside the very call that killed the last unit of a side. What units do in their turns
/// is up to the deck, the scheduler and the brains. Every event is synchronous and its handlers may call back.
class FightManager final : public engine::Component, public engine::OnePerNode<FightManager> {
public:
    /// When empty, it is looked up on this node and below.
    engine::Ref<RoundsManager> roundsManager;
    /// When empty, every active unit of the scene takes part.
    CombatantList combatants;
    bool autoStartOnPlay = true;
    TurnAdvanceMode playerTurnAdvance = TurnAdvanceMode::Manual;
    TurnAdvanceMode enemyTurnAdvance = TurnAdvanceMode::Auto;
    bool logBattle = true;
    int logCapacity = 2000;
    /// Needs `logBattle`.
    bool writeLogToFile = true;
    /// The battle's index in the run; the same index gives the same draws.
    int battleIndex = 0;

    base::Event<bool> PauseChanged;
    /// Before round 1. A handler may already decide the battle.
    base::Event<> BattleStarted;
    /// Before the event of the actor's side.
    base::Event<engine::Ref<Combatant>> TurnStarted;
    base::Event<engine::Ref<Combatant>> PlayerTurnStarted;
    base::Event<engine::Ref<Combatant>> EnemyTurnStarted;
    base::Event<engine::Ref<Combatant>> TurnEnded;
    /// The last moment to record something that belongs in the result; see `CardPlayRecord`.
    base::Event<> OutcomeReached;
    base::Event<BattleState> BattleEnded;
    /// Right after `BattleEnded`.
    base::Event<const BattleResult&> BattleSettled;
    base::Event<BattlePhase> PhaseChanged;

    FightManager();
    ~FightManager() override;

    /// The fight on the node or above it, or else the scene's first. The node may be missing.
    static engine::Ref<FightManager> FindFor(engine::Ref<engine::Node> node);

    static constexpr bool IsBlockedByPause(bool isPaused) { return isPaused; }
    static constexpr bool ShouldPauseNow(bool isPaused) { return !isPaused; }
    static constexpr bool ShouldResumeNow(bool isPaused) { return isPaused; }
    /// Sets the flag and answers whether that changed it.
    static bool ApplyPauseTransition(bool& isPaused, bool wantPause);
    /// The unit's name, or "(无)".
    static std::string Describe(engine::Ref<Combatant> unit);
    static constexpr bool IsSameBattleSeed(int masterSeed, int battleIndex, int otherMasterSeed, int otherBattleIndex) {
        return masterSeed == otherMasterSeed && battleIndex == otherBattleIndex;
    }
    /// The hit that the victim has just taken.
    static DamageContext BuildDamageContext(engine::Ref<Combatant> victim, int rawDamage);

    int BattleIndex() const { return battleIndex; }
    void SetBattleIndex(int index) { battleIndex = index; }
    TurnAdvanceMode PlayerTurnAdvance() const { return playerTurnAdvance; }
    void SetPlayerTurnAdvance(TurnAdvanceMode mode) { playerTurnAdvance = mode; }
    TurnAdvanceMode EnemyTurnAdvance() const { return enemyTurnAdvance; }
    void SetEnemyTurnAdvance(TurnAdvanceMode mode) { enemyTurnAdvance = mode; }
    bool AutoStartOnPlay() const { return autoStartOnPlay; }
    void SetAutoStartOnPlay(bool start) { autoStartOnPlay = start; }
    /// The scheduler that has taken over the advance of turns, if any.
    engine::Ref<TurnScheduler> Scheduler() const { return _scheduler; }
    void SetScheduler(engine::Ref<TurnScheduler> scheduler) { _scheduler = scheduler; }

    engine::Ref<RoundsManager> Rounds() const { return roundsManager; }
    /// The three lists are empty before `StartFight`, and keep the dead.
    const CombatantList& Players() const { return _roster.Players(); }
    const CombatantList& Enemies() const { return _roster.Enemies(); }
    const CombatantList& All() const { return _roster.All(); }
    engine::Ref<Combatant> Player() const;

    BattleState State() const;
    BattlePhase Phase() const;
    int RoundNumber() const;
    bool IsBattleOver() const { return IsTerminal(State()); }
    bool IsPlayerTurn() const { return State() == BattleState::PlayerTurn; }
    bool IsWaitingForEndTurn() const { return _waitingForEndTurn; }
    bool IsWaitingForPlayer() const { return _waitingForEndTurn && IsPlayerTurn(); }
    bool IsPaused() const { return _paused; }

    /// Starts the battle, at most once. The first turn has begun when it returns.
    void StartFight();
    /// Ends the turn that is waiting; the next one has begun when it returns.
    void EndTurn();
    /// Takes `Victory` or `Defeat`.
    void ForceEndBattle(BattleState result) { FinishBattle(result); }
    /// For a routine to await: over once the turn now waiting has been ended, or on cancellation.
    engine::Routine WaitForEndTurnAsync(std::stop_token cancellation = {});

    /// The pause is only a flag, which the scheduler, the deck and the screen honour. False when nothing changed.
    bool PauseCombat();
    bool ResumeCombat();

    bool AddCombatant(engine::Ref<Combatant> unit, bool actThisRound);
    bool RemoveCombatant(engine::Ref<Combatant> unit);

    /// Null for a fight without `logBattle`.
    BattleLog* Log() const;
    /// Only counts; the deck goes through `CardPlayRecord`.
    void RecordCardPlayed();
    BattleResult GetResult() const;
    /// Empty until the battle has finished.
    BattleDigest GetDigest() const;
    std::string DumpLog() const;
    std::string DescribeBattleSeed() const;

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FindRoundsManager();
    bool CanStart();
    bool GatherRoster();
    void PrepareBattle();
    void SubscribeAll();
    base::Subscription WatchForDeath(const Combatant& unit);
    void HandleTurnStarted(engine::Ref<Combatant> actor);
    void HandlePlayerTurnStarted(engine::Ref<Combatant> actor);
    void HandleEnemyTurnStarted(engine::Ref<Combatant> actor);
    void CloseGate();
    void EvaluateOutcome();
    void FinishBattle(BattleState result);

    Roster _roster;
    std::unique_ptr<FightRecorder> _recorder;
    BattleRandomContext _randomContext;
    engine::Ref<TurnScheduler> _scheduler;
    bool _started = false;
    bool _outcomeDecided = false;
    bool _paused = false;
    /// The gate: opened by each turn's start, closed by the one `EndTurn` that it lets through.
    bool _waitingForEndTurn = false;
    /// Lives as long as the waiting turn, once a routine awaits its end.
    std::shared_ptr<std::monostate> _endTurnSource;
    base::Subscription _phaseRelay;
    std::vector<base::Subscription> _subscriptions;
    /// By the instance id of each unit that joined a running battle.
    std::map<int, base::Subscription> _latecomerDeaths;
};

}  // namespace battle
