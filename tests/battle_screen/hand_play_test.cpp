/*
 * Plays cards on the real battle screen by clicking, dragging and holding, and checks what the
 * player sees as well as what the battle then holds. The fixture's gestures choose mouse or finger
 * from the test's parameter, so a story is written once and runs with both. A test starts a battle
 * with its own deck, performs gestures, and reads hints, pickers, health and piles. The tests
 * after the fixture's stories use the driver directly, for window sizes and for the number of
 * cards in flight. Pauses between clicks matter, because two quick clicks on a card count as a
 * double click.
 */
#include <gmock/gmock.h>

#include "battle/units/health.h"
#include "battle_screen/battle_screen_fixture.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/units/enemy_slot_view.h"
#include "engine/platform/screen.h"
#include "engine/widgets/button.h"
#include "rules/buffs/buff_container.h"
#include "rules/cyber/cyber_part_info.h"
#include "support/core/test_battle.h"
#include "ui/screens/double_click.h"

namespace battle_screen {
namespace {

using engine::Ref;
using engine::Vec2;
using rules::CyberPart;
using rules::CyberPartInfo;
using test::Target;

// A point where a dropped card meets neither an enemy nor the play zone.
constexpr Vec2 Nowhere{960, 1060};

BASE_ENUM(Pointer, Mouse, Finger);

/// Every story here is played once with the mouse and once with a finger.
class HandPlay : public testing::TestWithParam<Pointer> {
protected:
    // A story also fails when the game logged an error on the way. The driver exists only after
    // Start, so a test here has to call that first.
    void TearDown() override { EXPECT_THAT(game->log.Errors(), testing::IsEmpty()); }

    /// Against two enemies of 30 health.
    void Start(std::vector<std::string> deck) {
        test::BattlePlan plan;
        plan.deck = std::move(deck);
        plan.plainEnemies = 2;
        // Built here and not with the fixture, since each story brings its own deck. With five
        // cards or fewer the whole deck is in the hand at once.
        game.emplace(plan);
    }

    bool ByMouse() const { return GetParam() == Pointer::Mouse; }
    void Click(const Target& target) { ByMouse() ? game->Click(target) : game->Tap(target); }
    void DoubleClick(const Target& target) {
        if (ByMouse()) return game->DoubleClick(target);
        // Two taps with no wait between them are close enough to pair.
        game->Tap(target);
        game->Tap(target);
    }
    void Hold(const Target& target) { ByMouse() ? game->Press(target) : game->TouchDown(target); }
    void MoveTo(const Target& target) { ByMouse() ? game->DragTo(target) : game->TouchMove(target); }
    void LetGo() { ByMouse() ? game->Release() : game->TouchUp(); }
    void Drop(std::string_view card, const Target& target) {
        Hold(game->Card(card));
        MoveTo(target);
        LetGo();
    }
    // Needs 义体装配 in the hand. The drop only opens the part picker, and the click on a row is what
    // completes the card.
    void Assemble(const char* row) {
        Drop("义体装配", game->PlayZone());
        Click(row);
    }
    void Screenshot(std::string_view name) {
        // Both runs would use the same picture name, so only the mouse run takes one.
        if (ByMouse()) game->Screenshot(name);
    }

    int EnemyHealth(int index) const { return game->Enemy(index).Health()->CurrentHealth(); }
    int Shield() const { return game->Player().Health()->CurrentShield(); }
    bool CanPick(const char* row) const { return game->Find(row)->Get<engine::Button>()->interactable; }

