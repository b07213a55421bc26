/*
 * Checks that enemy slots and buff bars keep up with the battle they show. The first group binds
 * one slot to a battle that has no screen; the later tests drive the whole battle screen with taps
 * and clicks. A typical test changes the battle and reads the view at once, without asking for a
 * refresh, so it fails if the view misses a change. Slots and cells are looked up again where the
 * view may have rebuilt them.
 */
#include <gmock/gmock.h>

#include "battle_screen/battle_screen_fixture.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/units/buff_bar_view.h"
#include "battle_screen/units/buff_icon_cell.h"
#include "battle_screen/units/buff_tooltip_view.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/widgets/builders.h"
#include "support/core/test_battle.h"

namespace battle_screen {
namespace {

using engine::Label;
using engine::Node;
using engine::Rect;
using engine::Ref;
using test::BattleScreenDriver;
using test::Enemy;
using testing::ElementsAre;
using testing::IsEmpty;

using Texts = std::vector<std::string>;

/// A battle with no screen, and one slot made from the shipped template.
class LoneSlot : public testing::Test {
protected:
    LoneSlot() {
        engine::RegisterClasses<EnemySlotView>();
        slot = engine::Assets::Load<engine::Template>("UI/EnemySlot")->Instantiate()->Get<EnemySlotView>();
    }

    // The second, plain enemy is still alive when a test kills the first.
    void Face(const Enemy& enemy) {
        battle.Start({enemy, Enemy()});
        Bind();
    }
    // Kept apart from Face so that a test can bind the same slot again to the same unit.
    void Bind() {
        slot->Bind(
            battle.EnemyAt(), &battle.Brain(), [this](Ref<EnemySlotView>) { ++clicks; }, battle.Player());
    }
    Texts Shown() const { return {slot->nameText->text, slot->hpText->text, slot->intentText->text}; }
    battle::Health& Health() const { return *battle.EnemyAt()->Health(); }

