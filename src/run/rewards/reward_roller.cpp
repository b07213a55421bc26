/*
 * Rolls the gold, cards, relic and cyber part of a battle reward, or a plain group of cards, into
 * a `RewardRoll`. `Roll` draws the gold first, then the cards, and then by tier the relic and the
 * part; the helpers fill in the same roll as they go and append to its note when something runs
 * short. All randomness comes through the `IRewardRandom` passed in, so adding, dropping or
 * reordering a draw changes what follows it in that stream. The rare chance is read at the start
 * and its new value is left in the roll for the caller to store.
 */
#include "run/rewards/reward_roller.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/enemies/monster_pool.h"
#include "rules/cards/card_data.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/boss_relic_data.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/rewards/relic_pool.h"

namespace run {
namespace {

using battle::RewardTier;
using rules::CardData;
using rules::CardRarity;
using rules::CardRewardPool;

void AddNote(RewardRoll& roll, std::string_view note) {
    if (!roll.note.empty()) roll.note += "；";
    roll.note += note;
}

/// One of the candidates that is not excluded. With none left there is no draw.
template <class T>
std::optional<T> PickFrom(std::vector<T> candidates, const std::vector<T>& excluded, RewardRandomKind kind,
                          IRewardRandom& rng) {
    std::erase_if(candidates, [&](T candidate) { return base::Contains(excluded, candidate); });
    // Returning before the draw means an exhausted list does not advance the stream.
    if (candidates.empty()) return std::nullopt;
    return candidates.at(static_cast<size_t>(rng.PickIndex(kind, base::Count(candidates))));
}

// Nulls are removed first because a null result means that the rarity has no card left.
const CardData* PickCard(const CardRewardPool& pool, CardRarity rarity, const CardList& taken, IRewardRandom& rng) {
    CardList cards = pool.OfTier(rarity);
    std::erase(cards, nullptr);
    return PickFrom(std::move(cards), taken, RewardRandomKind::Card, rng).value_or(nullptr);
}

/// For when the wanted rarity is used up. A rare card is never a stand-in.
const CardData* PickAnyCard(RewardTier tier, const CardRewardPool& pool, const CardList& taken, IRewardRandom& rng) {
    // An elite reward tries uncommon cards before common ones, other tiers the reverse.
    const bool elite = tier == RewardTier::Elite;
    const CardData* card = PickCard(pool, elite ? CardRarity::Uncommon : CardRarity::Common, taken, rng);
    return card ? card : PickCard(pool, elite ? CardRarity::Common : CardRarity::Uncommon, taken, rng);
}

// Pushes to both lists together, so that `upgraded` keeps one flag for each card. The upgrade
// chance is drawn after the card has been picked.
void OfferCard(RewardRoll& roll, const CardData* card, CardRarity countsAs, IRewardRandom& rng) {
    roll.cards.push_back(card);
    roll.upgraded.push_back(rng.Chance(RewardRandomKind::Card, RewardRoller::UpgradePercent));
    roll.containsRare |= countsAs == CardRarity::Rare;
}

void RollCards(RewardRoll& roll, const CardRewardPool* pool, IRewardRandom& rng) {
    if (!pool || pool->IsEmpty()) return AddNote(roll, "卡牌奖励池是空的");
    while (base::Count(roll.cards) < RewardRoller::CardChoiceCount) {
        // The rarity is rolled anew for each card, always from the chance before the reward, so a
        // rare card does not lower the odds of the next one.
        const CardRarity rarity = RewardRoller::RollRarity(roll.tier, roll.rareChanceBefore, rng);
        // Passing the cards already in the roll as taken is what keeps the choices distinct, and
        // it makes the loop end, as each pass adds a card or returns.
        if (const CardData* card = PickCard(*pool, rarity, roll.cards, rng)) {
            OfferCard(roll, card, rarity, rng);
            continue;
        }
        if (roll.tier == RewardTier::Boss) {
            return AddNote(roll, "Boss 的稀有档不足 3 张 → 这次少发牌（去补卡牌奖励池的稀有档）");
        }
        const CardData* standIn = PickAnyCard(roll.tier, *pool, roll.cards, rng);
        if (!standIn) return;
        AddNote(roll, "指定稀有度档位取空 → 降级补了一张");
        OfferCard(roll, standIn, standIn->Rarity(), rng);
    }
}

// Without a rare card 20 becomes 25, and 98 is capped at 100; with one it falls to 0. Boss rewards
// and rewards without cards leave it alone.
int RareChanceAfter(const RewardRoll& roll) {
    if (roll.tier == RewardTier::Boss || !roll.HasCards()) return roll.rareChanceBefore;
    return roll.containsRare ? 0 : RewardRoller::ClampPercent(roll.rareChanceBefore + RewardRoller::RareChanceStep);
}

void PickRelic(RewardRoll& roll, const RelicPool* pool, const RelicList& owned, IRewardRandom& rng) {
    if (!pool || pool->IsEmpty()) return AddNote(roll, "遗物池是空的（这次不掉遗物）");
    // Leaves the pool's marks unread and unwritten. A relic listed twice in the pool has two
    // chances.
    roll.relic = PickFrom(pool->CollectNonBoss(), owned, RewardRandomKind::Relic, rng).value_or(nullptr);
    if (!roll.relic) AddNote(roll, "没有可掉的遗物（池子里只有 Boss 遗物，或都已经拥有）");
}

std::optional<rules::CyberPart> TryPickUnassembledPart(const PartList& assembled, IRewardRandom& rng) {
    const PartList allParts(rules::CyberPartInfo::All.begin(), rules::CyberPartInfo::All.end());
    return PickFrom(allParts, assembled, RewardRandomKind::Part, rng);
}

// `hasPart` stays false, so the roll holds either a part or gold in its place.
void PayInsteadOfPart(RewardRoll& roll, int gold, std::string_view note) {
    roll.gold += gold;
    roll.partCompensatedByGold = true;
    AddNote(roll, note);
}

void RollPart(RewardRoll& roll, const RelicList& owned, const PartList& assembled, int compensationGold,
              IRewardRandom& rng) {
    // Checked before a part is drawn, so with this relic no part is picked even if some are
    // lacking, and the tier's own compensation is not paid.
    if (const int converted = BossRelicRules::PartConversionGold(owned); converted > 0) {
        const std::string relicName = rules::BossRelicData::DefaultNameOf(rules::BossRelicId::完整义体装置);
        // Recorded apart from the total so that `BonusableGold` can take it out again. The
        // ordinary compensation leaves it at 0: a boss reward with every part assembled pays 80 +
        // 50 = 130, all of it bonusable.
        roll.goldWithoutBonus = converted;
        return PayInsteadOfPart(
            roll, converted,
            base::Format("「{}」：获得义体改成 +{} 金币（不算金币收入 → 不吃「工资条」加成）", relicName, converted));
    }
    const std::optional<rules::CyberPart> part = TryPickUnassembledPart(assembled, rng);
    if (!part) return PayInsteadOfPart(roll, compensationGold, "义体已经全拥有 → 金币补偿");
    roll.part = *part;
    roll.hasPart = true;
}

}  // namespace

RewardRoll RewardRoller::Roll(RewardTier tier, const CardRewardPool* pool, const RelicPool* relicPool,
                              const RelicList& ownedRelics, const PartList& assembledParts, int rareChancePercent,
                              IRewardRandom& rng) {
    // The members are initialized in this order, so the gold is drawn before any card, and from
    // the same `Card` kind. The clamp keeps an odd incoming chance within 0 to 100 for the rest of
    // the roll.
    RewardRoll roll{.tier = tier, .gold = RollGold(tier, rng), .rareChanceBefore = ClampPercent(rareChancePercent)};
    RollCards(roll, pool, rng);
    roll.rareChanceAfter = RareChanceAfter(roll);
    if (tier == RewardTier::Elite) {
        PickRelic(roll, relicPool, ownedRelics, rng);
        // The relic is settled before this draw. About half of elite rewards reach `RollPart`;
        // boss rewards reach it without a chance draw.
        if (rng.Chance(RewardRandomKind::Part, ElitePartPercent)) {
            RollPart(roll, ownedRelics, assembledParts, ElitePartCompensationGold, rng);
        }
    } else if (tier == RewardTier::Boss) {
        RollPart(roll, ownedRelics, assembledParts, BossPartCompensationGold, rng);
    }
    return roll;
}

// The rarity is given, so none is rolled, and the rare chances stay at 0. Asking for 3 when the
// rarity has 1 gives that card and a note, unless fallback finds others.
RewardRoll RewardRoller::RollCardGroup(const CardRewardPool* pool, CardRarity rarity, int count, IRewardRandom& rng,
                                       bool allowFallback) {
    RewardRoll roll{.containsRare = rarity == CardRarity::Rare};
    if (!pool || count <= 0 || pool->IsEmpty()) {
        AddNote(roll, "卡牌奖励池是空的（或没配）");
        return roll;
    }
    while (base::Count(roll.cards) < count) {
        const CardData* card = PickCard(*pool, rarity, roll.cards, rng);
        if (!card && allowFallback) {
            // The `Normal` tier makes the fallback try common cards first, then uncommon ones.
            card = PickAnyCard(RewardTier::Normal, *pool, roll.cards, rng);
            if (card) AddNote(roll, "指定稀有度的档位取空 → 降级补了一张");
        }
        if (!card) {
            AddNote(roll,
                    base::Format("{0}档不足 {1} 张 → 这次只发 {2} 张", RarityNameOf(rarity), count, roll.cards.size()) +
                        (allowFallback ? "（降级也没有牌了）" : "（不跨稀有度兜底）"));
            break;
        }
        OfferCard(roll, card, card->Rarity(), rng);
    }
    return roll;
}

int RewardRoller::RollGold(RewardTier tier, IRewardRandom& rng) {
    switch (tier) {
        case RewardTier::Boss: return BossGold;
        // The upper bound is exclusive, hence the + 1: an elite reward pays 28 to 32.
        case RewardTier::Elite: return rng.Range(RewardRandomKind::Card, EliteGoldMin, EliteGoldMax + 1);
        default: return rng.Range(RewardRandomKind::Card, NormalGoldMin, NormalGoldMax + 1);
    }
}

CardRarity RewardRoller::RollRarity(RewardTier tier, int rarePercent, IRewardRandom& rng) {
    if (tier == RewardTier::Boss) return CardRarity::Rare;
    const Weights weights = RarityWeights(tier, rarePercent);
    // Draws 0 to 99 and reads it against the weights laid end to end. For a normal reward at 5
    // percent rare, 0 to 4 is rare, 5 to 69 common and 70 to 99 uncommon. A boss reward returns
    // above without a draw.
    const int drawn = rng.Range(RewardRandomKind::Card, 0, 100);
    if (drawn < weights.rare) return CardRarity::Rare;
    return drawn < weights.rare + weights.common ? CardRarity::Common : CardRarity::Uncommon;
}

RewardRoller::Weights RewardRoller::RarityWeights(RewardTier tier, int rarePercent) {
    const int rare = tier == RewardTier::Boss ? 100 : ClampPercent(rarePercent);
    // Commons stop at 0, and from there the rare share eats into the uncommons. An elite reward at
    // 40 percent rare gets 0 common, 60 uncommon and 40 rare.
    const int common = std::max(0, (tier == RewardTier::Elite ? EliteCommonWeight : NormalCommonWeight) - rare);
    return {common, 100 - common - rare, rare};
}

int RewardRoller::ClampPercent(int value) {
    return std::clamp(value, 0, 100);
}

int RewardRoller::BonusableGold(const RewardRoll& roll) {
    return std::max(0, roll.gold - roll.goldWithoutBonus);
}

std::string RewardRoller::RarityNameOf(CardRarity rarity) {
    // A value outside the range from `Basic` to `Rare` is named as `Common`. The test relies on
    // the order of the enum.
    const bool known = rarity >= CardRarity::Basic && rarity <= CardRarity::Rare;
    return rules::CardRarityInfo::NameOf(known ? rarity : CardRarity::Common);
}

}  // namespace run
