/*
 * Takes one card from the player's request to its place after play. CheckPlay either refuses,
 * leaving a reason for the player, or gives the terms under which Resolve applies the effect,
 * counts the play, tells the buffs and charges the cost. The card stays in the hand until all of
 * that has succeeded, and only then do the piles put it away.
 */
#include "battle/deck/card_play_pipeline.h"

#include "base/guarded.h"
#include "base/scope.h"
#include "battle/deck/card_contexts.h"
#include "battle/deck/deck_manager.h"
#include "battle/deck/play_checks.h"
#include "battle/fight/card_play_record.h"
#include "battle/log/battle_trace.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"

namespace battle {

void CardPlayPipeline::BeginBattle() {
    _cardsPlayedThisBattle = 0;
    _limit.BeginTurn();
}

bool CardPlayPipeline::Play(const CardPlay& play) {
    const auto trace = BattleTrace::Call("DeckManager.PlayCard()");
    _lastRejection.clear();
    const auto verdict = CheckPlay(_deck, play);
    if (const auto* refusal = std::get_if<PlayRefusal>(&verdict)) {
        _lastRejection = refusal->forPlayer;
        base::Log(refusal->level, "[DeckManager] " + refusal->logLine);
        return false;
    }

    const rules::CardInstance& card = *play.card;
    // An exception skips PutAwayPlayed below, which is why the card is still in the hand.
    if (const auto failure = base::Attempt([&] { Resolve(play, std::get<PlayTerms>(verdict)); })) {
        base::LogError("[DeckManager] 打出「{}」时抛了异常，这张牌按未打出处理（能量不扣、牌留在手里）：{}",
                       card.DisplayName(), failure->Text());
        BattleTrace::Result("「{}」未打出（已回滚：能量没扣、牌留在手里）", card.DisplayNameWithUpgrade());
        return false;
    }
    _deck.Piles().PutAwayPlayed(play.card);
    BattleTrace::Result("「{}」结算完成，剩 {} 能量、手牌 {} 张", card.DisplayNameWithUpgrade(), _deck.Energy(),
                        _deck.HandCount());
    return true;
}

void CardPlayPipeline::Resolve(const CardPlay& play, const PlayTerms& terms) {
    ApplyEffect(play, terms);
    ++_cardsPlayedThisBattle;
    _limit.CountPlay(play.card->Kind());
    if (rules::BuffContainer* buffs = _deck.Buffs()) buffs->NotifyCardPlayedInstance(play.card);
    _deck.HandChanged.Raise();
    // Charged last: an exception from the effect, a buff or a listener skips this line, so no
    // energy is spent.
    _deck.GainEnergy(-terms.cost);
}

void CardPlayPipeline::ApplyEffect(const CardPlay& play, const PlayTerms& terms) {
    // Restores the earlier value even on an exception, so a play nested in another does not lower
    // the outer one's flag.
    const base::ScopedFlag resolving(_resolvingCard);
    const rules::CardInstance& card = *play.card;
    rules::CardPlayContext::Facts facts = terms.facts;
    // Worked out once, so the record, the buffs and the card itself all get the same number.
    facts.value = card.ResolveValue(card.BaseValue(), rules::CardPlayContext(terms.facts));
    facts.hitCount = card.HitCount();
    facts.discardCard = play.chosenDiscardCard;

    CardPlayRecord record(_deck.Fight(), _deck.Self(), card.DisplayName(), facts.value);
    if (rules::BuffContainer* buffs = _deck.Buffs()) {
        buffs->TriggerCardPlayed(HookContextOf(facts.caster, card, facts.target, facts.value));
    }
    card.Play(rules::CardPlayContext(facts));
    record.Commit();
    _deck.CardPlayed.Raise(play.card);
}

}  // namespace battle