    std::optional<test::BattleScreenDriver> game;
};

// The pointer's name ends the test's name, so a failure tells which of the two runs it was.
INSTANTIATE_TEST_SUITE_P(By, HandPlay, testing::Values(Pointer::Mouse, Pointer::Finger),
                         [](const auto& pointer) { return base::EnumName(pointer.param); });

TEST_P(HandPlay, ADraggedAttackPreviewsAndHitsTheEnemyUnderThePointer) {
    Start({"敲键盘", "推诿"});
    // Makes the preview differ between the enemies: the attack's 6 becomes 9 on this one, which
    // leaves it 30 - 9 = 21.
    game->Enemy(1).Buffs()->AddBuff(test::LoadBuff("易伤"), 1, 2);
    Drop("敲键盘", Nowhere);
    EXPECT_EQ(game->Hint(), "「敲键盘」需要拖到一个敌人身上才能打出。");

    Hold(game->Card("敲键盘"));
    MoveTo(game->Slot(0));
    EXPECT_TRUE(game->Sees("造成 6 点伤害。"));
    MoveTo(game->Slot(1));
    EXPECT_TRUE(game->Sees("造成 9 点伤害。"));
    // Moving on to the second enemy has to take the mark off the first.
    EXPECT_FALSE(game->Slot(0)->IsTargetable());
    EXPECT_TRUE(game->Slot(1)->targetMark->IsActive());
    EXPECT_FALSE(game->Sees("拖到这里出牌"));
    LetGo();
    EXPECT_EQ(EnemyHealth(0), 30);
    EXPECT_EQ(EnemyHealth(1), 21);
    EXPECT_FALSE(game->Find("TargetMark"));
    EXPECT_TRUE(game->Card("推诿")->IsPlayable());
}

TEST_P(HandPlay, AClickedAttackWaitsForAnEnemy) {
    Start({"敲键盘", "推诿"});
    Click(game->Card("敲键盘"));
    EXPECT_EQ(game->Hint(), "「敲键盘」：点一个敌人作为目标（再点一次这张牌取消）。");
    // Without the pause the two clicks would pair as a double click, which keeps the card selected
    // instead of cancelling it.
    game->Wait(ui::DoubleClickSeconds);
    Click(game->Card("敲键盘"));
    EXPECT_EQ(game->Hint(), "");
    Click(game->Slot(0));
    EXPECT_EQ(EnemyHealth(0), 30);

    Click(game->Card("敲键盘"));
    // A click on a card that needs no target neither plays it nor drops the waiting attack: the
    // next click on an enemy still strikes, 30 - 6 = 24.
    Click(game->Card("推诿"));
    Click(game->Slot(1));
    EXPECT_EQ(EnemyHealth(1), 24);
    EXPECT_EQ(game->Deck().Energy(), 2);
}

TEST_P(HandPlay, ADoubleClickOnACardOpensItsPickerOrSelectsItOnce) {
    Start({"销毁记录", "敲键盘", "优化+"});
    // 优化+ picks from the discard pile, so something has to lie there first.
    const rules::CardPtr discarded = test::NewCard("推诿");
    game->Deck().AddToHandFromEffect(discarded);
    game->Deck().DiscardFromHand(discarded);
    game->Settle();
    // Cards are found by display name, which leaves the plus out: 优化+ is found as 优化.
    for (const char* card : {"销毁记录", "优化"}) {
        SCOPED_TRACE(card);
        DoubleClick(game->Card(card));
        EXPECT_TRUE(game->Find("HandPicker"));
        game->Wait(ui::DoubleClickSeconds);
        Click("HandPicker/Cancel");
    }
    // The second click of the pair must not cancel what the first one selected, so the attack
    // still waits and lands.
    DoubleClick(game->Card("敲键盘"));
    EXPECT_EQ(game->Hint(), "「敲键盘」：点一个敌人作为目标（再点一次这张牌取消）。");
    Click(game->Slot(0));
    EXPECT_EQ(EnemyHealth(0), 24);
}

TEST_P(HandPlay, ACardLetGoWhereItCannotBePlayedTakesTheNextClickAtOnce) {
    Start({"敲键盘", "推诿"});
    const Vec2 home = *Target(game->Card("敲键盘")).Centre();
    Hold(game->Card("敲键盘"));
    // Goes far enough to be a drag and then returns almost to the start, so the release falls
    // close to where the card rests.
    MoveTo(home + Vec2{0, 40});
    MoveTo(home + Vec2{0, 10});
    LetGo();
    EXPECT_EQ(game->Hint(), "「敲键盘」需要拖到一个敌人身上才能打出。");
    // No pause before this click: the release just before it must neither swallow it nor pair with
    // it.
    Click(game->Card("敲键盘"));
    EXPECT_EQ(game->Hint(), "「敲键盘」：点一个敌人作为目标（再点一次这张牌取消）。");
}

TEST_P(HandPlay, ASelectionIsVoidOnceAnotherCardTakesItsWidget) {
    Start({"敲键盘", "敲键盘"});
    Click("手牌_0");
    // The next card moves into the widget that was clicked. The selection belonged to the
    // discarded card, so the click on an enemy plays nothing.
    game->Deck().DiscardFromHand(game->Deck().Hand().front());
    EXPECT_EQ(game->Hint(), "");
    Click(game->Slot(0));
    EXPECT_EQ(EnemyHealth(0), 30);
}

TEST_P(HandPlay, CardsWithoutATargetPlayOnlyWhenDroppedInTheZone) {
    const std::vector<std::string> cards{"推诿", "群发邮件", "续杯"};
    Start(cards);
    for (const std::string& card : cards) {
        Click(game->Card(card));
        EXPECT_EQ(game->Hint(), "把「" + card + "」拖到屏幕中间才能打出。");
        Drop(card, Nowhere);
        // Stops the test here if the card is gone, because the lines below press on it.
        ASSERT_TRUE(game->Card(card));

        Hold(game->Card(card));
        MoveTo(game->PlayZone());
        EXPECT_TRUE(game->Sees("拖到这里出牌"));
        LetGo();
        EXPECT_FALSE(game->Card(card));
        EXPECT_FALSE(game->Sees("拖到这里出牌"));
    }
    EXPECT_EQ(Shield(), 5);
    // 群发邮件 needs no target and takes 7 from both enemies.
    EXPECT_EQ(EnemyHealth(0), 23);
    EXPECT_EQ(EnemyHealth(1), 23);
    EXPECT_TRUE(game->Find("消耗卡面副本"));
    EXPECT_EQ(game->log.Count("「续杯」播放离场特效（原因：消耗）"), 1);
}

TEST_P(HandPlay, RefusalsBecomeHints) {
    Start({"废纸", "销毁记录", "义体解放"});
    Click(game->Card("废纸"));
    EXPECT_EQ(game->Hint(), "「废纸」是状态牌，打不出去。");
    Drop("废纸", game->PlayZone());
    EXPECT_THAT(game->Hint(), testing::StartsWith("打不出「废纸」："));
    EXPECT_TRUE(game->Card("销毁记录")->IsPlayable());

    Drop("义体解放", game->PlayZone());
    // Without a part fitted there is nothing to choose, so the card is refused with a hint before
    // a picker opens, and the hand keeps its three cards.
    EXPECT_FALSE(game->Find("PartPicker"));
    EXPECT_THAT(game->Hint(), testing::HasSubstr("还没有义体"));
    EXPECT_EQ(game->Deck().HandCount(), 3);
}

TEST_P(HandPlay, APartCardAsksForItsPartAndCancellingPlaysNothing) {
    Start({"义体装配", "义体解放"});
    Click(game->Card("义体装配"));
    EXPECT_EQ(game->Hint(), "「义体装配」要拖到屏幕中间才能打出（松手在中间那块区域）。");
    Drop("义体装配", game->PlayZone());
    // While the picker is open, the other cards cannot be reached.
    EXPECT_FALSE(game->CanReach(game->Card("义体解放")));
    Click("PartPicker/Cancel");
    EXPECT_EQ(game->Deck().HandCount(), 2);

    Assemble("Part_2");
    Drop("义体解放", game->PlayZone());
    // Only the part just fitted can be picked; the row of a part that was not fitted is there but
    // disabled.
    EXPECT_FALSE(CanPick("Part_0"));
    Screenshot("part_picker");
    Click("Part_2");
    EXPECT_TRUE(CyberPartInfo::HasLiberation(game->Player().Buffs(), CyberPart::手部));
}

TEST_P(HandPlay, AnOptionalPartMayBeDeclinedAndTheCardStillPlays) {
    Start({"义体装配", "防御性工作", "破冰", "破冰"});
    Assemble("Part_1");
    Drop("防御性工作", game->PlayZone());
    // For 义体装配 Cancel takes the whole play back; here it declines only the extra, and the card
    // still gives its 7 shield.
    Click("PartPicker/Cancel");
    EXPECT_EQ(Shield(), 7);
    Drop("破冰", game->Slot(1));
    Click("PartPicker/Cancel");
    EXPECT_EQ(EnemyHealth(1), 17);
    EXPECT_EQ(CyberPartInfo::LiberatedCount(game->Player().Buffs()), 0);

    // The same question comes when the attack is played by clicks instead of a drag. Accepting it
    // leaves the damage at 13, as before, and adds the liberation.
    Click(game->Card("破冰"));
    Click(game->Slot(0));
    Click("Part_1");
    EXPECT_EQ(EnemyHealth(0), 17);
    EXPECT_TRUE(CyberPartInfo::HasLiberation(game->Player().Buffs(), CyberPart::皮肤));
}

TEST_P(HandPlay, TheHandPickerListsTheOtherCards) {
    Start({"销毁记录", "敲键盘+"});
    Click(game->Card("销毁记录"));
    EXPECT_EQ(game->TextOf("Hand_0"), "敲键盘+（1 费）");
    // The card being played is not offered to itself, so one other card makes one row.
    EXPECT_FALSE(game->Find("Hand_1"));
    game->Wait(ui::DoubleClickSeconds);
    Click(game->Card("销毁记录"));
    EXPECT_FALSE(game->Find("HandPicker"));

    // This card asks for another card and not for a place, so even a drop out here opens its
    // picker.
    Drop("销毁记录", Nowhere);
    Click("Hand_0");
    EXPECT_EQ(Shield(), 9);
    EXPECT_EQ(game->Deck().ExhaustPileCount(), 1);
    EXPECT_EQ(game->Deck().HandCount(), 0);
}

TEST_P(HandPlay, ThePartPickerTakesTheCardPickersPlace) {
    Start({"义体装配", "销毁记录", "防御性工作"});
    Assemble("Part_1");
    Click(game->Card("销毁记录"));
    ASSERT_TRUE(game->Find("HandPicker"));
    // Two pickers never stand together here: the part picker opens and the card picker closes.
    Drop("防御性工作", game->PlayZone());
    EXPECT_TRUE(game->Find("PartPicker"));
    EXPECT_FALSE(game->Find("HandPicker"));
}

TEST_P(HandPlay, OnlyAnUpgradedRetrieveAsksAndItsPickerStaysOnTheScreen) {
    Start({"优化+"});
    for (int i = 0; i < 20; ++i) {
        // The first and the last card put in are both 掀桌, so the top row is that card from
        // whichever end the pile is listed.
        const rules::CardPtr card = test::NewCard(i == 19 || i == 0 ? "掀桌" : "防御性工作+");
        game->Deck().AddToHandFromEffect(card);
        game->Deck().DiscardFromHand(card);
    }
    game->Settle();
    Click(game->Card("优化"));
    EXPECT_EQ(game->Find("HandPicker")->transform.size.y, 688);
    Click("HandPicker/Cancel");
    Drop("优化", game->PlayZone());
    Click("Hand_0");
    ASSERT_TRUE(game->Card("掀桌"));

    game->Deck().AddToHandFromEffect(test::NewCard("优化"));
    game->Settle();
    Click(game->Card("优化"));
    EXPECT_FALSE(game->Find("HandPicker"));
    // Twenty went in and each of the two 优化 took one out. The plain one did so on a click, without
    // asking.
    EXPECT_EQ(game->Deck().DiscardPileCount(), 18);
}

TEST_P(HandPlay, EveryCardOfALongDiscardPileCanBeTakenBackPageByPage) {
    Start({"优化+"});
    for (int i = 0; i < 25; ++i) {
        // Number 12 is the middle of 25, so twelve cards lie on either side of it. With nine rows
        // to a page it is the fourth row of the second page, Hand_3, from either end.
        const rules::CardPtr card = test::NewCard(i == 12 ? "掀桌" : "防御性工作+");
        game->Deck().AddToHandFromEffect(card);
        game->Deck().DiscardFromHand(card);
    }
    game->Settle();
    Click(game->Card("优化"));
    EXPECT_EQ(game->TextOf("HandPicker/Page"), "第 1/3 页");
    EXPECT_FALSE(CanPick("HandPicker/PreviousPage"));
    const float height = game->Find("HandPicker")->transform.size.y;

    // A quick second 下一页 turns the page again, and the last page keeps the panel and its buttons where they were.
    Click("HandPicker/NextPage");
    Click("HandPicker/NextPage");
    EXPECT_EQ(game->TextOf("HandPicker/Page"), "第 3/3 页");
    // The pages hold 9, 9 and 7 cards, so the last row is Hand_6.
    EXPECT_TRUE(game->Find("Hand_6"));
    EXPECT_FALSE(game->Find("Hand_7"));
    EXPECT_FALSE(CanPick("HandPicker/NextPage"));
    EXPECT_EQ(game->Find("HandPicker")->transform.size.y, height);

    Click("HandPicker/PreviousPage");
    EXPECT_EQ(game->TextOf("HandPicker/Page"), "第 2/3 页");
    EXPECT_EQ(game->TextOf("Hand_3"), "掀桌（3 费）");
    Screenshot("discard_picker_second_page");
    Click("Hand_3");
    EXPECT_TRUE(game->Card("掀桌"));
    EXPECT_EQ(game->Deck().DiscardPileCount(), 24);
}

TEST_P(HandPlay, ALongPressEnlargesEvenAnUnaffordableCardAndPlaysNothing) {
    Start({"敲键盘", "掀桌", "破冰"});
    // One energy is too little for 掀桌, which costs 3, yet holding it must still show it large.
    game->Deck().SetEnergy(1);
    for (const char* card : {"掀桌", "敲键盘"}) {
        Hold(game->Card(card));
        game->Wait(0.5f);
        ASSERT_TRUE(game->Find("长按大卡"));
        EXPECT_EQ(game->TextOf("长按大卡/Name"), card);
        LetGo();
        EXPECT_FALSE(game->Find("长按大卡"));
    }
    // Letting go after a long press is no click, so neither card was selected and no hint
    // appeared.
    EXPECT_EQ(game->Hint(), "");
}

TEST_P(HandPlay, LosingTheFocusInMidDragPlaysNothing) {
    Start({"敲键盘"});
    Hold(game->Card("敲键盘"));
    MoveTo(game->Slot(0));
    // The pointer is never released here: losing the focus alone has to end the drag and take the
    // mark off the enemy.
    game->SetFocus(false);
    EXPECT_EQ(EnemyHealth(0), 30);
    EXPECT_FALSE(game->Card("敲键盘")->IsDragging());
    EXPECT_FALSE(game->Slot(0)->IsTargetable());
}

TEST_P(HandPlay, EveryCardOfAFullHandShowsItsCost) {
    Start({"敲键盘", "推诿", "掀桌", "破冰", "内卷", "废纸", "防御性工作+", "义体装配", "续杯", "销毁记录"});
    // The opening five and these five make a hand of ten, where neighbouring cards crowd each
    // other most.
    game->Deck().DrawCards(5);
    game->Deck().SetEnergy(1);
    game->Settle();
    for (int i = 0; i < 10; ++i) {
        const Ref<engine::Node> card = game->Find("手牌_" + std::to_string(i));
        // Presses exactly where the cost is drawn. If a neighbour lay over that spot, the
        // neighbour would be raised instead and the check would fail.
        Hold(card->FindChild("CardFace(新卡面)/Cost")->WorldPosition());
        EXPECT_TRUE(card->Get<CardView>()->IsRaised()) << i;
        // The focus goes before the release, so the press never becomes a click and all ten cards
        // are left for the rounds to come.
        game->SetFocus(false);
        LetGo();
        game->SetFocus(true);
        game->Deck().HandChanged.Raise();
    }
    Screenshot("hand_full");
}

TEST(HandLook, DragsAndPickersFitEveryWindow) {
    for (const test::WindowSize size : {test::WindowSize{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        test::BattlePlan plan;
        plan.enemies = {"发财树", "续命咖啡", "网线蟒"};
        plan.deck = {"敲键盘", "推诿", "销毁记录", "义体装配", "优化+"};
        test::BattleScreenDriver game(plan, size);
        for (int i = 0; i < 12; ++i) {
            const rules::CardPtr card = test::NewCard(i % 3 ? "防御性工作+" : "掀桌");
            // Goes through the hand to the discard pile, so that the picker of 优化+ has twelve
            // cards to list.
            game.Deck().AddToHandFromEffect(card);
            game.Deck().DiscardFromHand(card);
        }
        game.Settle();
        const auto shoot = [&](const char* what) { game.Screenshot(base::Format("hand_{}_{}", what, size.width)); };
        const auto look = [&](const char* card, const Target& over, const char* what) {
            game.Press(game.Card(card));
            game.DragTo(over);
            shoot(what);
            // After the picture the card is let go in the corner, where it plays nothing, so the
            // hand stays whole for the next shot.
            game.DragTo(Vec2{10, 10});
            game.Release();
        };
        look("敲键盘", game.Slot(1), "drag_attack");
        look("推诿", game.PlayZone(), "drag_zone");
        game.Press(game.Card("义体装配"));
        game.Wait(0.5f);
        shoot("long_press");
        game.Release();

        for (const auto& [card, what] :
             {std::pair{"销毁记录", "hand_picker"}, {"义体装配", "part_picker"}, {"优化", "discard_picker"}}) {
            SCOPED_TRACE(what);
            game.Drag(game.Card(card), game.PlayZone());
            shoot(what);
            const Ref<engine::Node> panel = game.Find(game.Find("PartPicker") ? "PartPicker" : "HandPicker");
            ASSERT_TRUE(panel);
            const engine::Rect box = panel->WorldRect();
            const float screenTop = engine::Screen::Bounds().max.y;
            EXPECT_LE(box.max.y, screenTop);
            // A panel within 10 of the window's top has no room left to rise and may reach down
            // over the hand. One that ends lower must stand wholly above the card.
            const bool isAtTheTop = box.max.y > screenTop - 10;
            EXPECT_TRUE(isAtTheTop || box.min.y >= game.Card(card)->Owner().WorldRect().max.y) << "it covers the hand";
            // Cancelling leaves the card in the hand and the place free for the next picker.
            game.Click(panel->FindChild("Cancel"));
        }
    }
}

TEST(HandFlights, APlayedCardFliesOnceAndADiscardedHandFliesUpToTheCap) {
    test::BattlePlan plan;
    plan.deck.assign(10, "推诿");
    test::BattleScreenDriver game(plan);
    game.Deck().DiscardFromHand(game.Deck().Hand().front());
    EXPECT_EQ(CardFlightView::ActiveCount(), 1) << "the hand dealt before the screen opened counts too";
    game.Settle();
    game.Deck().PlayCard(game.Deck().Hand().front());
    // Being played takes a card out of the hand and on to a pile, but it must fly once and not
    // twice.
    EXPECT_EQ(CardFlightView::ActiveCount(), 1);
    game.Settle();

    game.Deck().DiscardHand();
    // Of the five dealt, one was discarded and one played, so three are left to fly.
    EXPECT_EQ(CardFlightView::ActiveCount(), 3);
    game.Deck().DrawCards(5);
    // Three in the air and five drawn would be eight; the cap holds them at five and is logged
    // once, not for each card left out.
    EXPECT_EQ(CardFlightView::ActiveCount(), 5);
    EXPECT_EQ(game.log.Count("同屏卡牌动画已达上限（5 张）"), 1);
    EXPECT_FALSE(game.log.Has("算不出手牌落点"));
}

}  // namespace
}  // namespace battle_screen
