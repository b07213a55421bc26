/*
 * Passes the events of one battle on to the relic hooks and the relic turn tracker. The
 * constructor subscribes to the fight, the deck and the player's buffs, and the handlers stay
 * connected through `_subscriptions`. Battle start and the player's first turn have handlers with
 * conditions of their own; the remaining events are forwarded after a simple check. The rig is
 * held by reference, so it must outlive this object.
 */
#include "battle/launch/relic_timing.h"

#include "base/log.h"
#include "base/scope.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/combatant.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/card_instance.h"
#include "rules/relics/relic_hooks.h"
#include "rules/relics/relic_turn_tracker.h"
#include "run/state/run_state.h"

namespace battle {
namespace {

bool IsPlayer(engine::Ref<Combatant> actor) {
    return actor && actor->IsPlayer();
}

std::string DescribeDeckState(engine::Ref<DeckManager> deck) {
    if (!deck) return "牌组未接入";
    return base::Format("第 {} 个玩家回合、能量 {}/{}、手牌 {} 张", deck->PlayerTurnCount(), deck->Energy(),
                        deck->MaxEnergy(), deck->HandCount());
}

void HandleTurnEnded(engine::Ref<Combatant> actor) {
    if (IsPlayer(actor)) rules::RelicHooks::FirePlayerTurnEnd(actor);
}

void TrackPlayerTurn(engine::Ref<Combatant> actor) {
    if (IsPlayer(actor)) rules::RelicTurnTracker::ResetPlayerTurn();
}

void TrackCardPlayed(CardPtr card) {
    if (card) rules::RelicTurnTracker::NotifyCardPlayed(card->Kind());
}

}  // namespace

// The fight, the deck, the player and the player's buffs must already exist, as they are used here
// without a check.
RelicTiming::RelicTiming(const BattleRig& rig) : _rig(rig) {
    FightManager& fight = *rig.fight;
    // Subscribed before `TrackPlayerTurn` on the same event, so the first-turn relics act before
    // the tracker is reset.
    _subscriptions.push_back(fight.PlayerTurnStarted.Subscribe([this](auto actor) { HandleFirstPlayerTurn(actor); }));
    _subscriptions.push_back(fight.BattleStarted.Subscribe([this] { HandleBattleStarted(); }));
    _subscriptions.push_back(fight.TurnEnded.Subscribe(HandleTurnEnded));
    _subscriptions.push_back(fight.PlayerTurnStarted.Subscribe(TrackPlayerTurn));
    _subscriptions.push_back(rig.deck->CardPlayed.Subscribe(TrackCardPlayed));
    _subscriptions.push_back(rig.player->Buffs()->CyberLiberated.Subscribe(
        [player = rig.player](rules::CyberPart part) { rules::RelicHooks::FireCyberLiberated(player, part); }));
}

void RelicTiming::HandleBattleStarted() const {
    const size_t relicCount = run::RunState::OwnedRelics().size();
    // A run without relics neither logs nor fires anything.
    if (!_rig.player || relicCount == 0) return;
    base::LogInfo("[遗物] 战斗开始 → 触发 {} 件遗物的「战斗开始」效果（此时还没回能、也还没抽第 1 回合的牌）。",
                  relicCount);
    rules::RelicHooks::FireBattleStart(_rig.player, CombatantList(_rig.enemies), _rig.deck);
}

void RelicTiming::HandleFirstPlayerTurn(engine::Ref<Combatant> actor) {
    if (!_rig.fight || _rig.fight->IsBattleOver() || !IsPlayer(actor)) return;
    // Claimed before the round is checked. If the player's first turn comes in round 2, the claim
    // is used up, the warning appears once, and no later turn fires the effects.
    if (!base::FirstTime(_firstTurnClaimed)) return;

    const int round = _rig.fight->RoundNumber();
    if (round == 1) return FireFirstTurn(_rig);
    base::LogWarning(
        "[遗物] 第 1 回合没有等到玩家的回合开始（现在是第 {} 回合）—— "
        "这一场不再触发初始遗物（**不补触发**：补了就成了「打到一半突然白给一个解放」）。",
        round);
}

// Leaves the claim alone, being static. The deck's state is logged before and after the effects,
// so that a change in energy or hand size can be read off the two lines.
void RelicTiming::FireFirstTurn(const BattleRig& rig) {
    const size_t relicCount = run::RunState::OwnedRelics().size();
    if (!rig.fight || relicCount == 0) return;

    const int round = rig.fight->RoundNumber();
    base::LogInfo("[遗物] 第 {} 回合开始 → 触发本场 {} 件遗物的效果（牌组：{}）。", round, relicCount,
                  DescribeDeckState(rig.deck));
    rules::RelicHooks::FireFirstPlayerTurnStart(rig.player);
    base::LogInfo("[遗物] 第 {} 回合的遗物效果结算完 → 牌组：{}。", round, DescribeDeckState(rig.deck));
}

}  // namespace battle
