/*
 * Tests the shop panel that is built from a template asset, where an item is first selected in its
 * slot and then bought with one shared button. The tests read the captions, the drawn alpha and
 * the gold after each click, and cover the coupon, refunds, card removal and a template with
 * missing nodes. One long test puts every shipped card, relic and part through the information
 * area and checks its line breaking against a measurement of its own. Two free helper functions do
 * that measuring.
 */
#include "encounters/shop/shelf/shop_template_panel.h"

#include "base/text.h"
#include "battle_screen/cards/card_view.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/shop/shop_fixture.h"
#include "encounters/shop/shop_texts.h"
#include "engine/text/line_breaking.h"
#include "ui/buttons/usable_look.h"
#include "ui/text/reward_text.h"

namespace encounters {
namespace {

using battle_screen::CardView;
using engine::Ref;
using testing::ElementsAre;

class ShopTemplatePanelTest : public ShopFixture {
protected:
    Ref<ShopTemplatePanel> Open(PurchaseDelivery deliver = {}) {
        // An empty delivery function stands for the recording one, so a test passes its own only
        // to make delivery fail.
        const auto panel =
            ShopTemplatePanel::TryOpen(SmallStock(), deliver ? deliver : Recorder(), [this] { ++closings; });
        game.Step();
        return panel;
    }

    // Selecting comes first, because the button acts on whatever is selected at that moment.
    void Buy(const char* slot) {
        game.Click(slot);
        game.Click("Buy");
    }

