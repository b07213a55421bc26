/*
 * Fills the real battle screen with content that takes much room and checks that its pieces stay
 * inside the window and clear of one another. A test starts a battle through the driver, brings
 * hand, buffs and hint into the wanted state, lets frames pass, and then hands the driver to a
 * shared check that compares world rectangles. Screenshots are taken on the way for the eye. The
 * last test needs no battle: it pins the results of the layout functions as plain numbers.
 */
#include <gmock/gmock.h>

#include "battle/units/health.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "battle_screen/screen/hud_layout.h"
#include "battle_screen/units/buff_icon_cell.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "battle_screen_fixture.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/widgets/label.h"
#include "rules/buffs/buff_container.h"

namespace battle_screen {
namespace {

using engine::Node;
using engine::Ref;
using test::BattleScreenDriver;

// The same words the hand shows after a click on 敲键盘, so the hint plate is measured with a text
// the player does meet.
constexpr std::string_view LongHint = "「敲键盘」：点一个敌人作为目标（再点一次这张牌取消）。";

// Names are paths below Buffs/, so one may carry a subfolder, as 能力/全功率 does. The shield comes
// with every call, whatever buffs are asked for.
void GiveBuffs(battle::Combatant& unit, std::initializer_list<std::string> names) {
    for (const std::string& name : names)
        unit.Buffs()->AddBuff(engine::Assets::Load<rules::BuffData>("Buffs/" + name), 2);
    unit.Health()->AddShield(12);
}

/// Everything that has to stay clear of everything else, the cards aside.
std::vector<Ref<Node>> Furniture(BattleScreenDriver& game) {
    // The callers rely on this list holding no cards: its length is what later tells furniture
    // from cards.
    std::vector<Ref<Node>> nodes;
    for (const char* name : {"PlayerPanel", "HealthPlate", "Energy/Cell", "Deck1/Cards", "Deck2/Cards", "Turns",
                             "HealthBarButtom", "Pause", "NextTurn", "Hint/Plate"}) {
        nodes.push_back(game.Find(name));
    }
    for (const auto& slot : game.Hud()->EnemyViews()) {
        for (const char* part : {"Portrait", "HealthBar", "Intent"})
            nodes.push_back(slot->Owner().FindDescendant(part));
    }
    // Searched from the root of the screen, so the icons of the player and of the enemies are both
    // in.
    for (const auto& cell : game.Hud()->Root().GetAllInChildren<BuffIconCell>()) nodes.emplace_back(&cell->Owner());
    return nodes;
}

// Needs a finished layout: it steps no frame itself, so callers step after their last change.
void ExpectNothingOverlaps(BattleScreenDriver& game) {
    const std::vector<Ref<Node>> furniture = Furniture(game);
    std::vector<Ref<Node>> all = furniture;
    for (const auto& view : game.Hud()->Hand().row.CardViews()) {
        // A view in the row may hold no card at the moment; it takes no part in the check.
        if (!view->Card()) continue;
        EXPECT_TRUE(game.CanReach(view));
        all.emplace_back(&view->Owner());
    }
    // Furniture comes first in the list and cards after it, and the inner loop stops at the
    // furniture's end. With 20 pieces and 5 cards, piece 3 meets pieces 0 to 2, and card 22 meets
    // pieces 0 to 19 but not cards 20 and 21. So cards may lie over each other in the hand, yet
    // not over anything else.
    for (size_t i = 0; i < all.size(); ++i) {
        const engine::Rect box = all[i]->WorldRect();
        // The part of the box inside the window must be as large as the box itself, which holds
        // only when nothing sticks out.
        EXPECT_NEAR(RectOverlapArea(box, engine::Screen::Bounds()), box.Width() * box.Height(), 1) << all[i]->Path();
        for (size_t j = 0; j < std::min(i, furniture.size()); ++j) {
            // Boxes that merely touch share no area and pass; the margin of 1 absorbs rounding.
            EXPECT_LT(RectOverlapArea(box, all[j]->WorldRect()), 1) << all[i]->Path() << " on " << all[j]->Path();
        }
    }
}

TEST(BattleLook, ACrowdedScreenFitsEveryWindow) {
    const std::vector<std::string> groups[] = {{"绩效考核"}, {"便签蝠", "订书鳄", "工牌蟹", "监控眼"}};
    // The first size names its type so that the list's element type can be deduced; the others may
    // then be bare braces.
    for (const test::WindowSize size : {test::WindowSize{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        for (const auto& enemies : groups) {
            const std::string name = base::Format("battle_{}_enemies_{}x{}", enemies.size(), size.width, size.height);
            SCOPED_TRACE(name);
            test::BattlePlan plan;
            plan.enemies = enemies;
            plan.deck = {"敲键盘",   "敲键盘+",  "推诿",   "推诿+",    "新人干劲",
                         "义体装配", "义体解放", "铁饭碗", "蠕虫扩散", "最后期限"};
            BattleScreenDriver game(plan, size);
            // Five more on top of the opening five put all ten cards of the deck into the hand.
            game.Deck().DrawCards(5);
            GiveBuffs(game.Player(),
                      {"力量", "敏捷", "再生", "易伤", "虚弱", "脆弱", "中毒", "能力/余热护盾", "能力/全功率"});
            for (const auto& enemy : game.Launcher().Enemies()) GiveBuffs(*enemy, {"力量", "易伤", "中毒", "再生"});
            game.Player().Health()->TakeDamage(25);
            game.Settle();
            // The hint is set last and given one step, so the plate is measured with the long text
            // in it.
            game.Hud()->SetHint(LongHint);
            game.Step();

            game.Screenshot(name);
            ExpectNothingOverlaps(game);
        }
    }
}

TEST(BattleLook, EveryEnemysIntentsFitTheLowestCanvas) {
    test::BattlePlan plan;
    // Enough health for the player to live through ten turns against each enemy in the folder.
    plan.playerHealth = 999;
    BattleScreenDriver game(plan, {2400, 1080});
    for (const std::string& path : engine::Assets::List("Enemies", ".json")) {
        // The plan takes a bare file name, so the folders are cut off. The driver stays the same
        // and only the battle in it is replaced.
        plan.enemies = {path.substr(path.rfind('/') + 1)};
        game.StartBattle(plan);
        for (int turn = 0; turn < 10; ++turn) {
            // A failure names the enemy and the intent it was showing, since one turn's text may
            // fit where another's does not.
            SCOPED_TRACE(path + ": " + game.Slot()->intentText->text);
            game.Hud()->SetHint(LongHint);
            game.Step();
            ExpectNothingOverlaps(game);
            game.Deck().EndPlayerTurn();
        }
    }
}

TEST(BattleLook, AnOrdinaryTurn) {
    test::BattlePlan plan;
    plan.enemies = {"发财树", "续命咖啡", "网线蟒"};
    BattleScreenDriver game(plan, {1920, 1080});
    game.Click(game.Card("敲键盘"));

    game.Screenshot("battle_card_lifted");
    ExpectNothingOverlaps(game);
}

// A player strikes an enemy and picks the next card in a wider window, and then drags the window's edge in while the
// enemy still shakes: the enemies stand as they would had the battle begun in the narrower window, and every card of
// the hand is on the screen.
TEST(BattleLook, AWindowNarrowedMidBattleLaysOutTheHandAndTheEnemiesAnew) {
    test::BattlePlan plan;
    plan.enemies = {"绩效考核", "订书鳄", "工牌蟹", "监控眼"};
    // Nine equal cards make the count at the end simple: five dealt and four drawn are nine, and
    // the two attacks played below leave seven.
    plan.deck = std::vector<std::string>(9, "敲键盘");
    // Each slot, and the intent over its head.
    const auto enemies = [](const BattleScreenDriver& game) {
        std::vector<engine::Rect> rects;
        // Two rectangles for each enemy: even places hold the slot, odd ones the intent. Place 5
        // is therefore the intent of enemy 2.
        for (int i = 0; i < 4; ++i) {
            rects.push_back(game.Slot(i)->Owner().WorldRect());
            rects.push_back(game.Slot(i)->intentText->Owner().WorldRect());
        }
        return rects;
    };
    // Only the rectangles are kept; this driver ends with the statement, before the next game
    // starts.
    const std::vector<engine::Rect> dealtNarrow = enemies(BattleScreenDriver(plan));
    // Wider in shape, not always in pixels: 1600x500 is 3.2 to 1, against 1.78 to 1 for 1280x720.
    for (const test::WindowSize wider : {test::WindowSize{1600, 500}, {2400, 1080}}) {
        SCOPED_TRACE(base::Format("{}x{}", wider.width, wider.height));
        BattleScreenDriver game(plan, wider);
        game.Deck().DrawCards(4);
        game.Settle();
        const std::vector<Ref<CardView>>& views = game.Hud()->Hand().row.CardViews();
        game.Click(views.front());
        game.Wait(0.2f);
        // Plays the first card on enemy 1. The click after it picks whichever card is first by
        // then, and that one has to stay picked through the resize.
        game.Click(game.Slot(1));
        game.Click(views.front());

        game.Resize({1280, 720});
        // Half a second for the shake to end, so that the slots are compared at rest.
        game.Wait(0.5f);
        game.Screenshot(base::Format("battle_narrowed_from_{}", wider.width));
        const std::vector<engine::Rect> narrowed = enemies(game);
        for (size_t i = 0; i < narrowed.size(); ++i) {
            EXPECT_NEAR(narrowed[i].min.x, dealtNarrow[i].min.x, 0.5f) << (i % 2 ? "intent " : "slot ") << i / 2;
            EXPECT_NEAR(narrowed[i].min.y, dealtNarrow[i].min.y, 0.5f) << (i % 2 ? "intent " : "slot ") << i / 2;
        }
        for (const Ref<CardView>& view : views) {
            if (!view->Card()) continue;
            EXPECT_TRUE(game.CanReach(view));
            const engine::Rect card = view->Owner().WorldRect();
            EXPECT_TRUE(card.min.x >= 0 && card.max.x <= engine::Screen::Width()) << view->Owner().Name();
        }
        EXPECT_EQ(game.Hud()->Hand().selection.FocusedCard(), views.front());
        const int health = game.Enemy(2).Health()->CurrentHealth();
        // The card picked before the resize is still waiting for an enemy, so a click on a slot is
        // enough to play it.
        game.Click(game.Slot(2));
        game.Settle();
        EXPECT_LT(game.Enemy(2).Health()->CurrentHealth(), health);
        EXPECT_EQ(game.Deck().Hand().size(), 7u);
    }
}

TEST(BattleLook, ABuffIsExplainedToMouseAndFinger) {
    BattleScreenDriver game;
    GiveBuffs(game.Player(), {"敏捷"});
    GiveBuffs(game.Enemy(), {"易伤"});

    // The player's icon gets the mouse and the enemy's a finger, so both ways of asking are tried
    // within one battle.
    game.Click(game.Find("Player")->GetInChildren<BuffIconCell>());
    EXPECT_TRUE(game.Sees("敏捷"));
    game.Screenshot("battle_player_buff");
    game.Click(game.PlayZone());
    game.Tap(game.Slot()->Owner().GetInChildren<BuffIconCell>());
    EXPECT_TRUE(game.Sees("易伤"));
    game.Screenshot("battle_enemy_buff");
}

TEST(HudLayout, BoxesOnTheReferenceCanvas) {
    const std::pair<engine::Rect, engine::Rect> cases[] = {
        {PlayerPanelRectInCanvas(1080), Box(30, 450, 360, 270)},
        {PlayerHpTextRectInCanvas(0), Box(30, 362, 240, 88)},
        {PlayerBuffBarRectInCanvas(1080, 0), Box(38, 726, 344, 176)},
        {DiscardPileLabelRectInCanvas(-1), Box(1610, 165, 90, 28)},
        {PlayerHpTextBoundRectInCanvas(), Box(347, 408, 240, 88)},
        {PlayerBuffBarBoundRectInCanvas(2), Box(295, 778, 344, 176)},
        {EnergyLabelBoundRectInCanvas(), Box(80, 360, 140, 30)},
        {TurnsTextLocalRect({0, 80}), Box(-100, -25, 200, 50)},
        {PileBadgeLocalRect({100, 100}, -1), Box(-10, -44, 56, 56)},
        {DiscardPileBadgeRectInCanvas(), Box(1700, 165, 56, 56)},
    };
    // Compared as descriptions, so that a failure prints both boxes in readable form.
    for (const auto& [actual, expected] : cases) EXPECT_EQ(DescribeRect(actual), DescribeRect(expected));
}

}  // namespace
}  // namespace battle_screen
