/*
 * Checks that a run survives being captured as a snapshot, written as JSON and restored. The
 * fixture's resolver turns saved ids back into assets, and restoring returns how many entries
 * could not be placed. The tests cover a full round trip including the random stream, numbers out
 * of range, unknown ids, and the offers that were open when the game was saved. Random streams are
 * saved apart from the run and must be staged before the manager starts again.
 */
#include "run/state/run_snapshot.h"

#include "base/format.h"
#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_setup.h"
#include "engine/assets/records.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_upgrades.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/relics/simple_relic_data.h"
#include "run/marks/boss_relic_offers.h"
#include "run/marks/scene_marks.h"
#include "run/random/rng_source.h"
#include "run/state/open_offers.h"
#include "run/state/run_state.h"
#include "run_fixture.h"

namespace run {
namespace {

using rules::CyberPart;
using testing::ElementsAre;

template <class T>
AssetLookup<T> Among(std::vector<const T*> assets) {
    // The list is captured by value, so the lookup stays usable after the argument is gone. An
    // unknown id gives null, which the restore has to handle.
    return [assets](const std::string& id) -> const T* {
        const auto found = std::ranges::find(assets, id, &T::Id);
        return found == assets.end() ? nullptr : *found;
    };
}

class SavedRun : public RunFixture {
protected:
    // Its 12 extra health is why the saved run below has a maximum of 92 instead of 80.
    SavedRun() {
        lunch->effect = rules::RelicEffect::MaxHealthBonus;
        lunch->amount = 12;
    }

    // Fields absent from the JSON keep their defaults, so a test names only what it is about.
    int Restore(std::string_view json) {
        return RunState::RestoreFrom(engine::FromJson<RunStateSnapshot>(json), resolver);
    }

