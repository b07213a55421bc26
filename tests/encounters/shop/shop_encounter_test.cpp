/*
 * Plays whole shop visits on a loaded floor, from opening to leaving or unloading. The encounter
 * opens the panel from the layout asset, or the one built in code when that layout has no way out.
 * Steps of the visit ask for a save through a static handler, which the fixture records. The state
 * of the visit stays in run::OpenOffers, so loading the floor again in mid-visit brings the same
 * shop back, while a finished visit leaves the shop spent.
 */
#include "encounters/shop/shop_encounter.h"

#include "battle_screen/cards/card_view.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/shop/plain/shop_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "encounters/shop/shop_fixture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cyber/cyber_part_info.h"
#include "run/marks/scene_marks.h"
#include "run/rewards/relic_pool.h"
#include "run/state/open_offers.h"
#include "ui/hooks/scene_interaction_save.h"

namespace encounters {
namespace {

using engine::Ref;
using engine::Scenes;
using testing::ElementsAre;

class ShopEncounterTest : public ShopFixture {
protected:
    ShopEncounterTest() {
        ui::SceneInteractionSave::Handler = [this](ui::SceneInteractionKind kind) {
            // The count shows what the save would already contain: "ShopOpen 1" means that the
            // shop was marked as used before the save was requested.
            saves.push_back(base::Format("{} {}", kind, run::SceneMarks::Count()));
            return true;
        };
        EnterFloor();
        // The loaded floor brings its own RandomManager, so the seed given by the base fixture has
        // to be set again for the stock to be repeatable.
        run::RandomManager::Instance()->StartRun(2107);
        shop = Scenes::FindFirst<ShopEncounter>();
    }
    // The handler is static and captures this fixture. It is cleared before saves is destroyed,
    // since the game in the base class quits later and may still close an open shop.
    ~ShopEncounterTest() override { ui::SceneInteractionSave::Handler = nullptr; }

    // Also called in mid-test, where it unloads the current floor and loads it again under the
    // same name. That replaces the shop and its panels, so references from before must be fetched
    // anew.
    void EnterFloor() {
        game.LoadScene("Mall", R"([
          { "name": "随机数", "components": [{ "class": "RandomManager" }] },
          { "name": "商店", "template": "Templates/商店" },
          { "name": "玩家", "tag": "Player", "position": [1, 1],
            "components": [{ "class": "Body", "gravityScale": 0 }, { "class": "BoxCollider" }] }])");
        game.Step(3);
    }

    /// A layout without a way out, so that the shop opens the panel built in code.
    void BreakTheLayout() {
        // It has a Buy button but no Leave. The asset has to be written before the shop opens,
        // because that is when the layout is chosen.
        game.WriteAsset("UI/商店UI/ShopUI.json", R"({ "class": "Template", "name": "Broken", "children": [
          { "name": "Canvas", "components": [{ "class": "Canvas" }] },
          { "name": "Infor", "children": [{ "name": "Buy", "components": [{ "class": "Button" }] }] }]})");
    }

    /// Each request, with the number of objects that were marked as used up by then.
    std::vector<std::string> saves;
    Ref<ShopEncounter> shop;
};

