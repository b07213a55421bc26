/*
 * Drives battle::DeckManager through whole battles and checks how cards, energy and player turns
 * move. A test sets up the piles by card name, subscribes to deck events where order or timing
 * matters, then calls the deck directly or ends turns and reads back piles, counters and log.
 * Cards go from the draw pile to the hand and on to the discard or exhaust pile, and the discard
 * pile refills the draw pile when a draw runs out. The closing tests cover energy and when a
 * player turn may begin or end.
 */
#include <gmock/gmock.h>

#include "battle/fight/rounds_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The count must not be negative, as the cast to size_t would turn it into a huge size.
std::vector<CardName> Copies(int count, const char* name) {
    return std::vector<CardName>(static_cast<size_t>(count), name);
}

// Loops over a separate CardList built from the hand, because DiscardFromHand takes cards out of
// the hand while the loop is still running.
void DiscardWholeHand(battle::DeckManager& deck) {
    for (const Card& card : battle::CardList(deck.Hand())) deck.DiscardFromHand(card);
}

TEST(Deck, ADrawRunsOnIntoTheReshuffledDiscardPile) {
    TestBattle battle({Enemy()}, {.deck = Copies(2, "敲键盘"), .hand = Copies(4, "推诿")});
    DiscardWholeHand(battle.Deck());
    std::string events;
    const auto drawn = battle.Deck().CardDrawn.Subscribe([&](Card) { events += "抽"; });
    const auto shuffled = battle.Deck().Shuffled.Subscribe([&] { events += "洗"; });
    const auto changed = battle.Deck().HandChanged.Subscribe([&] { events += "变"; });

    // Two cards come from the draw pile, the four discarded ones are shuffled in, and three more
    // follow. HandChanged is raised once for the whole draw, after the last card.
    EXPECT_EQ(battle.Deck().DrawCards(5), 5);
    EXPECT_EQ(events, "抽抽洗抽抽抽变");
    EXPECT_THAT(battle.Hand(), ElementsAre("敲键盘", "敲键盘", "推诿", "推诿", "推诿"));

    // One card of the six is left and the discard pile is empty, so the draw falls short and
    // returns 1. The next draw finds nothing and must raise no event.
    EXPECT_EQ(battle.Deck().DrawCards(5), 1);
    events.clear();
    EXPECT_EQ(battle.Deck().DrawCards(5), 0);
    EXPECT_EQ(events, "");
}

TEST(Deck, AFullHandTakesNoMoreCards) {
    TestBattle battle({Enemy()}, {.deck = Copies(5, "敲键盘"), .hand = Copies(9, "推诿")});
    // Leaves 8 cards in hand. With a limit of 10, a draw of 5 takes 2 and leaves the other 3 in
    // the draw pile.
    battle.Deck().DiscardFromHand(battle.InHand("推诿"));
    EXPECT_EQ(battle.Deck().DrawCards(5), 2);
    EXPECT_EQ(battle.Deck().DrawPileCount(), 3);
    // Both ways of retrieving a card must refuse on a full hand and leave the card where it is, in
    // the discard pile.
    EXPECT_FALSE(battle.Deck().RetrieveFromDiscard(battle.InDiscardPile("推诿")));
    EXPECT_EQ(battle.Deck().RetrieveRandomFromDiscard(), nullptr);
    EXPECT_EQ(battle.Deck().DiscardPileCount(), 1);
}

TEST(Deck, ADrawStopsWhenItsReshuffleHasFilledTheHand) {
    TestBattle battle({Enemy()}, {.hand = Copies(10, "推诿")});
    DiscardWholeHand(battle.Deck());
    for (int i = 0; i < 9; ++i) battle.Give("敲键盘");
    // The listener draws from inside the reshuffle and takes the hand from 9 to 10. The outer draw
    // has to look at the room again after Shuffled, or it would add an eleventh card.
    const auto drawing = battle.Deck().Shuffled.Subscribe([&] { battle.Deck().DrawCards(1); });
    battle.Deck().DrawCards(1);
    EXPECT_EQ(battle.Deck().HandCount(), 10);
}

