/*
 * Drives the reward panel by itself, then through the collector that feeds it. The panel shows a
 * card step, then a step with a row for the relic and one for the part; it reports claims through
 * a callback and closes when nothing is left or the player skips. The collector subscribes to
 * reward sources, pays gold at once, and keeps the unfinished reward in run::OpenOffers until the
 * flow ends. A small Monster component plays the encounter, and the tests compare claims, saves,
 * log and run state after each step.
 */
#include "battle/enemies/monster_pool.h"
#include "encounters/overlay_fixture.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/rewards/run_reward_collector.h"
#include "engine/scene/template.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/relics/relic_data.h"
#include "run/marks/pool_progress.h"
#include "run/rewards/relic_pool.h"
#include "run/state/open_offers.h"
#include "ui/hooks/reward_gate.h"

namespace encounters {
namespace {

using battle::RewardTier;
using engine::Assets;
using engine::Ref;
using run::RunState;
using testing::ElementsAre;
using testing::IsEmpty;

// Claims are kept as text, such as "Card#2" for the third card, so one comparison covers kind,
// index and order. Relic and part claims carry index -1.
class Rewards : public OverlayFixture {
protected:
    static run::RewardRoll FullRoll() {
        run::RewardRoll roll;
        roll.tier = RewardTier::Elite;
        roll.gold = 30;
        roll.cards = {test::LoadCard("敲键盘"), test::LoadCard("心流"), test::LoadCard("甩锅")};
        // Runs parallel to cards by index, so only the second card is offered upgraded.
        roll.upgraded = {false, true, false};
        roll.relic = test::LoadRelic("保温杯");
        roll.part = rules::CyberPart::心脏;
        // A part value alone can't say that there is none; this flag decides whether a part is
        // offered.
        roll.hasPart = true;
        return roll;
    }

    void Open(const run::RewardRoll& roll, const std::string& title = {}, bool showGold = true) {
        RewardPanel::Open(
            roll, [this](RewardClaim claim) { claims.push_back(claim.ToString()); }, CountClosed(),
            Assets::Load<engine::Sprite>("Art/UI/Overlay/Rewards"),
            Assets::Load<engine::Sprite>("Art/UI/Overlay/Button"), title, showGold);
        game.Step();
    }

    // Both lookups search by node name at the time of the call, so call them again after a step
    // change. Claim buttons come relic first, then part; the skip button is not among them.
    std::vector<Ref<engine::Button>> Offers() const { return CardsIn("第一步_卡牌"); }
    std::vector<Ref<engine::Button>> ClaimButtons() const {
        return game.Find("第二步_遗物义体")->GetAllInChildren<engine::Button>();
    }

