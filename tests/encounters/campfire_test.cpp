/*
 * Plays a visit to a campfire from the map to its end and checks what it leaves in the run:
 * health, permanent upgrades, saves and whether the post can be used again. The fixture places a
 * post beside the player, then `Enter` reaches it through `MapInteractables` and `EnterForge` goes
 * on to the card list. From there the tests act mostly by clicking nodes found by name, and read
 * results from `RunState`, the recorded saves and the log. Health starts at 40, the figure that
 * the later health checks count from.
 */
#include "encounters/campfire/campfire_encounter.h"
#include "encounters/campfire/campfire_panel.h"
#include "encounters/campfire/forge_rules.h"
#include "encounters/overlay_fixture.h"
#include "engine/scene/template.h"
#include "rules/cards/card_upgrades.h"
#include "run/state/open_offers.h"

namespace encounters {
namespace {

using engine::Ref;
using engine::Vec2;
using run::RunState;
using testing::ElementsAre;
using testing::IsEmpty;
using ui::SceneInteractionKind;

// The node's name carries the heal amount, so a lookup by it finds the button only while the post
// offers 24.
constexpr const char* RestButton = "按钮_休息（回复 24 点生命）";
constexpr const char* ForgeButton = "按钮_锻造（升级一张牌）";

TEST(RestHeal, IsTheCeilingOfAFloatProduct) {
    // The product is rounded to a float before the ceiling is taken. 0.3f is slightly above 0.3:
    // times 60 it rounds back to exactly 18, but times 50 it lands just above 15 and so gives 16.
    // A product in double would turn 60 into 19. The last pair shows a minimum of one, even for a
    // maximum health of 0.
    for (const auto& [maxHealth, heal] : {std::pair{60, 18}, {70, 21}, {75, 23}, {50, 16}, {3, 1}, {0, 1}}) {
        EXPECT_EQ(RestHealAmount(0.3f, maxHealth), heal) << maxHealth;
    }
}

class Campfire : public OverlayFixture {
protected:
    Campfire() {
        RunState::SetHealth(40);
        // Member initialisers run before this body, so `post` already stands here, and these
        // frames let its zone notice the player before a test asks for it.
        game.Step(3);
    }

    static Ref<CampfireEncounter> PlacePost() {
        return engine::Assets::Load<engine::Template>("Templates/充电桩")->Instantiate()->Get<CampfireEncounter>();
    }

    void Enter() {
        // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
        ASSERT_TRUE(MapInteractables::PickBest({})->TryInteract());
        game.Step();
    }

    void EnterForge() {
        Enter();
        game.Click(ForgeButton);
    }

    // The list covers the page on show, so an index counts from that page's first card and must be
    // read again after a page turn.
    std::vector<Ref<engine::Button>> Candidates() const { return CardsIn("牌面网格"); }
    static rules::CardList Upgraded() {
        rules::CardList cards = RunState::DeckInstances();
        std::erase_if(cards, [](const rules::CardPtr& card) { return !card->PermanentUpgrade(); });
        return cards;
    }

