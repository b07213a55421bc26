/*
 * Walks the run's owned relics, either to call one hook on each or to answer a question by
 * searching and summing. The Fire methods share one loop that takes a pointer to a virtual method,
 * so each relic's own override runs. The questions about effects look only at SimpleRelicData
 * relics. No answer is cached: each one reads the list afresh.
 */
#include "rules/relics/relic_hooks.h"

#include "base/numbers.h"
#include "base/text.h"
#include "rules/buffs/buff_holder.h"
#include "run/state/run_state.h"

namespace rules {
namespace {

using run::RunState;

template <class Hook, class... Args>
void Fire(Hook hook, const Args&... args) {
    // By index, so that a relic which a hook adds to the run is reached too.
    for (size_t i = 0; i < RunState::OwnedRelics().size(); ++i) {
        // The element is fetched anew on each pass, since a hook that adds a relic may move the
        // list's storage.
        if (const RelicData* relic = RunState::OwnedRelics()[i]) (relic->*hook)(args...);
    }
}

std::vector<const SimpleRelicData*> OwnedWith(RelicEffect effect) {
    std::vector<const SimpleRelicData*> found;
    for (const RelicData* relic : RunState::OwnedRelics()) {
        // The cast gives null for an empty entry and for other relic classes, so neither is
        // collected.
        const auto* simple = dynamic_cast<const SimpleRelicData*>(relic);
        if (simple && simple->effect == effect) found.push_back(simple);
    }
    return found;
}

}  // namespace

void RelicHooks::FireBattleStart(Unit player, const std::vector<Unit>& enemies, Deck deck) {
    Fire(&RelicData::OnBattleStart, player, enemies, deck);
}

void RelicHooks::FireFirstPlayerTurnStart(Unit player) {
    Fire(&RelicData::OnFirstPlayerTurnStart, player);
}

void RelicHooks::FirePlayerTurnEnd(Unit player) {
    Fire(&RelicData::OnPlayerTurnEnd, player);
}

void RelicHooks::FireBattleEnd(Unit player, bool victory) {
    Fire(&RelicData::OnBattleEnd, player, victory);
}

void RelicHooks::FirePlayerDamageDealt(Unit player, Unit target, int hitCount) {
    Fire(&RelicData::OnPlayerDamageDealt, player, target, hitCount);
}

void RelicHooks::FireCyberLiberated(Unit player, CyberPart part) {
    Fire(&RelicData::OnCyberLiberated, player, part);
}

int RelicHooks::SumAmount(RelicEffect effect) {
    int sum = 0;
    // Several relics with the same effect add up, and the sum stops at the integer range instead
    // of wrapping.
    for (const SimpleRelicData* relic : OwnedWith(effect)) sum = base::SaturatingAdd(sum, relic->amount);
    return sum;
}

bool RelicHooks::HasEffect(RelicEffect effect) {
    return !OwnedWith(effect).empty();
}

int RelicHooks::GoldBonusFor(int baseAmount) {
    const int percent = SumAmount(RelicEffect::GoldIncomeBonus);
    if (baseAmount <= 0 || percent <= 0) return 0;
    // Rounds down: 55 gold at 25 percent is 1375 / 100, so the bonus is 13.
    return base::FloorToInt(static_cast<float>(base::SaturatingMultiply(baseAmount, percent)) / 100);
}

int RelicHooks::AddGoldWithBonus(int baseAmount) {
    const int bonus = GoldBonusFor(baseAmount);
    // An amount of 0 or less gets no bonus but is still handed to the run.
    RunState::AddGold(base::SaturatingAdd(baseAmount, bonus));
    return bonus;
}

int RelicHooks::CampfireEnterHealAmount() {
    return SumAmount(RelicEffect::CampfireEnterHeal);
}

bool RelicHooks::HasFreeShopCard() {
    return HasEffect(RelicEffect::FreeShopCard);
}

RelicHooks::Deck RelicHooks::DeckOf(Unit player) {
    return DeckOfUnit(player);
}

std::string RelicHooks::Describe() {
    std::vector<std::string> names;
    for (const RelicData* relic : RunState::OwnedRelics()) names.push_back(relic ? relic->DisplayName() : "【空】");
    if (names.empty()) return "遗物：一件都没有";
    return base::Format("遗物 {0} 件：{1}", names.size(), base::Join(names, "、"));
}

}  // namespace rules
