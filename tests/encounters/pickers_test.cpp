/*
 * Checks the two overlays that let a player choose, the card picker and the boss relic panel,
 * along with the grid layout and the pick counting. The picker tests open the panel over a local
 * deck with a callback that upgrades and records the picked card. They then click faces by index
 * and compare the texts, the recorded picks and the count of closings.
 */
#include "encounters/overlay_fixture.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "rules/relics/relic_data.h"

namespace encounters {
namespace {

using engine::Vec2;
using rules::CardPtr;
using testing::ElementsAre;

TEST(CardGrid, ShowsTheCardsAsLargeAsTheyFit) {
    const struct {
        int cards, columns, rows;
        float scale;
    } cases[] = {{0, 1, 0, 0},       {1, 1, 1, 0.72f},   {5, 5, 1, 0.72f},    {8, 8, 1, 0.597f},
                 {10, 5, 2, 0.544f}, {12, 6, 2, 0.544f}, {35, 12, 3, 0.339f}, {99, 12, 3, 0.339f}};
    // 35 and 99 cards share one layout, so the grid stops shrinking there and further cards go to
    // another page.
    for (const auto& expected : cases) {
        const CardGrid grid = LayoutCardGrid(expected.cards);
        SCOPED_TRACE(expected.cards);
        EXPECT_EQ(grid.Columns, expected.columns);
        EXPECT_EQ(grid.Rows, expected.rows);
        EXPECT_NEAR(grid.Scale, expected.scale, 0.001f);
    }
    // Ten cards lie in five columns, so index 5 opens the second row.
    EXPECT_EQ(LayoutCardGrid(10).CardCenter(5), (Vec2{-656, -159.5f}));
}

TEST(CardPickState, SaysHowThePickingStands) {
    EXPECT_EQ(CardPickState(-1, 2).Summary(), "牌组是空的 —— 没有可以选的牌");
    EXPECT_EQ(CardPickState(1, 2, {false}).Summary(), "没有可以选的牌（全部都已经是升级后的了）");
    // The flags may be shorter than the deck: one false for three cards leaves the other two
    // pickable, so the 3 wanted drop to 2.
    EXPECT_EQ(CardPickState(3, 3, {false}).Summary(), "已选 0/2（可选的只有 2 张，凑不满 3 张）");

    // Valid indices are 0 to 2, and after one accepted pick the target of 1 is met, so index 0 is
    // refused.
    CardPickState state(3, 1);
    EXPECT_FALSE(state.Select(3));
    EXPECT_TRUE(state.Select(2));
    EXPECT_FALSE(state.Select(0));
    EXPECT_EQ(state.Summary(), "已选 1/1");
}

class CardPicker : public OverlayFixture {
protected:
    // The filter turns down upgraded cards and the callback upgrades, so a picked card stops being
    // pickable by its own pick.
    void OpenToUpgrade(const rules::CardList& cards, int wanted) {
        const auto upgrade = [this](const CardPtr& card) {
            card->SetIsUpgraded(true);
            picked.push_back(card);
        };
        CardPickerPanel::Open(
            "", "", cards, wanted, [](const CardPtr& card) { return !card->IsUpgraded(); }, "已升级", upgrade,
            CountClosed());
        game.Step();
    }

