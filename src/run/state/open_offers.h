#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/cyber/cyber_part.h"
#include "run/asset_lookup.h"
#include "run/rewards/reward_roll.h"
#include "run/state/shop_good_kind.h"

namespace run {

struct OpenOffersSnapshot;
struct RunStateAssetResolver;

/// A won battle's reward that the panel has shown and the player has not finished with. Its gold is paid already.
struct PendingReward {
    RewardRoll roll;
    /// Whose reward it is, as the log names it.
    std::string source;
    /// Claimed or passed over.
    bool cardTaken = false;
    bool relicTaken = false;
    bool partTaken = false;
};

/// One offer on a shop's shelf.
struct ShopGood {
    ShopGoodKind kind = ShopGoodKind::Card;
    const rules::CardData* card = nullptr;
    const rules::RelicData* relic = nullptr;
    rules::CyberPart part{};
    int price = 0;
    bool sold = false;
};

/// A shop that the player is inside: its stock as rolled, with what has been bought.
struct ShopVisit {
    /// The shop's scene mark.
    std::string key;
    std::vector<ShopGood> goods;
    bool freeCardUsed = false;
    bool removalUsed = false;
    /// The cards that the coupon offers, once drawn, so that they stay the same; empty before.
    CardList couponChoices;
};

/// A charging post that the player is inside and has not yet used.
struct CampfireVisit {
    /// The post's scene mark.
    std::string key;
    int healAmount = 0;
};

/// What the run has put before the player and the player has not finished taking: a reward, a shop, a charging post.
/// It is part of the run, so that every save holds it, and a quit, however sudden, brings it back as it was.
class OpenOffers {
public:
    static const std::optional<PendingReward>& Reward();
    static void SetReward(PendingReward reward);
    static void ClearReward();

    static const std::optional<ShopVisit>& Shop();
    static void SetShop(ShopVisit visit);
    static void ClearShop();
    /// Whether this shop's visit was left open.
    static bool IsShopOpenAt(const std::string& key);

    static const std::optional<CampfireVisit>& Campfire();
    static void SetCampfire(CampfireVisit visit);
    static void ClearCampfire();
    static bool IsCampfireOpenAt(const std::string& key);

    static void Clear();

    /// None while nothing is open.
    static std::optional<OpenOffersSnapshot> Export();
    /// Replaces what is open; answers how many saved entries could not be placed. A card or relic that cannot be
    /// found is left out of the offer, which otherwise comes back; a reward none of whose cards can be found, and so
    /// could never be shown, does not. A shop's or a post's key is judged once its floor is up.
    static int Import(const std::optional<OpenOffersSnapshot>& saved, const RunStateAssetResolver& resolver);
};

}  // namespace run
