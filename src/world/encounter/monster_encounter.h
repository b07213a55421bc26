#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/event.h"
#include "battle/launch/battle_outcome.h"
#include "encounters/rewards/encounter_reward_context.h"
#include "engine/physics/collider.h"
#include "engine/scene/one_per_node.h"
#include "world/encounter/encounter_log.h"
#include "world/encounter/group_draw.h"

namespace engine {
class AudioClip;
}

namespace battle {
class BattleSetup;
class IBattleStarter;
}  // namespace battle

namespace world {

BASE_ENUM(EncounterState, Idle, Resolving, Fighting, Done);

constexpr bool ShouldGrantReward(bool encounterGrants, bool poolGrants, bool victory) {
    return encounterGrants && poolGrants && victory;
}

/// A monster on a floor. Walking into its trigger starts a battle against a group of its pool; once beaten it asks for
/// a reward and is gone for the rest of the run. Its scene mark is that of its own node.
class MonsterEncounter final : public engine::Component,
                               public engine::OnePerNode<MonsterEncounter>,
                               public engine::ITriggerListener,
                               public encounters::IRewardSource {
public:
    const battle::MonsterPool* pool = nullptr;
    /// The ends of the segment on which it appears.
    engine::Ref<engine::Node> pointA;
    engine::Ref<engine::Node> pointB;
    bool randomizeOnStart = true;
    const battle::BattleSetup* battleSetup = nullptr;
    /// Any `IBattleStarter`; without one, the battle is fought in place.
    engine::Ref<engine::Component> battleStarter;
    /// Real seconds after which a battle that its starter has lost is given up; 0 waits for ever.
    float battleTimeoutSeconds = 180;
    /// Without one, the music library's battle track.
    const engine::AudioClip* battleMusic = nullptr;
    bool grantsReward = true;
    /// Empty accepts any body.
    std::string playerTag = "Player";
    /// What is removed afterwards; without one, its own node.
    engine::Ref<engine::Node> destroyTarget;
    /// Off, a defeat uses it up too.
    bool destroyOnVictoryOnly = true;
    std::vector<engine::Ref<engine::Component>> disableWhileFighting;
    bool logEncounter = true;

    base::Event<MonsterEncounter&> EncounterStarted;
    /// A battle that started has ended; the mark, the reward and the removal are still to come.
    base::Event<MonsterEncounter&, const battle::BattleOutcome&> EncounterFinished;

    /// True when the starter took the battle. While that is being built, the encounter is already fighting.
    bool TriggerEncounter();
    /// The next trigger fights this group, without drawing or marking it. A negative index clears the choice.
    bool ForceGroupForNextTrigger(int index);
    /// True when one was set.
    bool ClearForcedGroup();
    void RandomizeSpawn();

    EncounterState State() const { return _state; }
    bool IsFighting() const { return _state == EncounterState::Fighting; }
    /// Of the current or the last battle; null and -1 before the first.
    const battle::MonsterGroup* CurrentGroup() const { return _pick.group; }
    int CurrentGroupIndex() const { return _pick.index; }
    int ForcedGroupIndex() const { return _forcedGroupIndex; }
    int LastBattleIndex() const { return _lastBattleIndex; }
    void SetLastBattleIndex(int index) { _lastBattleIndex = index; }

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    friend class EncounterDebug;

    struct Segment {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void ResolveStarter();
    void SnapshotSegment();
    bool CanStartBattle() const;
    bool StartBattle(const GroupPick& pick);
    void AnnounceStart(const GroupPick& pick);
    void HandleBattleOutcome(int attempt, const GroupPick& pick, const battle::BattleOutcome& outcome);
    void FinishEncounter(const GroupPick& pick, const battle::BattleOutcome& outcome);
    void RequestReward(const GroupPick& pick, const battle::BattleOutcome& outcome);
    void RemoveForTheRun();
    void RollBack(const std::string& reason);
    /// Returns to idle; whatever the battle in flight reports later is stale.
    void AbandonBattle();
    /// Leaves the fighting state, and gives back what was switched off for it.
    void StopFighting(EncounterState next);
    void SetFightDisabled(bool disabled);

    engine::Ref<engine::Node> DestroyRoot() const;
    EncounterLog Log() const { return EncounterLog(logEncounter); }

    EncounterState _state = EncounterState::Idle;
    engine::Ref<battle::IBattleStarter> _starter;
    GroupPick _pick;
    int _forcedGroupIndex = -1;
    int _lastBattleIndex = -1;
    /// Travels with each battle's callback, to tell a stale result from the current one.
    int _attempt = 0;
    double _battleStartedAtUnscaled = 0;
    /// Taken once, so that points which hang below the encounter do not drift with it.
    std::optional<Segment> _spawnSegment;
};

}  // namespace world