// The three innate cards are added behind 17 ordinary ones, so without special treatment they
// would seldom all be in the opening hand of 5. They come first, in any order among themselves,
// and the logged composition is the one from before the shuffle.
TEST(Deck, InnateCardsOpenTheBattle) {
    std::vector<CardName> deck = Copies(17, "敲键盘");
    deck.insert(deck.end(), {"带薪年假", "带薪年假", "义体装配+"});
    TestBattle battle({Enemy()}, {.deck = deck});
    const Names hand = battle.Hand();
    ASSERT_EQ(hand.size(), 5u);
    EXPECT_THAT(Names(hand.begin(), hand.begin() + 3),
                testing::UnorderedElementsAre("带薪年假", "带薪年假", "义体装配+"));
    EXPECT_TRUE(battle.log.Has("洗牌前构成=敲键盘×17 / 带薪年假×2 / 义体装配+×1（共 20 张）"));
}

// Builds the scene by hand, with the deck on a child of the node that holds the fight. The inline
// list has 2 slots, but the null one gives no card, so the log counts 1, already upgraded by the
// debug switch.
TEST(Deck, InASceneItFindsItsFightAndFallsBackOnItsInlineCards) {
    TestCore game;
    const auto root = engine::Node::Create("战斗");
    root->Add<battle::RoundsManager>()->energyPerTurn = 4;
    const auto fight = root->Add<battle::FightManager>();
    const auto deck = engine::Node::Create("玩家", root)->Add<battle::DeckManager>();
    deck->Self()->Configure(battle::Faction::Player, 0);
    deck->inlineDeck = {LoadCard("推诿"), nullptr};
    deck->debugUpgradeAllCards = true;
    // Registered before StartFight, so the battle's start drops it: energy is the 4 of
    // energyPerTurn and not 13.
    deck->AddTurnEnergyBonus([] { return 9; });

    fight->StartFight();
    EXPECT_TRUE(game.log.Has("牌组来源=临时牌组 inlineDeck（2 格），洗牌前构成=推诿+×1（共 1 张）"));
    EXPECT_EQ(deck->Energy(), 4) << "a bonus from before the battle is dropped";
    deck->EndPlayerTurn();
    EXPECT_EQ(deck->PlayerTurnCount(), 2);
}

// Clearing runs from the last card to the first: 推诿 is discarded, 铁饭碗 stays, 口头承诺 is exhausted as
// Ethereal, and 敲键盘 is discarded. Five new cards then join the kept one, which makes 6.
TEST(Deck, TheOldHandIsClearedLastCardFirstWhenTheNextTurnBegins) {
    TestBattle battle({Enemy().Attacks(1)},
                      {.deck = Copies(5, "掀桌"), .hand = {"敲键盘", "口头承诺", "铁饭碗", "推诿"}});
    std::vector<battle::CardExhaustCause> causes;
    const auto exhausted = battle.Deck().CardExhausted.Subscribe([&](Card, auto cause) { causes.push_back(cause); });
    int handInEnemyTurn = 0;
    // Samples the hand at the moment the enemy's hit lands, which shows that the old hand is still
    // held during the enemy's turn.
    const auto attacked =
        battle.Player()->Health()->Damaged.Subscribe([&](int) { handInEnemyTurn = battle.Deck().HandCount(); });

    battle.EndTurn();
    EXPECT_EQ(handInEnemyTurn, 4);
    EXPECT_THAT(battle.DiscardPile(), ElementsAre("推诿", "敲键盘"));
    EXPECT_THAT(battle.ExhaustPile(), ElementsAre("口头承诺"));
    EXPECT_THAT(causes, ElementsAre(battle::CardExhaustCause::Ethereal));
    EXPECT_THAT(battle.Hand(), ElementsAre("铁饭碗", "掀桌", "掀桌", "掀桌", "掀桌", "掀桌"));
}

