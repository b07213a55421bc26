/*
 * Plans what an enemy will do in a round and carries it out later, with `_currentIntent` as the
 * link between the two. `PlanIntent` overwrites it, using the active planner unless the enemy is
 * stunned; `AnnounceIntent` and `ExecuteIntent` work from what is stored, so planning must come
 * first. Execution walks through the intent's actions and hands each to a short-lived
 * `EnemyActions`. The fight supplies the living players that serve as targets.
 */
#include "battle/enemies/enemy_brain.h"

#include "base/log.h"
#include "battle/enemies/enemy_actions.h"
#include "battle/fight/fight_manager.h"
#include "battle/log/battle_trace.h"
#include "battle/units/battle_text.h"
#include "battle/units/combatant.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"

namespace battle {

void EnemyBrain::VisitFields(engine::FieldVisitor& visit) {
    visit("simplePlanner", simplePlanner);
    visit("logDecisions", logDecisions);
}

void EnemyBrain::AddCompanions(engine::Node& node) {
    // `OnWake` looks this component up on the same node.
    node.GetOrAdd<Combatant>();
}

void EnemyBrain::OnWake() {
    _self = Owner().Get<Combatant>();
}

void EnemyBrain::OnEnable() {
    FindFight();
}

void EnemyBrain::FindFight() {
    // Searches only while no fight is known, so one given through `Bind` is kept. Planning calls
    // this again, in case there was no fight to find when the component was enabled.
    if (!_fight) _fight = FightManager::FindFor(&Owner());
}

void EnemyBrain::Bind(engine::Ref<FightManager> fight) {
    if (fight) _fight = fight;
}

void EnemyBrain::SetPlanner(IEnemyIntentPlanner* planner) {
    // Keeps `_planner` from ever being null, which `Decide` relies on when it calls it without a
    // test.
    _planner = planner ? planner : &simplePlanner;
}

bool EnemyBrain::SetMoveSet(const EnemyMoveSet* set) {
    if (!set || set->IsEmpty()) return false;
    // This destroys the previous move set planner, to which `_planner` may still point. The next
    // line must follow before anything uses the planner.
    _moveSetPlanner = std::make_unique<MoveSetIntentPlanner>(set);
    SetPlanner(_moveSetPlanner.get());
    return true;
}

const EnemyMoveSet* EnemyBrain::MoveSet() const {
    // Asks the active planner, not `_moveSetPlanner`, which can linger after `SetPlanner` has
    // switched to another one.
    const auto* planner = dynamic_cast<const MoveSetIntentPlanner*>(_planner);
    return planner ? planner->moveSet : nullptr;
}

void EnemyBrain::SetFullyBlockedStun(const rules::BuffData* stunBuff, int turns) {
    _fullyBlockedStunBuff = stunBuff;
    // A length of 0 or less becomes 1. A null buff switches the reaction off, since `ExecuteOne`
    // tests for it.
    _fullyBlockedStunTurns = std::max(1, turns);
}

int EnemyBrain::ResolveCurrentValue(engine::Ref<Combatant> player) const {
    return _currentIntent.ResolveValueNow(BuffsOf(_self), BuffsOf(player));
}

std::string EnemyBrain::DescribeCurrentTurn(engine::Ref<Combatant> player) const {
    return _currentIntent.DescribeResolved(BuffsOf(_self), BuffsOf(player), false);
}

EnemyIntent EnemyBrain::PlanIntent(int roundNumber) {
    // `Decide` dereferences `_self`, so this test guards it. A dead enemy's old intent is replaced
    // by an empty one.
    _currentIntent = IsLiving(_self) ? Decide(roundNumber) : EnemyIntent::None();
    return _currentIntent;
}

EnemyIntent EnemyBrain::Decide(int roundNumber) {
    const std::string name = BattleText::NameOf(_self);
    // Comes before the planner, which isn't asked in a stunned round. As `CycleEnemyIntentPlanner`
    // goes by round number, an enemy stunned in round 2 loses its second step and plays the third
    // in round 3.
    if (_self->Buffs() && _self->Buffs()->IsOwnerActionSkipped()) {
        EnemyIntent stunned = EnemyIntent::Stunned();
        BattleTrace::Result("第 {} 回合规划：{}（身上有「无法行动」的 buff）", roundNumber, Describe(stunned));
        if (logDecisions) base::LogInfo("[EnemyBrain] {} 第 {} 回合被眩晕，跳过行动。", name, roundNumber);
        return stunned;
    }

    const engine::Ref<Combatant> target = PickPlayerTarget();
    EnemyIntent intent = _planner->PlanNext(_self, target, roundNumber);
    BattleTrace::Result("第 {} 回合规划：{}；目标={}；规划器={}", roundNumber, Describe(intent),
                        BattleText::NameOf(target), _planner->ClassName());
    if (logDecisions) base::LogInfo("[EnemyBrain] {} 第 {} 回合规划：{}", name, roundNumber, Describe(intent));
    return intent;
}

void EnemyBrain::AnnounceIntent() {
    // Subscribers get a copy, so one that plans anew during the event doesn't change what the
    // others read.
    IntentPlanned.Raise(this, EnemyIntent(_currentIntent));
}

engine::Ref<Combatant> EnemyBrain::PickPlayerTarget() {
    FindFight();
    return ResolveAliveTarget({});
}

engine::Ref<Combatant> EnemyBrain::ResolveAliveTarget(engine::Ref<Combatant> preferred) const {
    // The preferred unit wins only while it lives; otherwise the first living player in the
    // fight's order is taken.
    if (IsLiving(preferred)) return preferred;
    if (!_fight) return {};
    for (const engine::Ref<Combatant>& player : _fight->Players()) {
        if (IsLiving(player)) return player;
    }
    return {};
}

engine::Ref<Combatant> EnemyBrain::ExecuteIntent(engine::Ref<Combatant> player) {
    // Copied because an action's effects might lead to new planning, which would overwrite the
    // intent while its actions are being walked.
    const EnemyIntent intent = _currentIntent;
    engine::Ref<Combatant> first;
    for (const EnemyIntent& action : intent.AllActions()) {
        const engine::Ref<Combatant> actedUpon = ExecuteOne(action, player);
        // Skips empty results: if the first action is called off and the second hits, the second
        // one's unit is answered.
        if (!first) first = actedUpon;
    }
    IntentExecuted.Raise(this, intent);
    return first;
}

engine::Ref<Combatant> EnemyBrain::ExecuteOne(const EnemyIntent& intent, engine::Ref<Combatant> player) {
    const EnemyActions actions(_self, logDecisions);
    // Resolved anew for each action, so when one kills the player, the next turns to another
    // living one or finds none.
    const engine::Ref<Combatant> target = ResolveAliveTarget(player);
    switch (intent.Kind) {
        case EnemyIntentKind::Attack: {
            const EnemyActions::AttackResult attack = actions.Attack(intent, target);
            if (attack.fullyBlocked && _fullyBlockedStunBuff) {
                actions.TryStunSelf(*_fullyBlockedStunBuff, _fullyBlockedStunTurns);
            }
            return attack.target;
        }
        case EnemyIntentKind::Block: return actions.Block(intent);
        case EnemyIntentKind::Debuff: return actions.Debuff(intent, target);
        case EnemyIntentKind::SelfBuff: return actions.SelfBuff(intent);
        case EnemyIntentKind::ShuffleStatusCard: return actions.ShuffleStatusCard(intent, target);
        case EnemyIntentKind::LimitPlayerCards: return actions.LimitPlayerCards(intent, target);
        case EnemyIntentKind::RemoveSelfBuff: return actions.RemoveSelfBuff(intent);
        // The stack is spent here and not in planning, so planning a round twice costs nothing
        // extra.
        case EnemyIntentKind::Stunned: actions.SkipTurn(); return {};
        default: return {};
    }
}

std::string EnemyBrain::Describe(const EnemyIntent& intent) {
    return intent.IsEmpty() ? "（本回合什么都不做）" : intent.Describe();
}

std::string EnemyBrain::DescribeAttackResult(std::string_view targetName, int perHit, int plannedHits, int landedHits) {
    // `Strike` passes the previewed count, before any damage is dealt. With 3 hits planned and 2
    // previewed, the second text is used, which says that the target will die midway.
    if (landedHits >= plannedHits)
        return base::Format("对「{}」打出 {} 点伤害 × {} 段", targetName, perHit, landedHits);
    return base::Format("对「{}」打出 {} 点伤害 × 实际 {} 段（计划 {} 段；目标会在中途死亡）", targetName, perHit,
                        landedHits, plannedHits);
}

}  // namespace battle
