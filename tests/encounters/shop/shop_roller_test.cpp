/*
 * Checks what the shop roller puts on sale and which random draws it makes for it. A scripted
 * random source returns the lowest result and writes down each range and pick, so the tests can
 * compare both the stock and the exact order of draws. That order matters to them as much as the
 * result: an added, missing or swapped draw fails the comparison.
 */
#include "encounters/shop/shop_roller.h"

#include "encounters/shop/shop_fixture.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cyber/cyber_part_info.h"
#include "run/rewards/relic_pool.h"

namespace encounters {
namespace {

using testing::ElementsAre;

/// Always draws the lowest result, and notes what it was asked.
class LowestRandom final : public run::IRewardRandom {
public:
    std::vector<std::string> draws;

    int Range(run::RewardRandomKind kind, int low, int beyond) override {
        // The upper bound is exclusive but is noted as inclusive, so a call with 41 and 50 reads
        // "41..49".
        draws.push_back(base::Format("{} {}..{}", kind, low, beyond - 1));
        return low;
    }
    // Leaves no note, so a chance roll would not show up in the expected draws.
    bool Chance(run::RewardRandomKind, int) override { return true; }
    int PickIndex(run::RewardRandomKind kind, int count) override {
        draws.push_back(base::Format("{} of {}", kind, count));
        return 0;
    }
};

class ShopRollerTest : public ShopFixture {
protected:
    static std::vector<std::string> Names(const ShopStock& stock) {
        std::vector<std::string> names;
        for (const ShopItem& item : stock) names.push_back(item.DisplayName());
        return names;
    }

    LowestRandom rng;
};

TEST_F(ShopRollerTest, ThePriceSpreadRoundsHalfToEvenAndNoPriceFallsBelowOne) {
    EXPECT_EQ(ShopRoller::RollPrice(0, rng), 0);
    EXPECT_EQ(ShopRoller::RollPrice(1, rng), 1);
    ShopRoller::RollPrice(45, rng);
    ShopRoller::RollPrice(55, rng);
    // The spread is a tenth of the price, rounded half to even and at least 1: 4.5 becomes 4 for
    // 45, and 5.5 becomes 6 for 55. A price of 1 gives 0..2, whose lowest draw is lifted to 1. The
    // free item makes no draw, hence three notes for four calls.
    EXPECT_THAT(rng.draws, ElementsAre("Shop 0..2", "Shop 41..49", "Shop 49..61"));
}

TEST_F(ShopRollerTest, EachOfferDrawsItsPickThenItsPriceAndShortSectionsStayShort) {
    auto* cards = engine::Assets::Create<rules::CardRewardPool>("cards");
    // The empty entry is dropped before the pick while the double still counts, giving "Shop of
    // 3". Once 甩锅 is picked both its copies leave, so the next pick is "of 1".
    cards->common = {Card("甩锅"), nullptr, Card("甩锅"), Card("秒回")};
    cards->uncommon = {Card("破冰"), Card("破冰")};
    auto* relics = engine::Assets::Create<run::RelicPool>("relics");
    relics->relics = {Relic("实习工牌"), Relic("安全帽"), Relic("订书机")};
    RunState::AddAssembly(rules::CyberPart::眼部);

    EXPECT_THAT(Names(ShopRoller::Roll(cards, relics, rng)),
                ElementsAre("甩锅", "秒回", "破冰", "遗物「安全帽」", "遗物「订书机」", "义体「皮肤」"));
    // Picks and prices alternate. Relics are picked with their own kind of draw but priced with
    // the shop's.
    EXPECT_THAT(rng.draws, ElementsAre("Shop of 3", "Shop 45..55", "Shop of 1", "Shop 45..55", "Shop of 2",
                                       "Shop 72..88", "Relic of 2", "Shop 225..275", "Relic of 1", "Shop 225..275",
                                       "Shop of 5", "Shop 180..220"));

    rng.draws.clear();
    EXPECT_THAT(ShopRoller::RollFreeCardChoices(cards, rng), ElementsAre(Card("甩锅"), Card("秒回"), Card("破冰")));
    // Free cards need no price, so there are picks alone, and three distinct cards give three
    // choices instead of five.
    EXPECT_THAT(rng.draws, ElementsAre("Shop of 3", "Shop of 1", "Shop of 2"));
}

TEST_F(ShopRollerTest, NoPartIsOfferedToAPlayerWhoCannotUseOne) {
    for (const rules::CyberPart part : rules::CyberPartInfo::All) RunState::AddAssembly(part);
    EXPECT_TRUE(ShopRoller::Roll(nullptr, nullptr, rng).empty());
    EXPECT_TRUE(game.log.Has("[商店] 没接遗物池"));

    // With the assembly cleared parts would be free to sell again, so it is this relic that keeps
    // them out.
    RunState::AddRelic(Relic("Boss/完整义体装置"));
    RunState::ClearAssembly();
    // An empty relic pool is logged differently from a null one, and neither costs a draw.
    EXPECT_TRUE(ShopRoller::Roll(nullptr, engine::Assets::Create<run::RelicPool>("empty"), rng).empty());
    EXPECT_TRUE(game.log.Has("[商店] 这次一个遗物都不卖："));
    EXPECT_TRUE(rng.draws.empty());
}

}  // namespace
}  // namespace encounters