// The three buffs add one energy at once, 4 in place of the usual 3, and one card to the turn's
// five draws.
TEST(Deck, LiberationsKeepTheHandOnceAndAddEnergyAndDraws) {
    using enum rules::CyberPart;
    TestBattle battle({Enemy()},
                      {.deck = Copies(20, "敲键盘"), .hand = {"口头承诺", "推诿"}, .parts = {眼部, 脊椎, 心脏}});
    for (const char* buff : {"义体/解放_眼部", "义体/解放_脊椎", "义体/解放_心脏"}) battle.BuffPlayer(buff, 3);
    EXPECT_EQ(battle.Energy(), 4);

    battle.EndTurn();
    // The whole old hand of 2 is kept, even the card that would be exhausted, and 6 cards are
    // drawn on top.
    EXPECT_EQ(battle.Deck().HandCount(), 2 + 6);
    battle.EndTurn();
    // The hand is not kept a second time: the old cards go, 口头承诺 to the exhaust pile, and 6 new
    // ones remain.
    EXPECT_EQ(battle.Deck().HandCount(), 6);
    EXPECT_THAT(battle.ExhaustPile(), ElementsAre("口头承诺"));
}

TEST(Deck, OnceTheTurnsShuffleIsSpentCardsKeepTheirOrder) {
    TestBattle battle({Enemy()},
                      {.deck = {"掀桌"}, .hand = {"敲键盘", "推诿", "秒回", "午休"}, .relics = {"Boss/褪黑素"}});
    // Uses up the one shuffle that the relic allows in this turn. The count is read afterwards, so
    // later shuffles show up against it.
    battle.Deck().ShuffleDrawPile();
    const int shuffles = battle.Deck().ShuffleCount();
    DiscardWholeHand(battle.Deck());

    EXPECT_EQ(battle.Deck().PushStatusCardsToDrawPile(LoadCard("废纸"), 2), 2);
    // Draws all 7 cards there are: 掀桌, the two pushed in behind it, then the discard pile in the
    // order it was filled. The refill moves the cards without shuffling, so ShuffleCount stays the
    // same.
    EXPECT_EQ(battle.Deck().DrawCards(7), 7);
    EXPECT_THAT(battle.Hand(), ElementsAre("掀桌", "废纸", "废纸", "敲键盘", "推诿", "秒回", "午休"));
    EXPECT_EQ(battle.Deck().ShuffleCount(), shuffles);

    battle.EndTurn();
    // The new turn has a shuffle again, and dealing needs it because the draw pile is empty.
    EXPECT_EQ(battle.Deck().ShuffleCount(), shuffles + 1);
}

TEST(Deck, ListenersThatMoveCardsNeitherLoseNorDoubleOne) {
    TestBattle battle({Enemy()}, {.deck = Copies(2, "敲键盘"), .hand = Copies(2, "推诿")});
    // Draws a card for each one exhausted, so the hand grows while ExhaustHand is still at work.
    // The newly drawn cards must not be exhausted along with the old ones.
    const auto drawing = battle.Deck().CardExhausted.Subscribe([&](Card, auto) { battle.Deck().DrawCards(1); });
    battle.Deck().ExhaustHand();
    EXPECT_THAT(battle.Hand(), ElementsAre("敲键盘", "敲键盘"));

    const Card ownFuel = battle.Give("销毁记录");
    // The card is offered as its own cost. It must end up once in the exhaust pile and not a
    // second time in the discard pile.
    EXPECT_TRUE(battle.Play(ownFuel, {.handCard = ownFuel}));
    EXPECT_THAT(battle.ExhaustPile(), ElementsAre("推诿", "推诿", "销毁记录"));
    EXPECT_THAT(battle.DiscardPile(), IsEmpty());
}

TEST(Energy, IsNeverNegativeHasNoCapAndAnnouncesOnlyChanges) {
    TestBattle battle({Enemy()});
    std::vector<int> announced;
    const auto changed = battle.Deck().EnergyChanged.Subscribe([&](int energy) { announced.push_back(energy); });
    // Adding 0 changes nothing and is not announced. The two calls after it announce a single 0
    // between them, since energy stops at 0 and staying there is no change.
    battle.Deck().GainEnergy(0);
    battle.Deck().GainEnergy(-5);
    battle.Deck().SetEnergy(-1);
    battle.Deck().SetEnergy(7);
    // A new turn sets energy back to 3; the unspent 7 is not carried over.
    battle.EndTurn();
    EXPECT_THAT(announced, ElementsAre(0, 7, 3));
}

