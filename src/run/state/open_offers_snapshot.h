#pragma once

#include <optional>
#include <string>
#include <vector>

#include "run/fwd.h"

namespace engine {
class FieldVisitor;
}

// The saved form of `OpenOffers`. Numbers stand for the tier, the part and the kind of a good, as elsewhere in the
// run's snapshot; a missing record means that nothing of its kind was open.
namespace run {

struct RewardCardSnapshot {
    std::string cardId;
    bool upgraded = false;

    void VisitFields(engine::FieldVisitor& visit);
};

struct PendingRewardSnapshot {
    int tier = 0;
    int gold = 0;
    int goldWithoutBonus = 0;
    std::vector<RewardCardSnapshot> cards;
    /// Empty without a relic.
    std::string relicId;
    bool hasPart = false;
    int part = -1;
    bool partCompensatedByGold = false;
    bool containsRare = false;
    int rareChanceBefore = 0;
    int rareChanceAfter = 0;
    std::string note;
    std::string source;
    bool cardTaken = false;
    bool relicTaken = false;
    bool partTaken = false;

    void VisitFields(engine::FieldVisitor& visit);
};

struct ShopGoodSnapshot {
    int kind = 0;
    std::string cardId;
    std::string relicId;
    int part = -1;
    int price = 0;
    bool sold = false;

    void VisitFields(engine::FieldVisitor& visit);
};

struct ShopVisitSnapshot {
    std::string key;
    std::vector<ShopGoodSnapshot> goods;
    bool freeCardUsed = false;
    bool removalUsed = false;
    std::vector<std::string> couponCardIds;

    void VisitFields(engine::FieldVisitor& visit);
};

struct CampfireVisitSnapshot {
    std::string key;
    int healAmount = 0;

    void VisitFields(engine::FieldVisitor& visit);
};

struct OpenOffersSnapshot {
    std::optional<PendingRewardSnapshot> reward;
    std::optional<ShopVisitSnapshot> shop;
    std::optional<CampfireVisitSnapshot> campfire;

    void VisitFields(engine::FieldVisitor& visit);
};

}  // namespace run