    rules::CardList deck = run::RunState::DeckInstances();
    rules::CardList picked;
};

TEST_F(CardPicker, EachPickCountsAtOnceAndTheLastCloses) {
    deck[0]->SetIsUpgraded(true);
    OpenToUpgrade(deck, 2);
    const auto faces = CardsIn("选牌面板");
    ASSERT_EQ(faces.size(), 11u);

    // Index 0 was upgraded beforehand and the second click on 4 finds that card already picked, so
    // three clicks make one pick.
    for (const int index : {0, 4, 4}) game.Click(faces[index]);
    EXPECT_EQ(game.TextOf("进度"), "已选 1/2");
    EXPECT_EQ(game.TextOf("牌位状态4"), "（已升级）");
    EXPECT_TRUE(game.Sees("推诿+"));
    EXPECT_EQ(faces[4]->Owner().transform.scale.x, LayoutCardGrid(11).Scale);
    Screenshots("picker");

    game.Click(faces[10]);
    EXPECT_THAT(picked, ElementsAre(deck[4], deck[10]));
    EXPECT_EQ(closed, 1);
}

TEST_F(CardPicker, WithNothingToPickItWaitsForDone) {
    // With no cards the target can't be met by picking, yet the panel stays open until the button
    // is pressed.
    OpenToUpgrade({}, 2);
    EXPECT_EQ(closed, 0);
    game.ClickText("完成");
    EXPECT_EQ(closed, 1);
}

TEST_F(CardPicker, EveryCardOfALargeDeckCanBePicked) {
    while (deck.size() < 40) deck.push_back(test::NewCard("心流"));
    OpenToUpgrade(deck, 3);
    ASSERT_EQ(CardsIn("选牌面板").size(), 35u);
    EXPECT_FALSE(IsUsable("按钮_上一页"));
    game.Click(CardsIn("选牌面板")[34]);
    game.Screenshot("picker_full");

    game.ClickText("下一页");
    ASSERT_EQ(CardsIn("选牌面板").size(), 5u);
    // The second page starts at deck index 35, so its face 4 is deck[39].
    game.Click(CardsIn("选牌面板")[4]);
    game.ClickText("上一页");
    EXPECT_EQ(game.TextOf("牌位状态34"), "（已升级）");
    EXPECT_EQ(game.TextOf("进度"), "已选 2/3");
    EXPECT_THAT(picked, ElementsAre(deck[34], deck[39]));
}

TEST_F(CardPicker, FallsBackToATextList) {
    RemoveCardFaces();
    OpenToUpgrade({nullptr, deck[4], deck[0]}, 2);
    EXPECT_EQ(game.Find("按钮_推诿")->transform.position, (Vec2{-320, 200}));
    game.Click("按钮_推诿");
    EXPECT_EQ(game.TextOf("按钮_推诿"), "推诿+（已升级）");
    // Finishing early keeps the one pick already delivered.
    game.ClickText("完成（已选 1/2，剩下的不要了）");
    EXPECT_THAT(picked, ElementsAre(deck[4]));
    EXPECT_EQ(closed, 1);
}

using BossRelicPicker = OverlayFixture;

TEST_F(BossRelicPicker, OneRelicIsTakenAndThePanelCloses) {
    const run::RelicList offers{test::LoadRelic("Boss/冷却剂"), nullptr, test::LoadRelic("Boss/技能培训指南"),
                                test::LoadRelic("Boss/完整义体装置")};
    run::RelicList taken;
    engine::Ref<BossRelicPanel> panel;
    const auto takeAndTryAnother = [&](const rules::RelicData* relic) {
        taken.push_back(relic);
        // Picks again from inside the callback of the first pick; the panel must ignore it, or
        // taken would hold two relics and the panel might close twice.
        panel->Pick(offers[0]);
    };
    panel = BossRelicPanel::Open(offers, "", takeAndTryAnother, CountClosed());
    Screenshots("boss_relics");

    const engine::Ref<engine::Node> card = game.Find("遗物卡_冷却剂");
    EXPECT_EQ(card->transform.position.x, -440);
    EXPECT_LT(game.PixelAt(card->LocalToWorld({-180, -150})).r, 0.2f) << "the pale text needs its dark body";
    EXPECT_GT(game.PixelAt(card->LocalToWorld({-198.5f, 0})).r, 0.8f) << "inside a gold border";

    game.Click("遗物卡_技能培训指南/按钮_选择");
    EXPECT_THAT(taken, ElementsAre(offers[2]));
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace encounters
