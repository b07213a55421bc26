/*
 * Pins down how DeckManager plays a card: the checks and their messages, then the effect, the
 * payment and the move to the next pile. TestBattle sets up the hand, enemies and energy, and
 * ScriptedCard lets a test run its own code at the moment of the effect. PlayCard either completes
 * or leaves the card in hand and unpaid, with a text for the player in LastPlayRejection where
 * there is one. CanPlayCard is the cheaper question and checks less.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "rules/cards/card_play_context.h"
#include "rules/cards/text/card_display_value.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using rules::CardPlayContext;
using rules::TargetMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Card data whose effect is supplied by the test, for looking at the battle or failing in the
// middle of a play. By default it does nothing.
class ScriptedCard final : public rules::CardData {
public:
    std::function<void(const CardPlayContext&)> effect = [](auto&) {};

    void Play(const CardPlayContext& context) const override { effect(context); }
};

ScriptedCard* MakeScripted(TargetMode targeting) {
    auto* card = engine::Assets::Create<ScriptedCard>("试验");
    card->targeting = targeting;
    return card;
}

TEST(CardPlay, TheEffectComesFirstThenThePaymentThenTheDestination) {
    TestBattle battle({Enemy()}, {.hand = {"推诿"}});
    battle::DeckManager& deck = battle.Deck();
    Names events;
    ScriptedCard* data = MakeScripted(TargetMode::Self);
    data->exhaust = true;
    // The effect still sees the card in hand and the full 3 energy. It raises the cost to 3, yet
    // the play is charged 1, taking energy from 3 to 2: the price is settled before the effect
    // runs.
    data->effect = [&](auto&) {
        events.push_back(base::Format("效果 手牌{} 能量{}", deck.HandCount(), deck.Energy()));
        data->cost = 3;
    };
    const Card card = battle.Give(data);
    const auto played = deck.CardPlayed.Subscribe([&](Card) { events.push_back("打出"); });
    const auto hand = deck.HandChanged.Subscribe([&] { events.push_back(base::Format("手牌{}", deck.HandCount())); });
    const auto energy = deck.EnergyChanged.Subscribe([&](int now) { events.push_back(base::Format("能量{}", now)); });
    const auto exhausted = deck.CardExhausted.Subscribe([&](Card, auto) { events.push_back("消耗"); });

    EXPECT_TRUE(deck.PlayCard(card));
    EXPECT_THAT(events, ElementsAre("效果 手牌2 能量3", "打出", "手牌2", "能量2", "消耗", "手牌1"));
}

TEST(CardPlay, ARefusalSaysWhyAndChangesNothing) {
    TestBattle battle({Enemy().Called("阵亡者"), Enemy()},
                      {.hand = {"敲键盘", "掀桌", "废纸", "义体装配", "销毁记录", "优化", "心流"}});
    battle::DeckManager& deck = battle.Deck();
    const Card needsDiscard = battle.Give(MakeScripted(TargetMode::DiscardCard));
    const Card unknownMode = battle.Give(MakeScripted(TargetMode{9}));
    battle.EnemyAt(0)->Health()->Kill();
    battle.SetEnergy(2);
    const Card stranger = NewCard("推诿");
    const Card strike = battle.InHand("敲键盘");

    // Each row is refused by a different check. An empty forPlayer means that the reason goes to
    // the log alone. The seven cards dealt and the two given make the hand of 9 that must survive
    // each refusal, along with the 2 energy.
    const struct {
        battle::CardPlay play;
        const char* forPlayer;
        const char* logLine;
    } refusals[] = {
        {{}, "", "收到了 null 卡牌"},
        {{stranger}, "", "「推诿」不在手牌里"},
        {{battle.InHand("废纸")}, "这张牌无法打出（状态牌）。", "「废纸」是不可打出的状态牌"},
        {{battle.InHand("掀桌")}, "", "能量不足：「掀桌」需要 3，当前 2。"},
        {{strike}, "", "需要指定一个敌人目标"},
        {{strike, &battle.Player()->Owner()}, "", "需要指定一个敌人目标"},
        {{strike, &battle.EnemyAt(0)->Owner()}, "", "目标 阵亡者 已经阵亡了。"},
        {{unknownMode}, "", "未知的目标模式 9。"},
        {{battle.InHand("义体装配")}, "需要先选一个部位。", "需要先选一个部位才能打出"},
        {{.card = battle.InHand("优化"), .chosenDiscardCard = stranger},
         "选中的那张牌已经不在弃牌堆里了。",
         "不在弃牌堆里"},
        {{needsDiscard}, "需要先从弃牌堆里选一张牌。", "选一张牌才能打出"},
        {{battle.InHand("销毁记录")}, "需要先选一张手牌。", "选一张手牌才能打出"},
        {{.card = battle.InHand("销毁记录"), .chosenHandCard = stranger},
         "选中的那张牌已经不在手里了。",
         "不在手牌里了"},
        {{battle.InHand("心流")}, "需要至少 2 个已解放的义体部位（现在 0 个）。", "「心流」现在打不出去：需要至少"},
    };
    for (const auto& [play, forPlayer, logLine] : refusals) {
        SCOPED_TRACE(logLine);
        battle.log.Clear();
        EXPECT_FALSE(deck.PlayCard(play));
        // The text is replaced at each attempt, so a row with an empty text also shows that an
        // earlier message does not linger.
        EXPECT_EQ(deck.LastPlayRejection(), forPlayer);
        EXPECT_THAT(battle.log.Messages(), ElementsAre(HasSubstr(logLine)));
        EXPECT_EQ(deck.HandCount(), 9);
        EXPECT_EQ(deck.Energy(), 2);
    }
}

TEST(CardPlay, TheQuickTestLooksAtTheMomentTheEnergyAndTheTargetOnly) {
    TestBattle battle({Enemy(), Enemy()}, {.hand = {"敲键盘", "掀桌", "废纸"}});
    battle::DeckManager& deck = battle.Deck();
    const Card strike = battle.InHand("敲键盘");
    battle.EnemyAt(0)->Health()->Kill();
    battle.SetEnergy(2);
    // PlayCard refuses this status card, but the quick test does not look at that, so true here is
    // no promise that the play succeeds.
    EXPECT_TRUE(deck.CanPlayCard(battle.InHand("废纸")));
    EXPECT_FALSE(deck.CanPlayCard(battle.InHand("掀桌")));
    EXPECT_FALSE(deck.CanPlayCard(strike, &battle.EnemyAt(0)->Owner()));
    EXPECT_TRUE(deck.CanPlayCard(strike, &battle.EnemyAt(1)->Owner()));

    battle.Fight().PauseCombat();
    EXPECT_FALSE(deck.CanPlayCard(strike));
    EXPECT_FALSE(battle.Play(strike));
    EXPECT_EQ(deck.LastPlayRejection(), "战斗暂停中，恢复后才能出牌。");

    battle.Fight().ResumeCombat();
    battle.Win();
    EXPECT_FALSE(deck.CanPlayCard(strike));
    EXPECT_FALSE(deck.PlayCard(strike));
    EXPECT_TRUE(battle.log.Has("战斗不在进行中"));
}

TEST(CardPlay, AnAreaCardAimsAtTheLivingAndAFaceShowsTheHoveredTargetsNumbers) {
    TestBattle battle({Enemy().With("易伤", 1, 2), Enemy(), Enemy()});
    battle.EnemyAt(1)->Health()->Kill();
    Names targets;
    ScriptedCard* data = MakeScripted(TargetMode::AllEnemies);
    data->effect = [&](const CardPlayContext& context) {
        EXPECT_FALSE(context.Target());
        for (const auto& target : context.Targets()) targets.push_back(target->Name());
    };
    // The target passed in is ignored by an area card: the context has no single target, and its
    // list leaves out the dead second enemy.
    battle.GiveAndPlay(data, {.target = 0});
    EXPECT_THAT(targets, ElementsAre("敌人1", "敌人3"));

    // The hovered enemy's debuff raises the 6 per hit to 9; without a target the plain 6 is shown.
    EXPECT_EQ(battle.Deck().GetDisplayValue(battle.InHand("敲键盘"), &battle.EnemyAt(0)->Owner()).PerHit, 9);
    EXPECT_EQ(battle.Deck().GetDisplayValue(battle.InHand("敲键盘")).PerHit, 6);
}

TEST(CardPlay, ACardWhoseEffectFailsStaysInTheHandUnpaid) {
    TestBattle battle({Enemy()}, {.hand = {"敲键盘"}});
    ScriptedCard* data = MakeScripted(TargetMode::Self);
    data->effect = [&](const CardPlayContext& context) {
        EXPECT_FALSE(battle.Play("敲键盘")) << "no second card while one resolves";
        // What the effect did before throwing is not undone, so this shield is still there after
        // the failed play.
        context.AddShieldTo(context.Caster(), 4);
        throw std::runtime_error("坏了");
    };
    EXPECT_FALSE(battle.GiveAndPlay(data));
    EXPECT_THAT(battle.log.Errors(), ElementsAre(HasSubstr("打出「试验」时抛了异常")));
    EXPECT_THAT(battle.Hand(), ElementsAre("敲键盘", "试验"));
    EXPECT_EQ(battle.Energy(), 3);
    EXPECT_EQ(battle.PlayerShield(), 4);

    // The failure must also release the guard against nested plays, or no further card could be
    // played. Only this second card is counted.
    EXPECT_TRUE(battle.Play("敲键盘"));
    EXPECT_EQ(battle.Fight().GetResult().CardsPlayed, 1);
}

TEST(CardPlay, TheWinningCardIsCountedOncePaidAndPutAway) {
    // Six health is exactly one hit, so the battle ends inside the card's effect. The payment, the
    // discard and the count must still follow, and the outcome must include the card.
    TestBattle battle({Enemy().Health(6)}, {.hand = {"敲键盘"}});
    EXPECT_TRUE(battle.Play("敲键盘"));
    EXPECT_EQ(battle.Energy(), 2);
    EXPECT_THAT(battle.DiscardPile(), ElementsAre("敲键盘"));
    EXPECT_EQ(battle.Fight().GetResult().CardsPlayed, 1);
    EXPECT_EQ(battle.AwaitOutcome().Result.CardsPlayed, 1);
}

TEST(CardPlay, AnEnemysLimitHoldsForItsKindAndItsTurns) {
    // The enemy limits attacks on its first turn and only blocks on its second. The limit
    // therefore holds for the player's next turn, where it spares other kinds of card, and is gone
    // in the turn after that.
    TestBattle battle({Enemy().Limits(rules::CardKind::Attack, 1).Blocks(1)});
    battle.EndTurn();
    EXPECT_TRUE(battle.GiveAndPlay("推诿"));
    EXPECT_TRUE(battle.Play("敲键盘"));
    EXPECT_FALSE(battle.Play("敲键盘"));
    EXPECT_EQ(battle.Deck().LastPlayRejection(), "本回合只能打出 1 张攻击牌。");
    EXPECT_TRUE(battle.GiveAndPlay("推诿"));
    // A successful play clears the message left by the refused attack.
    EXPECT_THAT(battle.Deck().LastPlayRejection(), IsEmpty());

    battle.EndTurn();
    EXPECT_TRUE(battle.GiveAndPlay("敲键盘"));
    EXPECT_TRUE(battle.GiveAndPlay("敲键盘"));
    EXPECT_EQ(battle.Deck().PlayLimitCountThisTurn(), 0);
}

}  // namespace
}  // namespace test