TEST(Energy, BonusesCountUntilDisposedAndFailingSubscribersAreSkipped) {
    TestBattle battle({Enemy()});
    battle::DeckManager& deck = battle.Deck();
    // The returned handle is dropped, yet the bonus still counts in both turns below: it lasts
    // until Dispose is called, not for the handle's lifetime.
    deck.AddTurnEnergyBonus([] { return 1; });
    auto failing = deck.AddTurnEnergyBonus([]() -> int { throw std::runtime_error("坏了"); });
    battle::RegenHandle late;
    auto throwing = deck.TurnStartRegen.Subscribe([](auto&) { throw std::runtime_error("也坏了"); });
    // Adds its bonus while the turn's regeneration is being announced, and after another
    // subscriber has thrown. It still counts in the same turn: 3 + 1 + 2 = 6.
    auto adding = deck.TurnStartRegen.Subscribe([&](auto&) { late = deck.AddTurnEnergyBonus([] { return 2; }); });

    battle.EndTurn();
    EXPECT_EQ(deck.Energy(), 6);
    EXPECT_EQ(deck.MaxEnergy(), 6);
    EXPECT_THAT(battle.log.Errors(), Contains(HasSubstr("已跳过它：runtime_error: 坏了")));
    EXPECT_THAT(battle.log.Errors(), Contains(HasSubstr("TurnStartRegen 的一个订阅者抛异常")));

    // Stops the subscriber from adding a fresh bonus next turn. Disposing a handle twice does no
    // harm, and what remains is 3 + 1 = 4.
    adding.Reset();
    late.Dispose();
    late.Dispose();
    failing.Dispose();
    battle.EndTurn();
    EXPECT_EQ(deck.Energy(), 4);
}

TEST(PlayerTurn, BeginsOnlyOnceARound) {
    TestBattle battle({Enemy()});
    battle.Play("敲键盘");
    // Announces the same player turn again within round 1. Energy and hand must stay as the played
    // card left them, with no refill and no new deal.
    battle.Fight().PlayerTurnStarted.Raise(battle.Player());
    EXPECT_EQ(battle.Energy(), 2);
    EXPECT_EQ(battle.Deck().HandCount(), 4);
    EXPECT_TRUE(battle.log.Has("第 1 轮的玩家回合被重复开始"));
}

TEST(PlayerTurn, StaysOpenWhenItsEndIsRefused) {
    TestBattle battle({Enemy()});
    battle::DeckManager& deck = battle.Deck();
    // While combat is paused the fight refuses to end the turn, so the deck must not close its own
    // side of it either.
    battle.Fight().PauseCombat();
    deck.EndPlayerTurn();
    EXPECT_TRUE(deck.IsPlayerTurnActive());
    battle.Fight().ResumeCombat();

    // With a delay, the new hand is dealt before the scheduler has reached the player's phase.
    battle.Scheduler().phaseDelay = 0.1f;
    deck.EndPlayerTurn();
    // Steps until the deck has opened its turn, with a limit of 100 frames so that a failure
    // cannot hang the test.
    for (int frame = 0; frame < 100 && !deck.IsPlayerTurnActive(); ++frame) battle.Step();
    ASSERT_NE(battle.Scheduler().Phase(), battle::TurnPhase::PlayerTurn);
    deck.EndPlayerTurn();
    EXPECT_TRUE(deck.IsPlayerTurnActive());

    // Gives the scheduler time to reach the player's phase. Ending the turn works from then on,
    // which shows that the refused attempt left nothing stuck.
    battle.Wait(1);
    EXPECT_EQ(battle.Round(), 2);
    deck.EndPlayerTurn();
    battle.Wait(1);
    EXPECT_EQ(battle.Round(), 3);
}

}  // namespace
}  // namespace test