    std::vector<std::string> claims;
};

TEST_F(Rewards, ACardThenEachRowIsClaimedOnce) {
    Open(FullRoll());
    EXPECT_EQ(game.TextOf("标题"), "精英战利品");
    EXPECT_TRUE(ui::RewardGate::Blocks(ui::RewardExitAction::ReturnToMainMenu));
    Screenshots("reward_cards");

    game.Click(Offers()[2]);
    // Calls the panel directly, past the buttons, to show that a second card claim is dropped by
    // the panel itself. ClaimRelic below does the same for a row.
    RewardPanel::Instance()->ClaimCard(0);
    EXPECT_FALSE(game.Find("第一步_卡牌"));
    Screenshots("reward_rows");
    game.Click(ClaimButtons()[0]);
    RewardPanel::Instance()->ClaimRelic();
    EXPECT_TRUE(game.Sees("已领取"));
    // The part is still unclaimed, so the panel has to stay open; the click on its button is the
    // one that closes it.
    EXPECT_EQ(closed, 0);
    game.Click(ClaimButtons()[1]);

    EXPECT_THAT(claims, ElementsAre("Card#2", "Relic#-1", "Part#-1"));
    EXPECT_EQ(closed, 1);
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Rewards, AClaimedRowsButtonLooksAsDeadAsItIs) {
    Open(FullRoll());
    game.Click(Offers()[0]);
    const Ref<engine::Button> relic = ClaimButtons()[0];
    const Ref<engine::Button> part = ClaimButtons()[1];
    // Measured before the claim, so that the later checks compare against this button's own usable
    // look and need no fixed brightness.
    const float usable = BrightestOf(relic);
    game.Click(relic);
    game.Wait(0.3f);
    Screenshots("reward_claimed");
    EXPECT_LT(BrightestOf(relic), usable * 0.6f);
    EXPECT_NEAR(BrightestOf(part), usable, 0.02f);

    // A hover tint could brighten the dead button again, so the check is repeated with the pointer
    // on it, and a further click must add no claim.
    game.MoveMouse(relic);
    game.Wait(0.3f);
    EXPECT_LT(BrightestOf(relic), usable * 0.6f) << "no tint under the pointer";
    game.Click(relic);
    EXPECT_THAT(claims, ElementsAre("Card#0", "Relic#-1"));
}

// The first skip only moves from the cards to the rows; the second closes the panel, and neither
// reports a claim.
TEST_F(Rewards, SkippingPassesOneStepAtATime) {
    Open(FullRoll());
    game.Click("按钮_跳过");
    EXPECT_TRUE(game.Sees("遗物「保温杯」"));
    game.Wait(1);  // Reading the relic and the part.
    game.Click("按钮_跳过");
    EXPECT_THAT(claims, IsEmpty());
    EXPECT_EQ(closed, 1);
}

TEST_F(Rewards, ADoubleClickOnSkipPassesOnlyTheCards) {
    Open(FullRoll());
    game.DoubleClick("按钮_跳过");
    EXPECT_TRUE(game.Sees("遗物「保温杯」"));
    EXPECT_EQ(closed, 0);
    // The second half of the double click lands just after the step changed. It is ignored and
    // logged once, so the relic and part can't be lost by it; after the one-second wait below, the
    // same button works again.
    EXPECT_EQ(game.log.Count("[奖励面板] 点击被忽略"), 1);
    EXPECT_THAT(game.log.Problems(), IsEmpty());

    game.Wait(1);
    game.Click("按钮_跳过");
    EXPECT_THAT(claims, IsEmpty());
    EXPECT_EQ(closed, 1);
}

TEST_F(Rewards, StepsWithNothingInThemAreLeftOut) {
    // An empty roll has no step to show, so the close callback runs without a click.
    Open({});
    EXPECT_EQ(closed, 1);

    run::RewardRoll cardsOnly;
    cardsOnly.cards = {nullptr, test::LoadCard("心流")};
    Open(cardsOnly, "技能培训指南", false);
    EXPECT_EQ(game.TextOf("标题"), "技能培训指南");
    EXPECT_FALSE(game.Sees("金币"));
    // The null card gets no button, so the first button belongs to the second entry. The claim
    // still carries the index within the roll, hence "Card#1" at the end.
    game.Click(Offers()[0]);
    EXPECT_EQ(closed, 2);

    run::RewardRoll relicOnly;
    relicOnly.relic = test::LoadRelic("保温杯");
    Open(relicOnly);
    // With no cards the panel starts at the rows, and only the relic has one.
    ASSERT_EQ(ClaimButtons().size(), 1u);
    game.Click("按钮_领取");
    EXPECT_EQ(closed, 3);
    EXPECT_THAT(claims, ElementsAre("Card#1", "Relic#-1"));
}

TEST_F(Rewards, ARightClickPreviewsTheUpgradeUnlessTheCardHasIt) {
    Open(FullRoll());
    game.RightClick(Offers()[0]);
    game.RightClick(Offers()[1]);
    EXPECT_TRUE(game.Sees("敲键盘+"));
    // The right click toggles: the first card goes back to its plain form, while the second,
    // offered upgraded, shows 心流+ throughout.
    game.RightClick(Offers()[0]);
    game.RightClick(Offers()[1]);
    EXPECT_FALSE(game.Sees("敲键盘+"));
    EXPECT_TRUE(game.Sees("心流+"));
    EXPECT_THAT(claims, IsEmpty());
}

TEST_F(Rewards, PlainCardsStandInForMissingFaces) {
    RemoveCardFaces();
    Open(FullRoll());
    EXPECT_EQ(game.TextOf("卡/字"), "敲键盘\n基础\n造成 6 点伤害。\n（右键看升级后）");
    game.RightClick(Offers()[0]);
    EXPECT_EQ(game.TextOf("卡/字"), "敲键盘\n基础\n造成 9 点伤害。\n（升级后：数值 6 → 9）\n（右键切回）");
    const engine::Transform& text = game.Find("卡/字")->transform;
    // Centre plus half the text height gives the top edge of the text. It is measured while the
    // preview is on, whose five lines are one more than the plain text has.
    EXPECT_LE(text.position.y + game.Find("卡/字")->Get<engine::Label>()->CurrentLayout().Size().y / 2, 48)
        << "the icon ends there";
    game.Screenshot("reward_plain");
    game.Click(Offers()[0]);
    EXPECT_THAT(claims, ElementsAre("Card#0"));
}

// A failing callback costs the player that claim but must not leave the panel stuck: the error is
// logged with the claim's name and the second step appears.
TEST_F(Rewards, AClaimThatThrowsStillAdvances) {
    RewardPanel::Open(FullRoll(), [](RewardClaim) { throw std::runtime_error("坏了"); }, {});
    game.Click(Offers()[1]);
    EXPECT_TRUE(game.log.Has("[奖励面板] 领取回调抛异常（Card#1）：坏了"));
    EXPECT_TRUE(game.Find("第二步_遗物义体"));
}

// A minimal encounter. It announces itself through Spawned when enabled, which is how a collector
// learns of sources that appear later, and Lose raises a request for a reward of the given tier.
class Monster final : public engine::Component, public IRewardSource {
public:
    void Lose(RewardTier tier) const {
        auto* pool = Assets::Create<battle::MonsterPool>("池");
        pool->rewardTier = tier;
        RewardRequested.Raise({pool, nullptr, 0, {}, Name()});
    }

private:
    void OnEnable() override { Spawned.Raise(this); }
};

// Members are built in declaration order, so the monster is there before the collector, which
// therefore has to find sources that spawned earlier.
class Collector : public Rewards {
protected:
    static Ref<Monster> SpawnMonster() { return engine::Node::Create("怪")->Add<Monster>(); }
    static Ref<RunRewardCollector> SpawnCollector() {
        return Assets::Load<engine::Template>("Templates/奖励收集器")->Instantiate()->Get<RunRewardCollector>();
    }

