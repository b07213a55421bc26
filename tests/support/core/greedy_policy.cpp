/*
 * Scores each legal play in points of damage, divides by the energy it costs and keeps the best
 * yield. ChoosePlay measures the incoming damage once, takes the candidates from LegalPlays and
 * rates them with PlayValue, which adds up block, draw, energy, choices and hits. Worth rates a
 * card by its own figures, outside a fight, and also breaks ties when a hand card must be chosen.
 * WantsMoreCards and WantsRest look only at the run. Nothing is remembered between calls.
 */
#include "support/core/greedy_policy.h"

#include "battle/enemies/enemy_brain.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_value.h"
#include "rules/cyber/cyber_part.h"
#include "run/state/run_state.h"
#include "support/core/random_bot.h"

namespace test::greedy {
namespace {

using battle::CardPlay;
using battle::Combatant;
using battle::DeckManager;
using engine::Ref;
using rules::CardKind;
using rules::CyberPart;

// In points of damage.
constexpr float KillValue = 10;
constexpr float PowerValue = 20;
constexpr float DrawValue = 2;
constexpr float EnergyValue = 6;
/// For a card whose effect has no number to go by.
constexpr float UnknownValue = 6;
/// Decides between plays that are otherwise alike.
constexpr float Nudge = 0.01f;

/// What a free card is taken to cost, so that it is played first.
constexpr float LeastCost = 0.1f;
constexpr int FullDeck = 22;
constexpr float RestBelowShare = 0.75f;
constexpr std::array PartsWorstFirst{CyberPart::眼部, CyberPart::腿部, CyberPart::皮肤,
                                     CyberPart::脊椎, CyberPart::手部, CyberPart::心脏};

// Two attacks of 6 and one of 5 against a shield of 10 leave 7. A shield larger than the attacks
// gives 0, not a negative need for block.
int UnblockedDamage(const DeckManager& deck) {
    const Ref<Combatant> player = deck.Self();
    int damage = 0;
    for (const Ref<Combatant>& enemy : deck.Fight()->Enemies()) {
        if (!battle::IsLiving(enemy)) continue;
        for (const battle::EnemyIntent& action :
             enemy->Owner().Get<battle::EnemyBrain>()->CurrentIntent().AllActions()) {
            if (action.Kind != battle::EnemyIntentKind::Attack) continue;
            damage += action.ResolveValueNow(enemy->Buffs(), player->Buffs()) * action.HitCount;
        }
    }
    return std::max(0, damage - player->Health()->CurrentShield());
}

/// Of equal hits, the one on the weakest enemy counts most.
float DamageValue(int damage, const battle::Health& enemy) {
    // Damage beyond what is left counts for nothing: 8 damage is worth about 16 against an enemy
    // with 6 left, but about 8 against one with 20.
    const int left = enemy.CurrentHealth() + enemy.CurrentShield();
    return (damage >= left ? left + KillValue : damage) + Nudge / left;
}

// A play without a target counts as hitting every living enemy, so its value grows with their
// number.
float AttackValue(const DeckManager& deck, const CardPlay& play, int damage) {
    float value = 0;
    for (const Ref<Combatant>& enemy : deck.Fight()->Enemies()) {
        const bool hit = !play.target || play.target == &enemy->Owner();
        if (hit && battle::IsLiving(enemy)) value += DamageValue(damage, *enemy->Health());
    }
    return value;
}

// A later place in PartsWorstFirst adds 0.01 each, too little to outweigh a point of damage. The
// worth of a chosen hand card is subtracted, so the least useful card is picked.
float ChoicesValue(const CardPlay& play) {
    float value = 0;
    if (play.hasPart) value += 1 + Nudge * (std::ranges::find(PartsWorstFirst, play.part) - PartsWorstFirst.begin());
    if (play.chosenHandCard) value -= Nudge * Worth(*play.chosenHandCard);
    if (play.chosenDiscardCard) value += 1;
    return value;
}

// Block counts only up to the damage still coming: 8 block against 5 unblocked is worth 7.5, and
// against none it is worth 0.
float PlayValue(const DeckManager& deck, const CardPlay& play, int unblocked) {
    if (play.card->Kind() == CardKind::Power) return PowerValue;
    const rules::CardDisplayValue shown = deck.GetDisplayValue(play.card, play.target);
    const int block = shown.Phrases.Block + (shown.IsBlock ? shown.Total() : 0);
    float value = ChoicesValue(play) + std::min(block, unblocked) * 1.5f + shown.Phrases.Draw * DrawValue +
                  shown.Phrases.Energy * EnergyValue;
    if (!shown.HasValue) return value + UnknownValue;
    // The total of a block card is already in `block`, so it must not be counted again as damage.
    return shown.IsBlock ? value : value + AttackValue(deck, play, shown.Total());
}

}  // namespace

std::optional<CardPlay> ChoosePlay(DeckManager& deck) {
    const int unblocked = UnblockedDamage(deck);
    std::optional<CardPlay> best;
    // Starting at 0 with a strict comparison leaves worthless plays in the hand, such as pure
    // block when no attack is coming. Among equals the first one found stays, which keeps the
    // choice repeatable.
    float bestYield = 0;
    for (const battle::CardPtr& card : deck.Hand()) {
        const float cost = std::max<float>(LeastCost, deck.GetCurrentCost(card));
        for (const CardPlay& play : LegalPlays(deck, card)) {
            const float yield = PlayValue(deck, play, unblocked) / cost;
            if (yield <= bestYield) continue;
            best = play;
            bestYield = yield;
        }
    }
    return best;
}

float Worth(const rules::CardInstance& card) {
    if (card.IsUnplayable()) return 0;
    // A cost below 1 is taken as 1, which also avoids dividing by zero: two hits of 6 for 2 energy
    // give 6 before rarity is added.
    const float printed = static_cast<float>(card.BaseValue() * card.HitCount()) / std::max(1, card.Cost());
    return (printed > 0 ? printed : UnknownValue) + 2 * static_cast<float>(card.Rarity());
}

bool WantsMoreCards() {
    return base::Count(run::RunState::DeckInstances()) < FullDeck;
}

bool WantsRest() {
    // With 80 maximum health the limit is 60: 59 asks for rest, 60 does not.
    return run::RunState::CurrentHealth() < RestBelowShare * run::RunState::MaxHealth();
}

}  // namespace test::greedy
