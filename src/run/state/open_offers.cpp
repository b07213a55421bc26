/*
 * Keeps what the run has put before the player in three file-wide slots, for a reward, a shop
 * visit and a campfire visit, and lets the rest of the game read, replace and clear them through
 * static methods. Export turns the filled slots into records of ids and plain numbers. Import
 * empties the slots first, then rebuilds each offer by looking its ids up in the resolver,
 * counting the entries it cannot place. The VisitFields methods at the end give the records'
 * fields the names they are saved under.
 */
#include "run/state/open_offers.h"

#include <algorithm>

#include "base/log.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_data.h"
#include "rules/relics/relic_data.h"
#include "run/state/open_offers_snapshot.h"
#include "run/state/run_snapshot.h"

namespace run {
namespace {

// An empty optional means that nothing of that kind is open. The slots are independent, so a
// reward and a shop can be open together.
std::optional<PendingReward> reward;
std::optional<ShopVisit> shop;
std::optional<CampfireVisit> campfire;

// A null card is saved as an empty id, so it still takes up an entry and the cards after it keep
// their places.
std::string IdOf(const rules::CardData* card) {
    return card ? card->Id() : "";
}

std::string IdOf(const rules::RelicData* relic) {
    return relic ? relic->Id() : "";
}

PendingRewardSnapshot Save(const PendingReward& pending) {
    const RewardRoll& roll = pending.roll;
    // Without a part the number is written as -1, whatever roll.part happens to hold. The cards
    // are not named here; they start empty and are filled below.
    PendingRewardSnapshot saved{
        .tier = static_cast<int>(roll.tier),
        .gold = roll.gold,
        .goldWithoutBonus = roll.goldWithoutBonus,
        .relicId = IdOf(roll.relic),
        .hasPart = roll.hasPart,
        .part = roll.hasPart ? static_cast<int>(roll.part) : -1,
        .partCompensatedByGold = roll.partCompensatedByGold,
        .containsRare = roll.containsRare,
        .rareChanceBefore = roll.rareChanceBefore,
        .rareChanceAfter = roll.rareChanceAfter,
        .note = roll.note,
        .source = pending.source,
        .cardTaken = pending.cardTaken,
        .relicTaken = pending.relicTaken,
        .partTaken = pending.partTaken,
    };
    // Goes by index because the upgrade flag is asked of the roll by position, not of the card.
    for (size_t i = 0; i < roll.cards.size(); ++i) {
        saved.cards.push_back({IdOf(roll.cards[i]), roll.IsUpgraded(static_cast<int>(i))});
    }
    return saved;
}

/// A card that cannot be found keeps its place as an empty one, which the panel leaves out.
PendingReward Load(const PendingRewardSnapshot& saved, const RunStateAssetResolver& resolver, int& skipped) {
    PendingReward pending{.source = saved.source,
                          .cardTaken = saved.cardTaken,
                          .relicTaken = saved.relicTaken,
                          .partTaken = saved.partTaken};
    RewardRoll& roll = pending.roll;
    // A number outside the range takes the nearest end before the cast: 7 becomes 2 and -1 becomes
    // 0.
    roll.tier = static_cast<battle::RewardTier>(std::clamp(saved.tier, 0, 2));
    roll.gold = std::max(0, saved.gold);
    // Needs roll.gold to be settled first, as it is the upper bound, and std::clamp requires that
    // the bounds are not reversed. A saved gold of -5 with 30 here gives 0 and 0.
    roll.goldWithoutBonus = std::clamp(saved.goldWithoutBonus, 0, roll.gold);
    for (const RewardCardSnapshot& card : saved.cards) {
        const rules::CardData* data = Resolve(resolver.Card, card.cardId);
        skipped += !data;
        // Pushed even when null, so that cards and upgraded stay the same length. Saved A, lost, C
        // with flags 0, 1, 1 loads as A, null, C with 0, 0, 1, and skipped grows by one.
        roll.cards.push_back(data);
        roll.upgraded.push_back(data && card.upgraded);
    }
    // An empty id means that the reward had no relic, which is no loss and is not counted.
    if (!saved.relicId.empty()) {
        roll.relic = Resolve(resolver.Relic, saved.relicId);
        skipped += !roll.relic;
    }
    const auto part = static_cast<rules::CyberPart>(saved.part);
    roll.hasPart = saved.hasPart && rules::IsValidPart(part);
    // Counts a part only when the save claimed one and its number is not valid; a saved -1 without
    // hasPart adds nothing.
    skipped += saved.hasPart && !roll.hasPart;
    if (roll.hasPart) roll.part = part;
    roll.partCompensatedByGold = saved.partCompensatedByGold;
    roll.containsRare = saved.containsRare;
    roll.rareChanceBefore = saved.rareChanceBefore;
    roll.rareChanceAfter = saved.rareChanceAfter;
    roll.note = saved.note;
    return pending;
}

/// Cards that cannot be found leave nothing to choose from: their step is over, as if passed over, so that the panel
/// taken up again goes on to the relic or the part that is still owed.
void PassOverLostCards(PendingReward& pending) {
    const auto& cards = pending.roll.cards;
    // Also true for an empty list. A single card that was found is enough to keep the flag as it
    // was saved.
    if (std::ranges::none_of(cards, [](const rules::CardData* card) { return card != nullptr; })) {
        pending.cardTaken = true;
    }
}

/// The collector opens no panel without cards, and a reward with every step over has nothing left to show.
bool CanBeShown(const PendingReward& pending) {
    const RewardRoll& roll = pending.roll;
    if (!roll.HasCards()) return false;
    // A relic that was not found is null here, so its step does not count as owed. With the card
    // taken and no relic, an untaken part alone still keeps the reward alive.
    return !pending.cardTaken || (roll.relic && !pending.relicTaken) || (roll.hasPart && !pending.partTaken);
}

ShopVisitSnapshot Save(const ShopVisit& visit) {
    ShopVisitSnapshot saved{.key = visit.key, .freeCardUsed = visit.freeCardUsed, .removalUsed = visit.removalUsed};
    for (const ShopGood& good : visit.goods) {
        // The values go in by position, so their order must match the fields of ShopGoodSnapshot.
        saved.goods.push_back({static_cast<int>(good.kind), IdOf(good.card), IdOf(good.relic),
                               good.kind == ShopGoodKind::Part ? static_cast<int>(good.part) : -1, good.price,
                               good.sold});
    }
    for (const rules::CardData* card : visit.couponChoices) saved.couponCardIds.push_back(IdOf(card));
    return saved;
}

/// A good whose asset cannot be found is left off the shelf.
ShopVisit Load(const ShopVisitSnapshot& saved, const RunStateAssetResolver& resolver, int& skipped) {
    ShopVisit visit{.key = saved.key, .freeCardUsed = saved.freeCardUsed, .removalUsed = saved.removalUsed};
    for (const ShopGoodSnapshot& entry : saved.goods) {
        ShopGood good{.price = std::max(0, entry.price), .sold = entry.sold};
        // Stays false for an unknown kind too, so that such a good is counted as skipped like one
        // whose asset is lost.
        bool placed = false;
        // Switches on the saved number itself, so a number that matches no kind falls to the
        // default instead of becoming an enum value.
        switch (entry.kind) {
            case static_cast<int>(ShopGoodKind::Card):
                good.kind = ShopGoodKind::Card;
                good.card = Resolve(resolver.Card, entry.cardId);
                placed = good.card != nullptr;
                break;
            case static_cast<int>(ShopGoodKind::Relic):
                good.kind = ShopGoodKind::Relic;
                good.relic = Resolve(resolver.Relic, entry.relicId);
                placed = good.relic != nullptr;
                break;
            case static_cast<int>(ShopGoodKind::Part):
                good.kind = ShopGoodKind::Part;
                good.part = static_cast<rules::CyberPart>(entry.part);
                placed = rules::IsValidPart(good.part);
                break;
            default: break;
        }
        if (placed) {
            // The goods that remain close up: a card, a lost relic and a part give a shelf of two.
            // Sold goods are kept with their flag.
            visit.goods.push_back(good);
        } else {
            ++skipped;
        }
    }
    // No second list runs beside the coupon's cards, so a lost one can be dropped without leaving
    // a gap.
    for (const std::string& id : saved.couponCardIds) {
        if (const rules::CardData* card = Resolve(resolver.Card, id)) {
            visit.couponChoices.push_back(card);
        } else {
            ++skipped;
        }
    }
    return visit;
}

}  // namespace

// Hands out the slot itself, not a copy. Later Set, Clear and Import calls show through the
// reference, so nothing inside the value may be held across them.
const std::optional<PendingReward>& OpenOffers::Reward() {
    return reward;
}

void OpenOffers::SetReward(PendingReward pending) {
    reward = std::move(pending);
}

void OpenOffers::ClearReward() {
    reward.reset();
}

const std::optional<ShopVisit>& OpenOffers::Shop() {
    return shop;
}

void OpenOffers::SetShop(ShopVisit visit) {
    shop = std::move(visit);
}

void OpenOffers::ClearShop() {
    shop.reset();
}

// An empty key matches nothing, not even a visit that was stored with an empty key.
bool OpenOffers::IsShopOpenAt(const std::string& key) {
    return shop && !key.empty() && shop->key == key;
}

const std::optional<CampfireVisit>& OpenOffers::Campfire() {
    return campfire;
}

void OpenOffers::SetCampfire(CampfireVisit visit) {
    campfire = std::move(visit);
}

void OpenOffers::ClearCampfire() {
    campfire.reset();
}

bool OpenOffers::IsCampfireOpenAt(const std::string& key) {
    return campfire && !key.empty() && campfire->key == key;
}

void OpenOffers::Clear() {
    reward.reset();
    shop.reset();
    campfire.reset();
}

// Each slot is saved on its own; one that is empty leaves its record unset.
std::optional<OpenOffersSnapshot> OpenOffers::Export() {
    if (!reward && !shop && !campfire) return std::nullopt;
    OpenOffersSnapshot saved;
    if (reward) saved.reward = Save(*reward);
    if (shop) saved.shop = Save(*shop);
    if (campfire) saved.campfire = CampfireVisitSnapshot{campfire->key, campfire->healAmount};
    return saved;
}

int OpenOffers::Import(const std::optional<OpenOffersSnapshot>& offers, const RunStateAssetResolver& resolver) {
    // Comes before the check for null, so that loading a save without offers also removes those of
    // the run before it.
    Clear();
    if (!offers) return 0;
    const OpenOffersSnapshot& saved = *offers;
    int skipped = 0;
    if (saved.reward) {
        // Losses counted here stay in skipped even if the reward itself is dropped below.
        PendingReward pending = Load(*saved.reward, resolver, skipped);
        // Must come before CanBeShown, which reads cardTaken. With all cards lost and neither
        // relic nor part, the flag set here leaves no step open and the reward is dropped.
        PassOverLostCards(pending);
        // Kept, it would never be shown, yet go into every later save.
        if (CanBeShown(pending)) {
            reward = std::move(pending);
        } else {
            base::LogWarning(
                "[存档] 存档里没领完的奖励已经没有能显示的东西了（卡牌已经领过或一张都找不到，遗物和义体也没有要领的）"
                "—— 作废，以后的存档不再带着它。");
        }
    }
    // IsShopOpenAt could never match an empty key, so such a visit is not restored. It does not
    // count as skipped.
    if (saved.shop && !saved.shop->key.empty()) shop = Load(*saved.shop, resolver, skipped);
    if (saved.campfire && !saved.campfire->key.empty()) {
        // A saved amount of 0 or less becomes 1.
        campfire = CampfireVisit{saved.campfire->key, std::max(1, saved.campfire->healAmount)};
    }
    return skipped;
}

// The names given here and in the methods below are the keys of the saved JSON, so renaming one
// loses that field in existing saves.
void RewardCardSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("cardId", cardId);
    visit("upgraded", upgraded);
}

void PendingRewardSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("tier", tier);
    visit("gold", gold);
    visit("goldWithoutBonus", goldWithoutBonus);
    visit("cards", cards);
    visit("relicId", relicId);
    visit("hasPart", hasPart);
    visit("part", part);
    visit("partCompensatedByGold", partCompensatedByGold);
    visit("containsRare", containsRare);
    visit("rareChanceBefore", rareChanceBefore);
    visit("rareChanceAfter", rareChanceAfter);
    visit("note", note);
    visit("source", source);
    visit("cardTaken", cardTaken);
    visit("relicTaken", relicTaken);
    visit("partTaken", partTaken);
}

void ShopGoodSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("kind", kind);
    visit("cardId", cardId);
    visit("relicId", relicId);
    visit("part", part);
    visit("price", price);
    visit("sold", sold);
}

void ShopVisitSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("key", key);
    visit("goods", goods);
    visit("freeCardUsed", freeCardUsed);
    visit("removalUsed", removalUsed);
    visit("couponCardIds", couponCardIds);
}

void CampfireVisitSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("key", key);
    visit("healAmount", healAmount);
}

// RunStateSnapshot passes these offers through JSON of their own, so a fault while reading any
// nested record drops the offers and not the run.
void OpenOffersSnapshot::VisitFields(engine::FieldVisitor& visit) {
    visit("reward", reward);
    visit("shop", shop);
    visit("campfire", campfire);
}

}  // namespace run