    float AlphaOf(std::string_view slot) { return game.Find(slot)->GetInChildren<engine::CanvasGroup>()->alpha; }
};

TEST_F(ShopTemplatePanelTest, TheSelectedItemIsBoughtOnceAndOnlyWithEnoughGold) {
    Open();
    // The stock has three cards and one relic, and a slot without goods cannot be found at all.
    EXPECT_FALSE(game.Find("Card4"));
    EXPECT_FALSE(game.Find("Relic2"));
    EXPECT_EQ(game.TextOf("Value"), "金币 200");
    // Nothing is selected yet, so this must cost nothing; the later sale for exactly 200 would
    // fail otherwise.
    game.Click("Buy");

    Buy("Relic1");
    EXPECT_EQ(game.TextOf("Infor/Name"), "遗物「安全帽」");
    EXPECT_EQ(game.TextOf("Value"), "250 金（钱不够）");
    EXPECT_EQ(game.TextOf("Buy"), "钱不够");

    Buy("Cyberware");
    // Asks for the sold item again past its button. The single delivery at the end shows that it
    // is not sold twice.
    ShopTemplatePanel::Instance()->BuySelected();
    EXPECT_EQ(game.TextOf("Value"), "已售出（200 金）");
    EXPECT_EQ(game.TextOf("Cyberware"), "义体「心脏」\n（已售出）");
    EXPECT_EQ(RunState::Gold(), 0);
    EXPECT_EQ(game.TextOf("金币"), "金币 0");
    EXPECT_THAT(delivered, ElementsAre("义体「心脏」 200"));
}

TEST_F(ShopTemplatePanelTest, BuyFadesWithItsCaptionAsEveryButtonThatCannotBePressed) {
    Open();
    game.Click("Relic1");
    EXPECT_EQ(game.TextOf("Buy"), "钱不够");
    // Both the button and its caption are measured as drawn, so a fade that reached one of them
    // alone would fail. The caption keeps its ink colour, because the fading comes from alpha.
    EXPECT_NEAR(game.DrawnAlpha("Buy"), ui::UsableLook::UnusableAlpha, 0.001f);
    EXPECT_NEAR(game.DrawnAlpha("Buy/Text"), ui::UsableLook::UnusableAlpha, 0.001f);
    EXPECT_EQ(game.Find("Buy/Text")->Get<engine::Label>()->color, ui::PanelInk::OnLightInk)
        << "the caption of one that can";

    game.Click("Cyberware");
    EXPECT_EQ(game.TextOf("Buy"), "购买");
    EXPECT_EQ(game.DrawnAlpha("Buy"), 1);
    EXPECT_EQ(game.DrawnAlpha("Buy/Text"), 1);
}

TEST_F(ShopTemplatePanelTest, TheCouponPaysForTheFirstCardOnly) {
    RunState::AddRelic(Relic("白嫖券"));
    Open();
    // Spends all 200 gold, so from here on the coupon alone can pay for a card. It also shows that
    // buying a part leaves the coupon unused.
    Buy("Cyberware");
    game.Click("Card3");
    EXPECT_EQ(game.TextOf("Value"), "免费（0 金）");
    game.Click("Buy");
    Buy("Card1");
    // The coupon went on Card3, so Card1 is back at its price of 50 with no gold left.
    EXPECT_EQ(game.TextOf("Value"), "50 金（钱不够）");
    EXPECT_THAT(delivered, ElementsAre("义体「心脏」 200", "破冰 0"));
}

TEST_F(ShopTemplatePanelTest, AFailedDeliveryGivesBackTheGoldAndTheCoupon) {
    RunState::AddRelic(Relic("白嫖券"));
    Open([](const ShopItem&, int) { throw std::runtime_error("卡住"); });
    Buy("Cyberware");
    EXPECT_EQ(RunState::Gold(), 200);
    // The item is for sale again after the refund, not marked as sold.
    EXPECT_EQ(game.TextOf("Buy"), "购买");
    EXPECT_TRUE(game.log.Has("[商店] 发货（已退回 200 金）时失败：卡住"));
    Buy("Card1");
    // The card's delivery failed as well, and it is still offered free, so the coupon was given
    // back.
    EXPECT_EQ(game.TextOf("Value"), "免费（0 金）");
}

TEST_F(ShopTemplatePanelTest, TheRemovalIsSpentByAPickAndThePlayerStaysFrozenUntilTheShopCloses) {
    const Ref<engine::Body> player = AddPlayer();
    const int deckBefore = DeckSize();
    Open();

    game.Click("Remove");
    // The open picker covers the shop, so the player cannot leave from under it.
    EXPECT_FALSE(game.CanReach("Leave"));
    CardPickerPanel::Instance()->Close();
    // Closing the picker must not release the player, because the shop behind it is still open.
    // The removal is not spent either, as the next click opens the picker again.
    EXPECT_FALSE(player->simulated);

    game.Click("Remove");
    game.Click(CardPickerPanel::Instance()->Owner().GetInChildren<CardView>());
    EXPECT_EQ(DeckSize(), deckBefore - 1);
    EXPECT_EQ(game.TextOf("Remove"), "本次已移除");
    EXPECT_NEAR(game.DrawnAlpha("Remove"), ui::UsableLook::UnusableAlpha, 0.001f) << "faded as every spent button";
    game.Click("Remove");
    // A spent removal no longer opens a picker.
    EXPECT_FALSE(CardPickerPanel::Instance());
    EXPECT_FALSE(player->simulated);

    game.Click("Leave");
    EXPECT_TRUE(player->simulated);
    EXPECT_EQ(closings, 1);
}

/// The width of a text set on one line in a label's style.
float WidthOn(const engine::Label& label, std::string_view text) {
    float width = 0;
    for (const engine::MeasuredCharacter& character : engine::Measure(text, label)) width += character.glyph.advance;
    // Advances are measured in units of the font size, so the sum is scaled once at the end.
    return width * label.fontSize;
}

/// How a line begins up to where it could first be broken: what could not have stayed on the line before it.
std::string HeadOf(const engine::Label& label, std::string_view line) {
    std::u32string head;
    for (const engine::MeasuredCharacter& character : engine::Measure(line, label)) {
        head += character.codePoint;
        // The character is added before the test, so the head includes the one after which a break
        // is allowed. If 好 may not be parted from a following 。, the head is both of them.
        if (character.after != engine::Break::Forbidden) break;
    }
    return base::Encode(head);
}

TEST_F(ShopTemplatePanelTest, TheInformationAreaSetsEveryShippedTextInItsWholeBox) {
    // The stock is far larger than the slots. That is fine here, because Select takes an index
    // into the stock, and the price of 1 plays no part in the checks.
    ShopStock everything;
    for (const rules::CardData* card : engine::Assets::LoadAll<rules::CardData>("Cards"))
        everything.push_back({card, 1});
    for (const rules::RelicData* relic : engine::Assets::LoadAll<rules::RelicData>("Relics"))
        everything.push_back({relic, 1});
    for (int part = 0; part < rules::CyberPartCount; ++part) everything.push_back({rules::CyberPart(part), 1});
    const auto panel = ShopTemplatePanel::TryOpen(everything, Recorder(), {});
    ASSERT_TRUE(panel);
    const engine::Label& desc = *game.Find("Infor/Desc")->Get<engine::Label>();
    const engine::Vec2 box = desc.Owner().LocalRect().Size();

    // Counts the texts that take more than one line, to prove at the end that the wrapping checks
    // had something to work on.
    int wrapped = 0;
    for (int i = 0; i < base::Count(everything); ++i) {
        panel->Select(i);
        const engine::TextLayout& layout = desc.CurrentLayout();
        if (layout.LineCount() > 1) ++wrapped;
        const std::string shown = everything[i].DisplayName();
        const std::string written = shop_text::DescriptionOf(everything[i]);
        EXPECT_LE(layout.Size().x, box.x) << shown;
        EXPECT_LE(layout.Size().y, box.y) << shown;
        for (int line = 0; line < layout.LineCount(); ++line) {
            const std::string text = layout.LineText(line);
            // Closing punctuation has to stay with the text before it and may not open a line.
            EXPECT_FALSE(text.starts_with("。") || text.starts_with("，") || text.starts_with("、") ||
                         text.starts_with("）") || text.starts_with("」") || text.starts_with("；"))
                << shown << ": " << text;
            // The last line has no successor, and a line that ends at a newline in the written
            // text was ended on purpose. Neither can show that a line was broken too early.
            if (line + 1 == layout.LineCount() || written.find(text + "\n") != std::string::npos) continue;
            const std::string next = HeadOf(desc, layout.LineText(line + 1));
            // A line is full if the unbreakable start of the next one would no longer fit. This
            // catches text set in a narrower box than the label really has.
            EXPECT_GT(WidthOn(desc, text + next), box.x)
                << shown << ": 「" << text << "」 had room for 「" << next << "」";
        }
    }
    EXPECT_GT(wrapped, 20);

    const auto select = [&](std::string_view name) {
        // The name must be in the stock, since a miss would select the index one past the end.
        const auto item = std::ranges::find(everything, name, &ShopItem::DisplayName);
        panel->Select(static_cast<int>(item - everything.begin()));
    };
    select("最后期限");
    ScreenshotAtBothSizes("shop_info_deadline");
    game.Resize({1280, 720});
    select("义体「心脏」");
    ScreenshotAtBothSizes("shop_info_heart");
}

TEST_F(ShopTemplatePanelTest, CardsMoveUpPastAMissingSlotAndFitTheOneTheyGet) {
    // Card2 and the removal button are left out, and Card3 is just 150 wide. The three cards of
    // the stock therefore meet two slots: 甩锅 goes to Card1, 秒回 moves up to Card3, and 破冰 is not
    // shown.
    game.WriteAsset("UI/商店UI/ShopUI.json", R"({ "class": "Template", "name": "Canvas holder", "children": [
      { "name": "Canvas", "components": [{ "class": "Canvas" }, { "class": "Raycaster" }], "children": [
        { "name": "Card1", "template": "UI/商店UI/卡牌槽", "position": [-600, 0] },
        { "name": "Card3", "template": "UI/商店UI/卡牌槽", "position": [-300, 0], "size": [150, 420] },
        { "name": "Infor", "children": [{ "name": "Buy", "components": [{ "class": "Image" }, { "class": "Button" }] }] },
        { "name": "Leave", "components": [{ "class": "Button" }] }
      ]}]})");
    Open();
    EXPECT_TRUE(game.log.Has("找不到节点「Card2」—— 少一块，不崩。"));
    EXPECT_TRUE(game.log.Has("**没有**「免费移除一张牌」"));
    EXPECT_FALSE(game.Sees("破冰"));
    // The narrow slot halves the card's scale instead of letting it stick out.
    EXPECT_EQ(game.Find("Card3")->GetInChildren<CardView>()->Owner().transform.scale.x, 0.5f);

    Buy("Card3");
    EXPECT_THAT(delivered, ElementsAre("秒回 80"));
    EXPECT_EQ(AlphaOf("Card1"), 1);
    // The sold slot alone fades; its neighbour keeps full alpha.
    EXPECT_EQ(AlphaOf("Card3"), 0.4f);
}

}  // namespace
}  // namespace encounters