    Ref<CampfireEncounter> post = PlacePost();
};

TEST_F(Campfire, RestingHealsOnceBetweenTwoSavesAndThePostIsGone) {
    Enter();
    EXPECT_THAT(saves, ElementsAre(SceneInteractionKind::CampfireEnter));
    // An open visit blocks a second one from the same post.
    EXPECT_FALSE(post->Use());
    Screenshots("campfire");

    game.Click(RestButton);
    // 40 + 24 = 64.
    EXPECT_EQ(RunState::CurrentHealth(), 64);
    EXPECT_THAT(saves, ElementsAre(SceneInteractionKind::CampfireEnter, SceneInteractionKind::CampfireExit));
    // A `Ref` tests false once its object is destroyed, which is how the post's removal shows.
    EXPECT_FALSE(post);
    EXPECT_TRUE(player->simulated);
    EXPECT_THAT(game.log.Problems(), IsEmpty());

    // A fresh instance of the same template comes up inactive, so the spent state outlives the
    // destroyed post.
    EXPECT_FALSE(PlacePost()->Owner().IsActive()) << "it stays spent for the run";
}

TEST_F(Campfire, TheChargingCardHealsEvenThoseWhoJustLeave) {
    RunState::AddRelic(test::LoadRelic("充电卡"));
    // Keeping the post lets the last check ask it directly: it refuses because it was used, not
    // because it is gone.
    post->destroyAfterUse = false;
    Enter();
    game.Click("按钮_离开（什么都不做）");
    // The relic's 10 on top of 40, without the 24 of a rest.
    EXPECT_EQ(RunState::CurrentHealth(), 50);
    EXPECT_FALSE(post->CanInteract());
}

// The save on entering holds the visit; the floor going, as the game quits, writes nothing over it.
TEST_F(Campfire, LeavingTheFloorWithThePanelOpenKeepsTheVisit) {
    EnterForge();
    game.Click(Candidates()[0]);
    ASSERT_TRUE(game.Find("锻造确认"));
    game.LoadScene("Next", "[]");
    // Only the entry is recorded. An exit save here would store the visit as finished, and the
    // offer checked below could not be resumed.
    EXPECT_THAT(saves, ElementsAre(SceneInteractionKind::CampfireEnter));
    EXPECT_THAT(Upgraded(), IsEmpty());
    EXPECT_FALSE(CampfirePanel::Instance());
    ASSERT_TRUE(run::OpenOffers::Campfire());
    EXPECT_EQ(run::OpenOffers::Campfire()->healAmount, 24);
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST_F(Campfire, IsNotSpentDuringABattle) {
    battle::BattleRequest request;
    request.fallbackEnemyCount = 1;
    const auto launcher = engine::Node::Create("战斗")->Add<battle::BattleLauncher>();
    ASSERT_TRUE(launcher->Begin(&request));
    // The refusal must not spend the post: the same one accepts once the battle is cleaned up.
    EXPECT_FALSE(post->Use());
    launcher->CleanupNow();
    EXPECT_TRUE(post->Use());
}

TEST_F(Campfire, ADebtorCannotRest) {
    RunState::AddRelic(test::LoadRelic("Boss/欠款条"));
    Enter();
    const std::string hint = game.TextOf("提示");
    EXPECT_THAT(hint, testing::EndsWith("　「欠款条」：欠着钱，休息不了"));
    EXPECT_EQ(game.TextOf(RestButton), "休息（「欠款条」：欠着钱，休息不了）");
    // The button is still found by its usual name although its text now gives the reason, so name
    // and text vary independently.
    EXPECT_FALSE(IsUsable(RestButton));
    game.Screenshot("campfire_blocked");

    // Calls the panel directly, past the disabled button, so the panel itself has to refuse the
    // rest and leave health at 40.
    CampfirePanel::Instance()->ChooseRest();
    EXPECT_EQ(RunState::CurrentHealth(), 40);
    game.Click(ForgeButton);
    game.Click("按钮_返回");
    // Going into the forge and back must restore the blocked hint, not a general one.
    EXPECT_EQ(game.TextOf("提示"), hint);
}

TEST_F(Campfire, OnlyTheConfirmedCardIsUpgraded) {
    EnterForge();
    game.RightClick(Candidates()[0]);
    EXPECT_TRUE(game.Sees("敲键盘+"));
    Screenshots("forge_preview");

    game.Click(Candidates()[0]);
    // With the confirmation open, a request for the large card is ignored; otherwise the two would
    // lie over each other.
    CampfirePanel::Instance()->ShowUpgradePreview(RunState::DeckInstances()[0]);
    EXPECT_FALSE(game.Find("升级预览"));
    game.Click("按钮_取消");
    EXPECT_THAT(Upgraded(), IsEmpty());

    // Nothing is upgraded yet, so candidate 5 is also deck card 5, which the check after
    // confirming relies on.
    game.Click(Candidates()[5]);
    EXPECT_TRUE(game.Sees("推诿+"));
    EXPECT_FALSE(game.Sees("敲键盘"));
    Screenshots("forge_confirm");
    game.Click("按钮_确认");
    EXPECT_THAT(Upgraded(), ElementsAre(RunState::DeckInstances()[5]));
    EXPECT_EQ(RunState::CurrentHealth(), 40);
    EXPECT_FALSE(CampfirePanel::Instance());
}

TEST_F(Campfire, TheSecondHalfOfADoubleClickOnTheForgePicksNoCard) {
    Enter();
    // The starting deck's eleventh card comes to lie where the forge's button was.
    const Vec2 forge = test::Target(ForgeButton).Centre().value();
    game.DoubleClick(forge);
    EXPECT_TRUE(game.Find("牌面网格"));
    EXPECT_FALSE(game.Sees("锻造：确认要把这张牌强化吗？"));
    EXPECT_EQ(game.log.Count("[火堆] 点击被忽略：离上一下生效的点击可能只隔了"), 1);
    EXPECT_THAT(game.log.Problems(), IsEmpty());

    // After a pause the same point does pick the card lying there, which proves that the earlier
    // press was held back for its timing and not for missing the card.
    game.Wait(1);
    game.Click(forge);
    EXPECT_TRUE(game.Sees("锻造：确认要把这张牌强化吗？"));
    EXPECT_TRUE(game.Sees("义体解放"));
}

TEST_F(Campfire, TheForgeTurnsItsPages) {
    while (RunState::DeckInstances().size() < 30) RunState::AddCard(test::NewCard("心流"));
    // This 31st card is already upgraded, so the label below still counts 30. At 14 to a page they
    // fill pages 1-14, 15-28 and 29-30.
    RunState::AddCard(test::NewCard("心流+"));
    EnterForge();
    EXPECT_EQ(game.TextOf("页码"), "第 1/3 页（第 1~14 张 / 共 30 张可升级）");
    EXPECT_EQ(Candidates().at(7)->Owner().transform.position, (Vec2{-660, -150}));
    EXPECT_FALSE(IsUsable("按钮_上一页"));
    // The caption of the disabled button must look clearly dimmer, at under 60 percent of the
    // other's brightness.
    EXPECT_LT(BrightestOf(game.Find("按钮_上一页")), BrightestOf(game.Find("按钮_下一页")) * 0.6f);
    Screenshots("forge");

    game.Click("按钮_下一页");
    game.Click("按钮_下一页");
    // Page three holds two cards, so index 1 is the thirtieth. Cancelling must come back to this
    // page and not to the first.
    game.Click(Candidates().at(1));
    game.Click("按钮_取消");
    EXPECT_EQ(game.TextOf("页码"), "第 3/3 页（第 29~30 张 / 共 30 张可升级）");
    EXPECT_FALSE(IsUsable("按钮_下一页"));
}

TEST_F(Campfire, TheLargeCardBelongsToItsPage) {
    while (RunState::DeckInstances().size() < 15) RunState::AddCard(test::NewCard("心流"));
    EnterForge();
    game.RightClick(Candidates()[0]);
    ASSERT_TRUE(game.Sees("敲键盘+"));

    game.Click("按钮_下一页");
    EXPECT_FALSE(game.Find("升级预览")) << "turning the page closes it";
    EXPECT_FALSE(game.Sees("敲键盘"));

    game.RightClick(Candidates()[0]);
    EXPECT_TRUE(game.Sees("心流+"));
    game.Wait(1);  // As a player does, who reads the large card.
    game.RightClick(Candidates()[0]);
    EXPECT_FALSE(game.Find("升级预览")) << "a second right click on its card closes it";

    game.Click("按钮_上一页");
    game.RightClick(Candidates()[0]);
    // No closing click comes between the two, so the second card has to take the first one's
    // place.
    game.RightClick(Candidates()[5]);
    EXPECT_TRUE(game.Sees("推诿+"));
    EXPECT_FALSE(game.Sees("敲键盘+")) << "a right click on another card replaces it";
    game.RightClick("升级预览");
    EXPECT_FALSE(game.Find("升级预览"));
    game.RightClick(Candidates()[5]);
    game.Click("升级预览");
    EXPECT_FALSE(game.Find("升级预览"));
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Campfire, OnlyCardsUpgradedForGoodAreLeftOut) {
    const rules::CardPtr forThisBattle = test::NewCard("心流");
    rules::TempCardUpgrades::Mark(forThisBattle);
    // A null entry is skipped and the upgraded card dropped, while an upgrade marked as temporary
    // leaves its card eligible.
    EXPECT_THAT(CollectForgeCandidates({test::NewCard("心流+"), nullptr, forThisBattle}), ElementsAre(forThisBattle));

    for (const rules::CardPtr& card : RunState::DeckInstances()) card->SetIsUpgraded(true);
    EnterForge();
    EXPECT_EQ(game.TextOf("无牌"), "（牌组里的牌都已经升级过了，没有可升级的牌）");
}

TEST_F(Campfire, TheForgeWorksWithPlainCards) {
    // Must come before the forge opens, so that the panel finds no usable face template and builds
    // text cards instead.
    RemoveCardFaces();
    EnterForge();
    game.RightClick(Candidates()[0]);
    EXPECT_EQ(game.TextOf("大卡/字"), "敲键盘+\n基础 · 升级后\n造成 9 点伤害。");
    game.Screenshot("forge_plain");
    game.Click("大卡");
    EXPECT_FALSE(game.Find("大卡"));
    game.Click(Candidates()[0]);
    EXPECT_TRUE(game.Sees("敲键盘\n基础 · 强化前\n造成 6 点伤害。"));
}

TEST_F(Campfire, AConfirmationThatCannotBeShownLeavesTheListUsable) {
    // The hook is static and outlives the panel, so it must be cleared again or later
    // confirmations would throw too.
    CampfirePanel::BuildConfirmForCheck = [](const rules::CardPtr&) { throw std::runtime_error("坏了"); };
    EnterForge();
    game.Click(Candidates()[0]);
    EXPECT_TRUE(game.log.Has("（已回到锻造列表）：坏了"));

    CampfirePanel::BuildConfirmForCheck = nullptr;
    // The thrown error left the list in working order: the next card can still be picked,
    // confirmed and upgraded.
    game.Click(Candidates()[1]);
    game.Click("按钮_确认");
    EXPECT_THAT(Upgraded(), ElementsAre(RunState::DeckInstances()[1]));
}

}  // namespace
}  // namespace encounters