    const rules::CardData* card = Make<rules::StatusCardData>("card");
    rules::SimpleRelicData* lunch = Make<rules::SimpleRelicData>("lunch");
    const rules::RelicData* debt = BossRelic(rules::BossRelicId::欠款条);
    const rules::RelicData* coolant = BossRelic(rules::BossRelicId::冷却剂);
    const rules::CyberAssemblyBuffData* skin = Make<rules::CyberAssemblyBuffData>("skin");
    const battle::MonsterPool* monsters = Make<battle::MonsterPool>("monsters");
    const RelicPool* relics = PoolOf({});
    // Must stay below the assets, since its lookups copy their pointers while the members are
    // initialised. The error relic can be found by id, yet a run refuses to own it.
    const RunStateAssetResolver resolver{
        Among<rules::CardData>({card}),
        Among<rules::RelicData>({lunch, debt, coolant, Make<rules::RelicErrorData>("error")}),
        Among<rules::CyberAssemblyBuffData>({skin}), Among<battle::MonsterPool>({monsters}),
        Among<RelicPool>({relics})};
};

TEST_F(SavedRun, ComesBackTheSameWithTheSameNextDraws) {
    auto* setup = Make<battle::BattleSetup>("setup");
    setup->assemblyBuffs[1] = skin;
    setup->startingRelics = {lunch, debt};
    const auto manager = Seed(-7);
    RunState::StartNewRun(setup);
    RunState::SetFloor(3);
    RunState::SetHealth(41);
    RunState::SpendGold(50);
    RunState::SetRareChancePercent(15);
    RunState::AddCard(rules::MakeCard(card, true));
    // This upgrade is temporary, so the second card is saved with permanentUpgrade false.
    rules::TempCardUpgrades::Mark(RunState::AddCardFromData(card));
    RunState::AddAssembly(CyberPart::心脏);
    RunState::AddAssembly(CyberPart::皮肤);
    BossRelicOffers::MarkOffered({coolant, debt});
    SceneMarks::MarkConsumed("Floor3", "商店");
    MonsterPoolProgress::Current().Mark(monsters, 2, 4);
    RelicPoolProgress::Current().Mark(relics, 1, 4);
    // Moves the stream off its start. Without this draw, a restore that merely seeded the stream
    // again would pass as well.
    RngSource::Value01(RandomPurpose::CardReward);

    const std::string json = engine::ToJson(RunState::Capture());
    // The stream must be captured before nextDraw is taken, because that draw advances it.
    const std::string streams = engine::ToJson(manager->Random()->CaptureStates().at(0));
    const float nextDraw = RngSource::Value01(RandomPurpose::CardReward);
    // Parts keep the order in which they were added (5, then 1), while the buffs have an entry for
    // each of the six parts, with an empty id where there is none. Gold is the starting 200 less
    // 50.
    EXPECT_EQ(
        json,
        R"({"version":2,"hasRun":true,"floor":3,"maxHealth":92,"currentHealth":41,"gold":150,)"
        R"("rareChancePercent":15,"masterSeed":-7,"deck":[{"cardId":"card","permanentUpgrade":true},)"
        R"({"cardId":"card","permanentUpgrade":false}],"assembledParts":[5,1],"assemblyBuffs":[)"
        R"({"part":0,"buffId":""},{"part":1,"buffId":"skin"},{"part":2,"buffId":""},{"part":3,"buffId":""},)"
        R"({"part":4,"buffId":""},{"part":5,"buffId":""}],"relics":["lunch","欠款条"],)"
        R"("bossOfferedRelics":["冷却剂","欠款条"],"consumedSceneObjects":["Floor3::商店"],)"
        R"("monsterPoolMarks":[{"poolId":"monsters","markedIndices":[2]}],)"
        R"("relicPoolMarks":[{"poolId":"pool","markedIndices":[1]}],"continuePoint":{"kind":"","sceneName":"",)"
        R"("battleEntry":{"sceneName":"","encounterKey":"","encounterGroupIndex":-1,"battleIndex":-1,"floor":1}},)"
        R"("openOffers":null})");

    RunState::Reset();
    // Subscribed only after the reset, so that a gold event raised by the restore itself fails the
    // test.
    const auto watching = RunState::GoldChanged.Subscribe([] { ADD_FAILURE(); });
    EXPECT_EQ(Restore(json), 0);
    // The run has to be restored first, as its master seed is passed on here, and the staged
    // streams must be in place before StartRunForScene picks them up.
    RunRandom::StageRestore(RunState::MasterSeed(), {engine::FromJson<RunStreamStateSnapshot>(streams)});
    manager->StartRunForScene();

    EXPECT_EQ(engine::ToJson(RunState::Capture()), json);
    EXPECT_EQ(BossRelicOffers::Anchor(), debt);
    EXPECT_EQ(RngSource::Value01(RandomPurpose::CardReward), nextDraw);

    // With no lookups, whatever needs an asset is lost: 2 cards, 1 buff, 2 relics, 2 offered boss
    // relics and 2 pool marks make 9. Parts are plain numbers, and empty buff entries do not
    // count.
    EXPECT_EQ(RunState::RestoreFrom(RunState::Capture(), {}), 9);
}

TEST_F(SavedRun, WildNumbersAreClampedAndOldMarksReplaced) {
    SceneMarks::MarkConsumedKey("Floor1::商店");
    BossRelicOffers::MarkOffered({debt});
    // The floor rises to 1, the maximum health and gold to 0, and the rare chance falls to 100.
    // Current health is held to the corrected maximum, so 30 becomes 0.
    Restore(R"({"floor": -2147483648, "maxHealth": -5, "currentHealth": 30, "gold": -1, "rareChancePercent": 140,
                "hasRun": true})");
    EXPECT_THAT(RunState::Describe(), testing::StartsWith("整局状态：第 1 层　血量 0/0　金币 0　"));
    EXPECT_EQ(RunState::RareChancePercent(), 100);
    // The JSON names no marks, and the ones set above are gone: a restore replaces marks instead
    // of adding to them.
    EXPECT_EQ(SceneMarks::Count() + BossRelicOffers::OfferedCount(), 0);
    // A player who began a battle dead would never get a turn, and the enemies would take theirs for ever.
    EXPECT_EQ(RunState::HealthForNextBattle(), 1);