    // Replaces the pool of the current collector only, with exactly these relics and a placeholder
    // for when none can be offered.
    void UseRelics(run::RelicList relics) {
        auto* pool = Assets::Create<run::RelicPool>("遗物池");
        pool->relics = std::move(relics);
        pool->errorRelic = test::LoadRelic("遗物error");
        collector->relicPool = pool;
    }

    Ref<Monster> monster = SpawnMonster();
    Ref<RunRewardCollector> collector = SpawnCollector();
};

TEST_F(Collector, PaysGoldAtOnceGrantsClaimsAndSavesEachStep) {
    RunState::AddRelic(test::LoadRelic("工资条"));
    monster->Lose(RewardTier::Boss);
    // A run starts with 200 gold; the boss pays 80 and 工资条 adds 20, which makes 300.
    EXPECT_EQ(RunState::Gold(), 300);
    ASSERT_TRUE(run::OpenOffers::Reward());
    EXPECT_FALSE(run::OpenOffers::Reward()->cardTaken);

    monster->Lose(RewardTier::Boss);
    EXPECT_EQ(RunState::Gold(), 300) << "a request is ignored while the panel is open";

    game.Click(Offers()[0]);
    EXPECT_EQ(RunState::DeckInstances().size(), 12u);
    EXPECT_TRUE(run::OpenOffers::Reward()->cardTaken);
    EXPECT_THAT(saves, ElementsAre(ui::SceneInteractionKind::OfferStep));
    game.Click("按钮_领取");
    EXPECT_EQ(RunState::AssembledParts().size(), 1u);
    // The part was the last thing left, so claiming it clears the open offer and the save that
    // follows is the one for the end of the flow.
    EXPECT_FALSE(run::OpenOffers::Reward());
    EXPECT_THAT(saves, ElementsAre(ui::SceneInteractionKind::OfferStep, ui::SceneInteractionKind::RewardFlowEnd));
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Collector, GoldInPlaceOfAPartEarnsNoBonus) {
    RunState::AddRelic(test::LoadRelic("工资条"));
    RunState::AddRelic(test::LoadRelic("Boss/完整义体装置"));
    monster->Lose(RewardTier::Boss);
    EXPECT_TRUE(game.log.Has("金币 +80（工资条 +20 → 共 +100，现在 300）"));
    EXPECT_TRUE(game.log.Has("不吃工资条加成"));
    // 200 plus 100 with the bonus gives 300; the 150 paid in place of the part comes on top
    // without it.
    EXPECT_EQ(RunState::Gold(), 450);
}

TEST_F(Collector, OnlyACardOfferedUpgradedJoinsTheDeckUpgraded) {
    // Index 3 lies past the three cards of the roll and adds nothing, so a deck of 11 grows to 13.
    for (const int index : {0, 1, 3}) collector->HandleClaim(FullRoll(), {RewardClaimKind::Card, index});
    ASSERT_EQ(RunState::DeckInstances().size(), 13u);
    EXPECT_EQ(RunState::DeckInstances()[11]->DisplayNameWithUpgrade(), "敲键盘");
    EXPECT_EQ(RunState::DeckInstances()[12]->DisplayNameWithUpgrade(), "心流+");
}

TEST_F(Collector, ASkippedEliteRelicHasStillAppeared) {
    UseRelics({test::LoadRelic("保温杯"), test::LoadRelic("安全帽")});
    monster->Lose(RewardTier::Elite);
    game.Click("按钮_跳过");
    // Remembers which of the two relics came up. Skipping it still marks it as seen, so the next
    // elite has to offer the other.
    const std::string first = game.TextOf("行标签");
    game.Wait(1);
    game.Click("按钮_跳过");
    EXPECT_FALSE(game.log.Has("标记已重置"));

    game.Wait(1);
    monster->Lose(RewardTier::Elite);
    game.Click("按钮_跳过");
    EXPECT_NE(game.TextOf("行标签"), first);
    // The second relic uses up the pool of two, and that is when the marks are reset; after the
    // first there was still one left.
    EXPECT_TRUE(game.log.Has("标记已重置"));
    game.Click(ClaimButtons()[0]);
    EXPECT_EQ(RunState::OwnedRelics().size(), 2u);
}

TEST_F(Collector, APlayerWhoOwnsEveryRelicIsOfferedThePlaceholder) {
    // The pool holds just what the player already owns, so the draw finds nothing. Claiming the
    // placeholder changes neither the owned relics nor the marks.
    UseRelics(RunState::OwnedRelics());
    monster->Lose(RewardTier::Elite);
    game.Click("按钮_跳过");
    EXPECT_TRUE(game.Sees("这一件没有效果（遗物error）"));
    game.Click(ClaimButtons()[0]);
    EXPECT_EQ(RunState::OwnedRelics().size(), 1u);
    EXPECT_EQ(run::RelicPoolProgress::Current().MarkedCount(collector->relicPool, 1), 0);
}

TEST_F(Collector, WithoutCardsOnlyGoldIsPaid) {
    collector->cardPool = nullptr;
    collector->relicPool = nullptr;
    collector->debugTier = RewardTier::Elite;
    collector->HandleReward({});
    // That is at least 28 on top of the starting 200. With nothing to choose, no panel opens and
    // no save is requested.
    EXPECT_GE(RunState::Gold(), 228);
    EXPECT_TRUE(game.log.Has("遗物池：收集器上没有配遗物池"));
    EXPECT_FALSE(RewardPanel::Instance());
    EXPECT_THAT(saves, IsEmpty());
}

TEST_F(Collector, EveryEncounterIsHeardExactlyOnce) {
    // A second collector switches itself off and the first stays the instance; two active ones
    // would each answer the same request.
    EXPECT_FALSE(SpawnCollector()->IsEnabled());
    EXPECT_EQ(RunRewardCollector::Instance(), collector);
    const Ref<Monster> late = SpawnMonster();
    game.Step();
    EXPECT_EQ(late->RewardRequested.SubscriberCount(), 1);

    collector->SetEnabled(false);
    EXPECT_EQ(monster->RewardRequested.SubscriberCount(), 0);
    // Switching off drops the subscription and switching on takes it up once, so toggling can't
    // pile up handlers that pay twice.
    collector->SetEnabled(true);
    EXPECT_EQ(monster->RewardRequested.SubscriberCount(), 1);
}

TEST_F(Collector, WhileThePlayerReadsThePanelWaitsAndTakesNoSecondReward) {
    bool reading = true;
    // Captures the flag by reference, so setting it to false further down is what lets the panel
    // open.
    RunRewardCollector::IsDialogueOpenOrWaiting = [&] { return reading; };
    monster->Lose(RewardTier::Boss);
    EXPECT_EQ(RunState::Gold(), 280) << "the gold is paid at once";
    game.Step(3);
    EXPECT_FALSE(RewardPanel::Instance());
    // No panel is open yet, but the pending reward already blocks a second one, and the gold stays
    // at 280.
    monster->Lose(RewardTier::Boss);
    EXPECT_EQ(RunState::Gold(), 280);

    reading = false;
    game.Step(2);
    ASSERT_TRUE(RewardPanel::Instance());
    game.Click(Offers()[0]);
    game.Click("按钮_跳过");
    EXPECT_EQ(RunState::DeckInstances().size(), 12u);
    EXPECT_THAT(saves, ElementsAre(ui::SceneInteractionKind::OfferStep, ui::SceneInteractionKind::RewardFlowEnd));
}

TEST_F(Collector, AnEliteRewardTakenUpAgainOffersOnlyWhatIsLeft) {
    UseRelics({test::LoadRelic("保温杯")});
    // Sets up a reward left halfway: card and relic are taken, the part is not.
    run::OpenOffers::SetReward({.roll = FullRoll(), .source = "遭遇「怪」", .cardTaken = true, .relicTaken = true});
    const int gold = RunState::Gold();
    collector = SpawnCollector();
    game.Step();
    ASSERT_TRUE(RewardPanel::Instance());
    EXPECT_FALSE(game.Find("第一步_卡牌"));
    EXPECT_TRUE(game.Sees("已领取"));
    ASSERT_EQ(ClaimButtons().size(), 2u);
    EXPECT_FALSE(ClaimButtons()[0]->interactable);

    game.Click(ClaimButtons()[1]);
    EXPECT_FALSE(RewardPanel::Instance());
    EXPECT_EQ(RunState::AssembledParts().size(), 1u);
    EXPECT_EQ(RunState::OwnedRelics().size(), 1u);
    EXPECT_EQ(RunState::DeckInstances().size(), 11u);
    // The roll still names 30 gold, but that was paid when the reward was first given, so taking
    // it up again pays nothing.
    EXPECT_EQ(RunState::Gold(), gold);
    EXPECT_THAT(saves, ElementsAre(ui::SceneInteractionKind::RewardFlowEnd));
}

// The save that the encounter asked for holds the reward already; going, the scene writes nothing over it.
TEST_F(Collector, LeavingTheSceneKeepsTheRewardForTheNextSceneToOffer) {
    // Covers leaving before the panel has opened, while a dialogue holds it back, and leaving with
    // the panel open.
    for (const bool waiting : {true, false}) {
        RunRewardCollector::IsDialogueOpenOrWaiting = [waiting] { return waiting; };
        monster->Lose(RewardTier::Normal);
        ASSERT_TRUE(run::OpenOffers::Reward());
        // A copy, because the offer is cleared before the round ends and the returned panel is
        // compared with what was first rolled.
        const std::vector<const rules::CardData*> offered = run::OpenOffers::Reward()->roll.cards;
        game.LoadScene(waiting ? "Next" : "Later", "[]");
        EXPECT_THAT(saves, IsEmpty());
        EXPECT_FALSE(RewardPanel::Instance());
        EXPECT_EQ(RunState::DeckInstances().size(), 11u);

        RunRewardCollector::IsDialogueOpenOrWaiting = nullptr;
        // The old monster and collector went with their scene, so both are spawned anew, the
        // monster at the end for the next round.
        collector = SpawnCollector();
        game.Step();
        ASSERT_TRUE(RewardPanel::Instance());
        EXPECT_EQ(RewardPanel::Instance()->CardCount(), static_cast<int>(offered.size()));
        EXPECT_TRUE(game.log.Has("上次没领完的奖励还在"));
        game.Click("按钮_跳过");
        EXPECT_FALSE(run::OpenOffers::Reward());
        // The skip above requested a save; without this the next round's check for no saves would
        // fail.
        saves.clear();
        monster = SpawnMonster();
        game.Step();
        game.Wait(1);  // A player reads the next panel before pressing its 跳过.
    }
}

}  // namespace
}  // namespace encounters