TEST_F(ShopEncounterTest, AVisitDeliversWhatIsPaidForAndSpendsTheShopForTheRun) {
    SetGold(640);
    const int deckBefore = DeckSize();
    ASSERT_TRUE(MapInteractables::PickBest({})->TryInteract());
    const ShopStock stock = ShopTemplatePanel::Instance()->Items();
    ASSERT_EQ(stock.size(), 9u);
    // A second opening is refused while the first panel is up.
    EXPECT_FALSE(shop->Open());
    ScreenshotAtBothSizes("shop_shelf");

    // The slots stand for stock entries 1, 5 and 8, which the price sum below uses.
    for (const char* slot : {"Card2", "Relic1", "Cyberware"}) {
        game.Click(slot);
        game.Click("Buy");
    }
    // Relic2 is only selected, not bought, so its price is absent from the sum.
    game.Click("Relic2");
    game.Wait(0.2f);
    game.Screenshot("shop_shelf_bought");
    EXPECT_EQ(RunState::Gold(), 640 - stock[1].Price() - stock[5].Price() - stock[8].Price());
    EXPECT_EQ(DeckSize(), deckBefore + 1);
    EXPECT_EQ(RunState::DeckInstances().back()->Data(), stock[1].Card());
    EXPECT_TRUE(RunState::HasRelic(stock[5].Relic()));
    EXPECT_TRUE(RunState::HasAssembly(stock[8].Part()));

    game.Click("Leave");
    game.Step();
    EXPECT_FALSE(shop);
    // The mark is there from the opening on and not only at the close, so a player can't reload
    // for a fresh shop.
    EXPECT_THAT(saves, ElementsAre("ShopOpen 1", "OfferStep 1", "OfferStep 1", "OfferStep 1", "ShopClose 1"));

    EnterFloor();
    // Inactive objects are searched too, so a shop that is merely hidden would fail the check.
    EXPECT_FALSE(Scenes::FindFirst<ShopEncounter>(engine::Inactive::Include));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(ShopEncounterTest, ALayoutWithoutAWayOutGivesWayToThePanelBuiltInCode) {
    BreakTheLayout();
    RunState::AddRelic(Relic("白嫖券"));
    const int deckBefore = DeckSize();
    ASSERT_TRUE(shop->Open());
    game.Step(2);
    EXPECT_FALSE(ShopTemplatePanel::Instance());
    ASSERT_TRUE(ShopPanel::Instance());
    EXPECT_THAT(saves, ElementsAre("ShopOpen 1"));

    game.Click("按钮_买");
    ScreenshotAtBothSizes("shop_plain");
    game.ClickText("移除一张牌（免费）");
    game.Screenshot("shop_plain_removal");
    game.ClickText("免费拿一张卡（白嫖券）");
    game.Screenshot("shop_plain_coupon");
    game.Click(game.Find("白嫖卡")->GetInChildren<engine::Button>());
    // One card was bought and one came from the coupon. The removal list was opened but nothing
    // was chosen from it, so no card left the deck.
    EXPECT_EQ(DeckSize(), deckBefore + 2);
    EXPECT_EQ(RunState::Gold(), 200 - ShopPanel::Instance()->Items()[0].Price());
}

// The floor goes as the game quits; it comes back when the run is continued.
TEST_F(ShopEncounterTest, UnloadingTheFloorUnderAnOpenShopKeepsTheVisitForItsReturn) {
    SetGold(640);
    shop->Open();
    game.Step();
    // Copied before the purchase, to compare names and prices with the stock that comes back.
    const ShopStock stock = ShopTemplatePanel::Instance()->Items();
    game.Click("Card2");
    game.Click("Buy");
    game.Click("Remove");
    game.Click(CardPickerPanel::Instance()->Owner().GetInChildren<battle_screen::CardView>());
    const int gold = RunState::Gold();
    const int deck = DeckSize();
    EnterFloor();
    // The purchase and the removal each saved a step, but unloading adds no ShopClose, because the
    // visit is not over.
    EXPECT_THAT(saves, ElementsAre("ShopOpen 1", "OfferStep 1", "OfferStep 1"));

    const Ref<ShopTemplatePanel> panel = ShopTemplatePanel::Instance();
    ASSERT_TRUE(panel) << "the floor comes back with the shop open";
    ASSERT_EQ(panel->Items().size(), stock.size());
    for (size_t i = 0; i < stock.size(); ++i) {
        EXPECT_EQ(panel->Items()[i].DisplayName(), stock[i].DisplayName());
        EXPECT_EQ(panel->Items()[i].Price(), stock[i].Price());
        // Only Card2, at index 1, was bought; the others must come back for sale.
        EXPECT_EQ(panel->Items()[i].Sold(), i == 1) << i;
    }
    EXPECT_EQ(RunState::Gold(), gold);
    EXPECT_EQ(DeckSize(), deck);
    EXPECT_EQ(game.TextOf("Remove"), "本次已移除");
    EXPECT_TRUE(game.log.Has("重新开店"));

    game.Click("Leave");
    game.Step();
    EXPECT_FALSE(run::OpenOffers::Shop());
    // After a proper leave the offer is gone, so this load must not open a shop again.
    EnterFloor();
    EXPECT_FALSE(Overlay::AnyOpen());
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

// The same return for the panel built in code, whose coupon offers five cards.
TEST_F(ShopEncounterTest, ThePanelBuiltInCodeComesBackWithItsRemovalCouponAndChoicesAsTheyWere) {
    BreakTheLayout();
    RunState::AddRelic(Relic("白嫖券"));
    SetGold(640);
    shop->Open();
    game.Step();
    ASSERT_TRUE(ShopPanel::Instance());
    // Opens the coupon and reads the label texts of its cards, so the choices before and after the
    // reload can be compared as plain lists.
    const auto couponChoices = [this] {
        game.Wait(1);  // A player looks at the shop again before pressing on.
        game.ClickText("免费拿一张卡（白嫖券）");
        std::vector<std::string> texts;
        for (const Ref<engine::Label>& label : game.Find("白嫖卡")->GetAllInChildren<engine::Label>()) {
            texts.push_back(label->text);
        }
        return texts;
    };
    game.Click("按钮_买");
    game.ClickText("移除一张牌（免费）");
    game.Click(game.Find("移除牌")->GetInChildren<engine::Button>());
    const std::vector<std::string> choices = couponChoices();
    const int gold = RunState::Gold();
    const int deck = DeckSize();
    // The steps are the purchase, the removal and the opening of the coupon. Saving as soon as the
    // choices are drawn is what keeps a reload from drawing others.
    EXPECT_THAT(saves, ElementsAre("ShopOpen 1", "OfferStep 1", "OfferStep 1", "OfferStep 1"));

    EnterFloor();
    ASSERT_TRUE(ShopPanel::Instance()) << "the floor comes back with the shop open";
    EXPECT_TRUE(ShopPanel::Instance()->Items()[0].Sold());
    EXPECT_EQ(RunState::Gold(), gold);
    EXPECT_TRUE(game.Sees("本次已移除"));
    game.Screenshot("shop_plain_return");
    game.ClickText("本次已移除");
    EXPECT_FALSE(game.Find("移除牌")) << "the free removal is spent";
    EXPECT_EQ(couponChoices(), choices);

    game.Click(game.Find("白嫖卡")->GetInChildren<engine::Button>());
    EXPECT_EQ(DeckSize(), deck + 1);
    // A second reload, now with the coupon used, must bring it back as spent and leave the deck
    // alone.
    EnterFloor();
    EXPECT_TRUE(game.Sees("本次已白嫖"));
    game.ClickText("本次已白嫖");
    EXPECT_FALSE(game.Find("白嫖卡")) << "the coupon is spent";
    EXPECT_EQ(DeckSize(), deck + 1);
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST_F(ShopEncounterTest, AShopWithNothingToSellStaysUnspent) {
    shop->cardPool = engine::Assets::Create<rules::CardRewardPool>("cards");
    shop->relicPool = engine::Assets::Create<run::RelicPool>("relics");
    // With both pools empty, a cyber part is all that could still be sold; owning every one rules
    // that out too.
    for (const rules::CyberPart part : rules::CyberPartInfo::All) RunState::AddAssembly(part);

    EXPECT_FALSE(shop->Open());
    // Nothing was sold or saved, so the shop must stay usable and not be marked as spent.
    EXPECT_TRUE(shop->CanInteract());
    EXPECT_TRUE(saves.empty());
    EXPECT_TRUE(game.log.Has("[商店] 商店：抽不出任何商品"));
}

}  // namespace
}  // namespace encounters