    Restore(R"({"floor": 2147483647, "maxHealth": 70, "currentHealth": 90})");
    // The floor is already the largest int, so advancing must stay there and not overflow.
    RunState::AdvanceFloor();
    EXPECT_EQ(RunState::Floor(), 2147483647);
    EXPECT_EQ(RunState::CurrentHealth(), 70);
}

TEST_F(SavedRun, WhatCannotBePlacedIsSkippedAndCounted) {
    // The null entry and the unknown id are counted, and the good card after them is still read.
    EXPECT_EQ(Restore(R"({"deck": [null, {"cardId": "?"}, {"cardId": "card"}]})"), 2);
    EXPECT_EQ(RunState::DeckInstances().size(), 1u);

    // The parts 9 and -1 lie outside 0..5 and are counted. The repeated 2 is dropped without
    // counting.
    EXPECT_EQ(Restore(R"({"assembledParts": [2, 2, 9, -1]})"), 2);
    EXPECT_THAT(RunState::AssembledParts(), ElementsAre(CyberPart::手部));

    // Counted are the parts -1 and 6 and the unknown buff. Part 3 has no buffId, which is simply
    // an empty place. The unknown buff comes last and must not wipe the skin already set for part
    // 1.
    EXPECT_EQ(Restore(R"({"assemblyBuffs": [{"part": -1}, {"part": 6, "buffId": "skin"}, {"part": 3},
                                            {"part": 1, "buffId": "skin"}, {"part": 1, "buffId": "?"}]})"),
              3);
    EXPECT_EQ(RunState::AssemblyBuffOf(CyberPart::皮肤), skin);

    EXPECT_EQ(Restore(R"({"relics": ["error", "", "?", "lunch", "lunch"]})"), 3);
    EXPECT_THAT(RunState::OwnedRelics(), ElementsAre(lunch));

    // Ids are trimmed before the lookup, so the two spellings of 冷却剂 are one relic and are kept
    // once.
    EXPECT_EQ(Restore(R"({"bossOfferedRelics": [" ", "?", " 冷却剂 ", "冷却剂"]})"), 2);
    EXPECT_THAT(BossRelicOffers::Offered(), ElementsAre(coolant));

    EXPECT_EQ(Restore(R"({"relicPoolMarks": [null, {"poolId": "pool"}, {"poolId": "?", "markedIndices": [0]},
                                             {"poolId": "pool", "markedIndices": [2147483647, -4, 1]}]})"),
              3);
    // Marks come back in ascending order. The negative index is dropped, while a huge one is kept,
    // even though this pool holds no relics.
    EXPECT_THAT(RunState::Capture().relicPoolMarks, ElementsAre(PoolMarkSnapshot{"pool", {1, 2147483647}}));
}

TEST_F(SavedRun, WhatWasOnOfferComesBackLessWhatCannotBeFound) {
    // The four misses are the unknown reward card, part 9, the unknown relic in the shop and the
    // unknown coupon card.
    EXPECT_EQ(Restore(R"({"openOffers": {
        "reward": {"tier": 1, "gold": 30, "cards": [{"cardId": "card", "upgraded": true}, {"cardId": "?"}],
                   "relicId": "lunch", "hasPart": true, "part": 9, "cardTaken": true},
        "shop": {"key": "Floor2::商店", "removalUsed": true, "goods": [{"kind": 0, "cardId": "card", "price": 50,
                 "sold": true}, {"kind": 1, "relicId": "?", "price": 250}, {"kind": 2, "part": 5, "price": 200}],
                 "couponCardIds": ["card", "?"]},
        "campfire": {"key": ""}}})"),
              4);
    const std::optional<PendingReward>& reward = OpenOffers::Reward();
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->roll.tier, battle::RewardTier::Elite);
    // Upgrades are looked up by place, so a lost card leaves a null instead of shifting its
    // neighbours.
    EXPECT_THAT(reward->roll.cards, ElementsAre(card, nullptr)) << "the places of the cards are kept";
    EXPECT_TRUE(reward->roll.IsUpgraded(0));
    EXPECT_EQ(reward->roll.relic, lunch);
    EXPECT_FALSE(reward->roll.hasPart);
    EXPECT_TRUE(reward->cardTaken);
    ASSERT_TRUE(OpenOffers::Shop());
    // Shop goods carry their own state, so here the lost one is removed and the part moves from
    // place 2 to 1.
    ASSERT_EQ(OpenOffers::Shop()->goods.size(), 2u);
    EXPECT_TRUE(OpenOffers::Shop()->goods[0].sold);
    EXPECT_EQ(OpenOffers::Shop()->goods[1].part, CyberPart::心脏);
    EXPECT_THAT(OpenOffers::Shop()->couponChoices, ElementsAre(card));
    EXPECT_TRUE(OpenOffers::IsShopOpenAt("Floor2::商店"));
    EXPECT_FALSE(OpenOffers::Campfire()) << "a post without a key could never be found again";

    // A second trip must change nothing, even with the null card in the reward.
    const std::string saved = engine::ToJson(RunState::Capture());
    Restore(saved);
    EXPECT_EQ(engine::ToJson(RunState::Capture()), saved);
    RunState::Reset();
    EXPECT_FALSE(OpenOffers::Reward() || OpenOffers::Shop());
}

