/*
 * Plays a small stock through the plain shop panel by clicking its captions, then compares gold,
 * deliveries, closings and log lines. The panel is opened with one callback for sales, one for
 * closing and one for free cards, and their effects meet in the fixture's delivered list and
 * closing count. Some tests also call the panel's methods directly, so a rule has to hold in the
 * panel itself and not just in a button's state.
 */
#include "encounters/shop/plain/shop_panel.h"

#include "battle_screen/cards/card_view.h"
#include "encounters/shop/shop_fixture.h"
#include "rules/cards/card_reward_pool.h"

namespace encounters {
namespace {

using battle_screen::CardView;
using engine::Ref;
using testing::ElementsAre;

class ShopPanelTest : public ShopFixture {
protected:
    // Steps one frame after opening so that the clicks that follow meet a built panel. A free card
    // is noted by its bare name, while a sale is noted as name and price, such as "甩锅 50".
    Ref<ShopPanel> Open(const rules::CardRewardPool* couponPool = nullptr) {
        const auto take = [this](const rules::CardData* card) { delivered.push_back(card->DisplayName()); };
        const Ref<ShopPanel> panel = ShopPanel::Open(
            SmallStock(), Recorder(), [this] { ++closings; }, nullptr, nullptr, couponPool, take);
        game.Step();
        return panel;
    }
};

TEST_F(ShopPanelTest, BuyingTakesTheGoldOnceAndPricesTheRestAgain) {
    SetGold(130);
    const Ref<ShopPanel> panel = Open();

    // Paying 50 of 130 leaves 80, so the 120 item turns unaffordable while the 80 one can still be
    // bought exactly. The direct calls to Buy go past the buttons, and neither the sold item nor
    // the dear one may change the gold.
    game.ClickText("50 金");
    game.ClickText("已售出");
    game.ClickText("120 金（钱不够）");
    panel->Buy(0);
    panel->Buy(2);
    EXPECT_TRUE(game.Sees("金币 80"));

    game.ClickText("80 金");
    EXPECT_EQ(RunState::Gold(), 0);
    EXPECT_THAT(delivered, ElementsAre("甩锅 50", "秒回 80"));

    game.ClickText("离开");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(ShopPanel::Instance());
}

TEST_F(ShopPanelTest, ASaleStandsWhenItsDeliveryThrows) {
    const Ref<ShopPanel> panel =
        ShopPanel::Open(SmallStock(), [](const ShopItem&, int) { throw std::runtime_error("卡住"); }, {});
    // The 50 stays paid, leaving 150 of 200, and the item stays sold. ShopTemplatePanel differs
    // here: it refunds a delivery that throws.
    panel->Buy(0);
    EXPECT_EQ(RunState::Gold(), 150);
    EXPECT_TRUE(panel->Items()[0].Sold());
    EXPECT_TRUE(game.log.Has("[商店] 购买回调抛异常：卡住"));
}

TEST_F(ShopPanelTest, ARightClickPreviewsTheUpgradeAndALeftClickBuysNothing) {
    const Ref<CardView> face = Open()->Owner().GetInChildren<CardView>();
    game.RightClick(face);
    EXPECT_TRUE(face->Card()->IsUpgraded());
    // The card must still be upgraded after this click, since the next right click is expected to
    // turn it back.
    game.Click(face);
    game.RightClick(face);
    EXPECT_FALSE(face->Card()->IsUpgraded());
    EXPECT_TRUE(delivered.empty());
}

TEST_F(ShopPanelTest, OneCardOfAPagedDeckCanBeRemoved) {
    while (DeckSize() < 35) RunState::AddCardFromData(Card("甩锅"));
    // A page holds 35 cards, so this 36th, upgraded card stands alone on page two.
    RunState::AddCard(rules::MakeCard(Card("透支"), true));
    Open();
    EXPECT_FALSE(game.Sees("白嫖券"));

    game.ClickText("移除一张牌（免费）");
    game.ClickText("下一页");
    EXPECT_TRUE(game.Sees("第 2/2 页（第 36~36 张 / 共 36 张）"));
    game.ClickText("取消");
    // Opening the picker again starts at page one, although it was cancelled on page two.
    game.ClickText("移除一张牌（免费）");
    EXPECT_TRUE(game.Sees("第 1/2 页（第 1~35 张 / 共 36 张）"));
    EXPECT_FALSE(game.CanReach("按钮_买")) << "a click between two cards must not buy what lies behind them";

    game.ClickText("下一页");
    game.ClickText("透支+");
    EXPECT_EQ(DeckSize(), 35);
    // The last card is now a plain one, which proves that the upgraded copy went and not just some
    // card.
    EXPECT_EQ(RunState::DeckInstances().back()->Data(), Card("甩锅"));
    game.ClickText("本次已移除");
    EXPECT_FALSE(game.Sees("选择一张牌移除"));
}

TEST_F(ShopPanelTest, TheCouponGivesOneOfFiveCardsThatCancellingDoesNotChange) {
    RunState::AddRelic(Relic("白嫖券"));
    const Ref<ShopPanel> panel = Open(engine::Assets::Load<rules::CardRewardPool>("ShopFallbackCardPool"));

    game.ClickText("免费拿一张卡（白嫖券）");
    // Every visible text is kept, so a new draw after cancelling, or after the removal picker was
    // opened in between, would show as a difference.
    const std::vector<std::string> offered = game.VisibleTexts();
    game.ClickText("取消");
    game.ClickText("移除一张牌（免费）");
    game.ClickText("免费拿一张卡（白嫖券）");
    EXPECT_EQ(game.VisibleTexts(), offered);

    const auto buttons = game.Find("白嫖卡")->GetAllInChildren<engine::Button>();
    // Five cards and one further button make six, so index 4 is a card whichever end the further
    // one stands at.
    ASSERT_EQ(buttons.size(), 6u);
    game.Click(buttons[4]);
    // The coupon is spent by now, so this direct call must deliver nothing.
    panel->TakeFreeCard(Card("甩锅"));
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_EQ(RunState::Gold(), 200);
    EXPECT_TRUE(game.Sees("本次已白嫖"));
}

TEST_F(ShopPanelTest, APanelThatCannotBeBuiltStillReportsItsClosing) {
    ShopPanel::buildUiForCheck = [] { throw std::runtime_error("缺件"); };
    Open();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(ShopPanel::Instance());
    EXPECT_TRUE(game.log.Has("[商店] 界面建不出来，直接关闭：缺件"));
}

}  // namespace
}  // namespace encounters
