/*
 * Turns the boss relics in a list into bonuses, limits and yes-or-no answers for the rest of the
 * rules, and draws the boss relics to offer. The effect queries keep no state: they scan the list
 * they are given through `OwnsId`, so an answer changes as soon as the list does.
 * `TryPickCandidates` takes its random source from the caller, and `BossRelicRng` is the one
 * backed by the run's stream.
 */
#include "run/rewards/boss_relic_rules.h"

#include "base/lists.h"
#include "rules/relics/boss_relic_data.h"
#include "run/random/rng_source.h"

namespace run {

using rules::BossRelicData;
using rules::BossRelicId;

BossRelicRng& BossRelicRng::Instance() {
    static BossRelicRng instance;
    return instance;
}

int BossRelicRng::PickIndex(int count) {
    return RngSource::PickIndex(RandomPurpose::BossRelicChoice, count);
}

// A null entry or another kind of relic fails the cast and is skipped. It asks whether there is a
// match, so a second copy of a relic does not stack its effect.
bool BossRelicRules::OwnsId(const RelicList& relics, BossRelicId id) {
    return std::ranges::any_of(relics, [id](const rules::RelicData* relic) {
        const auto* boss = dynamic_cast<const BossRelicData*>(relic);
        return boss && boss->bossId == id;
    });
}

int BossRelicRules::CountOwnedBossRelics(const RelicList& relics) {
    return static_cast<int>(std::ranges::count_if(relics, engine::IsA<BossRelicData>));
}

int BossRelicRules::EnergyCapBonus(const RelicList& relics) {
    return (OwnsId(relics, BossRelicId::欠款条) ? 1 : 0) + (OwnsId(relics, BossRelicId::褪黑素) ? 1 : 0);
}

int BossRelicRules::ExtraDrawPerTurn(const RelicList& relics) {
    return OwnsId(relics, BossRelicId::强化加速器) ? 1 : 0;
}

int BossRelicRules::ShuffleLimitPerTurn(const RelicList& relics) {
    return OwnsId(relics, BossRelicId::褪黑素) ? 1 : 0;
}

int BossRelicRules::OverheatTurnsDelta(const RelicList& relics) {
    return OwnsId(relics, BossRelicId::冷却剂) ? -1 : 0;
}

// With 冷却剂 owned, 3 turns become 2, while 1 turn gives 0 and is lifted back to 1.
int BossRelicRules::AdjustOverheatTurns(const RelicList& relics, int turns) {
    return std::max(1, base::SaturatingAdd(turns, OverheatTurnsDelta(relics)));
}

bool BossRelicRules::GrantsAllCyberParts(const RelicList& relics) {
    return OwnsId(relics, BossRelicId::完整义体装置);
}

int BossRelicRules::PartConversionGold(const RelicList& relics) {
    return GrantsAllCyberParts(relics) ? BossRelicData::PartInsteadGold : 0;
}

bool BossRelicRules::IsCampfireRestBlocked(const RelicList& relics, std::string& reason) {
    const bool blocked = OwnsId(relics, BossRelicId::欠款条);
    reason = blocked ? "「" + BossRelicData::DefaultNameOf(BossRelicId::欠款条) + "」：欠着钱，休息不了" : "";
    return blocked;
}

bool BossRelicRules::TryPickCandidates(const RelicList& pool, const RelicList& owned, const RelicList& alreadyOffered,
                                       int wanted, IBossRelicRandom& rng, RelicList& into) {
    // Works on a copy, so the pool itself keeps its relics.
    RelicList candidates = pool;
    std::erase_if(candidates, [&](const rules::RelicData* relic) {
        return !relic || !relic->IsBossRelic() || base::Contains(owned, relic) || base::Contains(alreadyOffered, relic);
    });
    // Comes after the filter has read all three lists, so the result does not depend on what
    // `into` held before.
    into.clear();
    // Each pick leaves the candidates, which makes this a draw without replacement. With 2
    // candidates and 3 wanted it ends after 2 draws; with `wanted` at 0 or less it draws nothing
    // and the method returns false.
    while (base::Count(into) < wanted && !candidates.empty()) {
        const int index = rng.PickIndex(base::Count(candidates));
        // An index out of range falls back to the first candidate; the loop condition ensures that
        // there is one.
        const auto picked = candidates.begin() + (index >= 0 && index < base::Count(candidates) ? index : 0);
        into.push_back(*picked);
        candidates.erase(picked);
    }
    return !into.empty();
}

}  // namespace run