TEST_F(SavedRun, AFaultInWhatWasOnOfferLeavesOutOnlyTheOffers) {
    // Each value is valid JSON of the wrong type somewhere inside the offers: a number for an
    // object, a list for a reward, a number for an id, a text for a kind, a fraction for a whole
    // number. One such fault drops the offers as a whole and adds nothing to the count.
    for (const char* offers : {"5", R"({"reward": [1]})", R"({"reward": {"cards": [{"cardId": 7}]}})",
                               R"({"shop": {"key": "Floor2::商店", "goods": [{"kind": "card"}]}})",
                               R"({"campfire": {"key": "Floor2::充电桩", "healAmount": 0.5}})"}) {
        SCOPED_TRACE(offers);
        EXPECT_EQ(
            Restore(base::Format(R"({{"hasRun": true, "gold": 77, "openOffers": {}, "relics": ["lunch"]}})", offers)),
            0);
        EXPECT_EQ(RunState::Gold(), 77);
        EXPECT_THAT(RunState::OwnedRelics(), ElementsAre(lunch)) << "what follows the offers is read too";
        EXPECT_FALSE(OpenOffers::Reward() || OpenOffers::Shop() || OpenOffers::Campfire());
    }
}

TEST_F(SavedRun, ARewardWithNothingLeftToShowIsLeftOut) {
    // A reward is kept while something can still be picked: a known card if none was taken, a
    // relic not yet taken, or a part. Gold alone does not keep it, and neither does a known card
    // once cardTaken is set.
    const std::pair<const char*, bool> cases[] = {
        {R"("cards": [{"cardId": "?"}, {"cardId": "?"}])", false},
        {R"("cards": [{"cardId": "?"}], "relicId": "lunch", "relicTaken": true)", false},
        {R"("cards": [{"cardId": "card"}], "relicId": "?", "cardTaken": true)", false},
        {R"("tier": 1, "gold": 30)", false},
        {R"("cards": [{"cardId": "?"}, {"cardId": "?"}], "relicId": "lunch")", true},
        {R"("cards": [{"cardId": "?"}], "hasPart": true, "part": 2)", true},
        {R"("cards": [{"cardId": "?"}], "relicId": "lunch", "cardTaken": true)", true},
        {R"("cards": [{"cardId": "?"}, {"cardId": "card"}])", true},
    };
    for (const auto& [reward, kept] : cases) {
        SCOPED_TRACE(reward);
        // Doubled braces print as single ones, so each case above is the inside of the reward
        // object.
        Restore(base::Format(R"({{"openOffers": {{"reward": {{{}}}}}}})", reward));
        EXPECT_EQ(OpenOffers::Reward().has_value(), kept);
    }
}

TEST(ContinuePoint, TrimsItsTextsAndIsEmptyWithoutThem) {
    // The text is a full-width space, which has to be trimmed like an ordinary one.
    EXPECT_TRUE(ContinuePointSnapshot::ForScene("　").IsEmpty());
    // A battle needs both texts: with a blank encounter key the point is empty despite its scene
    // name.
    EXPECT_TRUE(ContinuePointSnapshot::ForBattle("Floor1", " ", 0, 0, 1).IsEmpty());
    EXPECT_TRUE(ContinueKinds::IsScene(ContinuePointSnapshot::ForScene("Floor1").kind));
    // The trimmed scene name is written twice, for the point itself and for its battle entry.
    EXPECT_EQ(engine::ToJson(ContinuePointSnapshot::ForBattle(" Floor2 ", " key ", 3, 7, 2)),
              R"({"kind":"battle","sceneName":"Floor2","battleEntry":{"sceneName":"Floor2","encounterKey":"key",)"
              R"("encounterGroupIndex":3,"battleIndex":7,"floor":2}})");
}

}  // namespace
}  // namespace run