    test::TestBattle battle;
    Ref<EnemySlotView> slot;
    int clicks = 0;
};

TEST_F(LoneSlot, FollowsItsUnitFromBindingToDeath) {
    // Nothing is bound yet, so the slot has to cope without a unit and show its placeholders.
    slot->RefreshAll();
    EXPECT_THAT(Shown(), ElementsAre("(空)", "—", "—"));
    EXPECT_EQ(slot->background->color, slot->deadColor);

    Face(Enemy().Called("假人").Health(40).Shield(3).Attacks(12));
    EXPECT_THAT(Shown(), ElementsAre("假人", "40/40", "12"));
    EXPECT_EQ(slot->shieldText->text, "3");
    slot->SetTargetable(true);
    EXPECT_EQ(slot->background->color, slot->targetableColor);

    // Exactly the shield's 3 points: the shield display goes, but no health is lost, so no shake
    // has been attached yet. The next hit takes 10 of 40 and attaches one.
    Health().TakeDamage(3);
    EXPECT_FALSE(slot->shieldGroup->IsActiveSelf());
    EXPECT_FALSE(slot->Owner().Get<RectHurtShake>());
    Health().TakeDamage(10);
    EXPECT_EQ(slot->healthFill->fillAmount, 0.75f);
    EXPECT_TRUE(slot->Owner().Get<RectHurtShake>()->IsRunning());

    Health().Kill();
    EXPECT_THAT(Shown(), ElementsAre("假人（已阵亡）", "0/40", "—"));
    EXPECT_FALSE(slot->Owner().IsActiveSelf());
    // A full-width space counts as blank, and a blank name also drops the suffix for the dead.
    slot->SetRawDisplayName("　");
    EXPECT_EQ(slot->nameText->text, "");
}

TEST_F(LoneSlot, WordsEachKindOfIntent) {
    Face(Enemy().Attacks(4, 3).Blocks(5).Debuffs("虚弱", 1, 2).Attacks(6, 3).And().Blocks(2));
    // The slot shows the first intent on binding, so each text is checked before the turn ends and
    // brings the next. Texts wrap at eight characters, after a space: "施加 虚弱（2 " is exactly eight.
    // An attack alone is written short, as 4×3, but in words when a block joins it.
    for (const char* intent : {"4×3", "盾 5", "施加 虚弱（2 \n回合）", "攻击 6 × \n3 段 + \n格挡 2"}) {
        EXPECT_EQ(slot->intentText->text, intent);
        battle.EndTurn();
    }
    slot->RefreshIntent(battle::EnemyIntent::None());
    EXPECT_EQ(slot->intentText->text, "？");
}

TEST_F(LoneSlot, TheIntentFollowsTheEnemysOwnBuffs) {
    Face(Enemy().Attacks(12));
    battle.BuffEnemy(0, "虚弱", 1, 1);
    // Weakness takes a quarter off the damage: 12 becomes 9.
    EXPECT_EQ(slot->intentText->text, "9");
    battle.EnemyAt()->Buffs()->ClearAllBuffs();
    EXPECT_EQ(slot->intentText->text, "12");
}

TEST_F(LoneSlot, ListensOnceHoweverOftenItIsBoundAndEnabled) {
    Face(Enemy());
    const int listeners = Health().HealthChanged.SubscriberCount();
    slot->Owner().SetActive(false);
    // Only the slot's own handler goes; other listeners to the same event remain. Binding twice
    // while inactive and then enabling must add that one handler back, not two or three.
    EXPECT_EQ(Health().HealthChanged.SubscriberCount(), listeners - 1);
    Bind();
    Bind();
    slot->Owner().SetActive(true);
    EXPECT_EQ(Health().HealthChanged.SubscriberCount(), listeners);

    slot->targetButton->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
    // Keeps the dead slot on show, so that the refused click is due to the death and not to a
    // hidden slot.
    slot->hideWhenDead = false;
    Health().Kill();
    slot->targetButton->Clicked.Raise();
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoneSlot, TextsKeepTheirSizeWhileTheIntentOnlyEverShrinks) {
    slot->ApplyHeadMountedHealthBar();
    slot->SetHudLayoutMetrics(1080, 1000);  // Too little room for the stack over the head.
    // A scale of 0.5 is raised to 0.6, while 3 is used as it is. Name, health and shield texts
    // must cancel the scale of what holds them, and so stay at 1; the intent follows it down to
    // 0.6 but stops at 1 on the way up.
    for (const auto& [asked, drawn, intent] : {std::tuple{0.5f, 0.6f, 0.6f}, std::tuple{3.0f, 3.0f, 1.0f}}) {
        slot->SetBattleScale(asked);
        EXPECT_FLOAT_EQ(slot->background->Owner().WorldScale().x, drawn);
        EXPECT_FLOAT_EQ(slot->nameText->Owner().WorldScale().x, 1);
        EXPECT_FLOAT_EQ(slot->hpText->Owner().WorldScale().x, 1);
        EXPECT_FLOAT_EQ(slot->shieldText->Owner().WorldScale().x, 1);
        EXPECT_FLOAT_EQ(slot->intentText->Owner().WorldScale().x, intent);
    }
}

// On the real screen.

void Buff(battle::Combatant& unit, const Texts& buffs, int stacks = 2) {
    for (const std::string& buff : buffs) unit.Buffs()->AddBuff(test::LoadBuff(buff), stacks);
}

std::vector<Ref<BuffIconCell>> CellsOf(Ref<EnemySlotView> slot) {
    return slot->Owner().GetAllInChildren<BuffIconCell>();
}

/// Each cell's buff, or the page cell's badge.
Texts BarOf(Ref<EnemySlotView> slot) {
    Texts shown;
    for (const auto& cell : CellsOf(slot)) {
        shown.push_back(cell->BoundBuff() ? cell->BoundBuff()->Data()->Name()
                                          : cell->Owner().FindChild("Stacks")->Get<Label>()->text);
    }
    return shown;
}

TEST(BuffBar, PagesWrapRoundAndFallBackToTheFirstWhenTheLastGoes) {
    BattleScreenDriver game;
    Buff(game.Enemy(), {"力量", "敏捷", "再生"});
    EXPECT_THAT(BarOf(game.Slot()), ElementsAre("力量", "敏捷", "再生"));
    // Three buffs fill the bar's three cells. With five, the last cell of each page becomes the
    // page cell, which leaves two buffs a page and makes three pages.
    Buff(game.Enemy(), {"中毒", "易伤"});
    EXPECT_THAT(BarOf(game.Slot()), ElementsAre("力量", "敏捷", "1/3"));

    // Finds the page cell afresh for each tap, since its place changes: on the last page it is the
    // second cell, not the third.
    const auto turn = [&] { game.Tap(CellsOf(game.Slot()).back()); };
    turn();
    EXPECT_THAT(BarOf(game.Slot()), ElementsAre("再生", "中毒", "2/3"));
    turn();
    turn();
    EXPECT_THAT(BarOf(game.Slot()), ElementsAre("力量", "敏捷", "1/3"));
    turn();
    turn();
    EXPECT_THAT(BarOf(game.Slot()), ElementsAre("易伤", "3/3"));
    // Four buffs need only two pages, so the third page, now showing, no longer exists.
    game.Enemy().Buffs()->RemoveBuff(test::LoadBuff("力量"));
    EXPECT_THAT(BarOf(game.Slot()), ElementsAre("敏捷", "再生", "1/2"));
}

TEST(BuffBar, ADescriptionStaysUntilALeftClickOrAChangeOnItsOwnUnit) {
    BattleScreenDriver game({.plainEnemies = 2});
    Buff(game.Enemy(), {"虚弱"});
    const Ref<BuffIconCell> cell = CellsOf(game.Slot()).front();
    game.RightClick(cell);
    EXPECT_FALSE(BuffTooltipView::IsOpen());

    // The badge lies on top of the cell, and a click on it must count as a click on the cell.
    game.Click(cell->Owner().FindChild("Stacks"));
    EXPECT_TRUE(game.Sees("造成的伤害减少 25%。"));
    EXPECT_NEAR(game.Find("Buff说明框/Panel")->WorldRect().min.x, cell->IconRect()->WorldRect().max.x + 8, 0.01f);
    // The open description lays a layer over the screen, which keeps clicks from the other slot.
    EXPECT_FALSE(game.CanReach(game.Slot(1)));
    game.RightClick(game.PlayZone());
    Buff(game.Enemy(1), {"力量"});
    EXPECT_TRUE(BuffTooltipView::IsOpen());
    game.Click(game.PlayZone());
    EXPECT_FALSE(BuffTooltipView::IsOpen());

    game.Click(cell);
    Buff(game.Enemy(), {"力量"});
    EXPECT_FALSE(BuffTooltipView::IsOpen());
}

TEST(BuffBar, ADoubleClickOnABuffOpensItsDescriptionOnce) {
    BattleScreenDriver game({.enemies = {"工牌蟹"}});
    Buff(game.Enemy(), {"虚弱"});
    const Ref<BuffIconCell> cell = CellsOf(game.Slot()).front();
    // The second half lands on the layer that the first half laid over the screen.
    game.DoubleClick(cell);
    EXPECT_TRUE(BuffTooltipView::IsOpen());
    EXPECT_TRUE(game.log.Has("点击「收起Buff说明」被忽略"));

    // A click a second later, on the same spot, is the player's own.
    game.Wait(1);
    // Aims at a point, not at the cell, because the layer now covers the cell.
    game.Click(cell->IconRect()->WorldRect().Centre());
    EXPECT_FALSE(BuffTooltipView::IsOpen());
}

TEST(EnemyRow, IntentsFollowThePlayersBuffsAndTheDeadLeaveAGap) {
    BattleScreenDriver game({.enemies = {"工牌蟹", "绩效考核"}});
    const Ref<EnemySlotView> boss = game.Slot(1);
    EXPECT_EQ(boss->nameText->text, "绩效考核");
    const std::string opening = boss->intentText->text;
    ASSERT_THAT(opening, testing::StartsWith("攻击 "));
    // The prefix is cut off by its length in bytes, and stoi stops at the first character that is
    // no digit.
    const int damage = std::stoi(opening.substr(std::string_view("攻击 ").size()));
    Buff(game.Player(), {"易伤"});
    // Vulnerability adds half, rounded down: 7 would become 10. The space after the number keeps a
    // longer number with the same first digits from matching.
    EXPECT_THAT(boss->intentText->text, testing::StartsWith(base::Format("攻击 {} ", damage * 3 / 2)));

    const Rect place = boss->Owner().WorldRect();
    game.Enemy().Health()->Kill();
    game.EndTurn();
    EXPECT_EQ(game.Slot(1), boss);
    EXPECT_EQ(boss->Owner().WorldRect(), place);
    EXPECT_FALSE(game.Sees("工牌蟹"));
}

TEST(EnemyRow, TheLargestEnemyAndTheLongestIntentFitBetweenTheHandAndTheHint) {
    // A text's box is higher than its glyphs by about this much on each side.
    constexpr float leading = 12;
    for (const test::WindowSize size : {test::WindowSize{1280, 720}, test::WindowSize{2400, 1080}}) {
        BattleScreenDriver game({.enemies = {"绩效考核", "公章巨像"}}, size);
        // Guards the premise: were this opening intent shorter, the checks below would no longer
        // cover the tallest stack.
        ASSERT_EQ(slot_text::IntentRowCount(game.Slot(1)->intentText->text), 3);
        EXPECT_LT(game.Slot(1)->intentText->Owner().WorldRect().max.y - leading, game.Find("Hint")->WorldRect().min.y);
        EXPECT_GT(CellsOf(game.Slot()).at(0)->Owner().WorldRect().min.y + leading,
                  game.Card("敲键盘")->Owner().WorldRect().max.y);
    }
}

TEST(EnemyRow, TheBattleAfterADefeatHasNewSlotsAndThePlayersPanelAndBar) {
    BattleScreenDriver game({.plainEnemies = 3});
    const Ref<EnemySlotView> oldSlot = game.Slot();
    Buff(game.Player(), {"力量"});
    const Ref<Node> bar = game.Find("Buff栏_玩家");
    game.Player().Health()->Kill();

    game.StartBattle({.enemies = {"打卡机"}, .playerHealth = 55});
    // The reference turns false once its slot has been destroyed. The bar found before the defeat,
    // in contrast, must live on and serve the new battle.
    EXPECT_FALSE(oldSlot);
    EXPECT_TRUE(game.Sees("55/55"));
    // Inactive bars are included, so a hidden leftover from the first battle would be counted too.
    const auto bars = bar->Parent()->GetAllInChildren<BuffBarView>(engine::Inactive::Include);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->BoundContainer(), game.Player().Buffs());
    EXPECT_THAT(bar->GetAllInChildren<BuffIconCell>(), IsEmpty());
    EXPECT_TRUE(bar->Parent()->GetInChildren<EnemySlotView>());
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace battle_screen
