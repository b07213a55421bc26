/*
 * Covers the movement of cards between draw pile, hand and discard pile, first in CardPiles alone
 * and then through a DrawSystem that follows a fight. CardPiles gets its shuffle as a function,
 * which makes the order predictable, and announces changes through events that the fixture
 * records. DrawSystem fills and empties its piles as the fight starts, passes turns and ends, so
 * the components must be in the scene before StartFight.
 */
#include <gmock/gmock.h>

#include "battle/deck/draw_system.h"
#include "battle/fight/rounds_manager.h"
#include "support/core/test_battle.h"

namespace battle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Three cards in piles that "shuffle" by reversing.
class CardPilesTest : public testing::Test {
protected:
    CardPilesTest() {
        // The null entry is dropped, leaving three cards. The deck is set before the
        // subscriptions, so events starts out empty for each test.
        piles.SetDeck({a, nullptr, b, c});
        piles.Changed.Subscribe([this] { events.push_back("changed"); }).Detach();
        piles.CardMoved.Subscribe([this](auto...) { events.push_back("moved"); }).Detach();
        piles.Shuffled.Subscribe([this](auto... what) { events.push_back(base::Format("{} {}", what...)); }).Detach();
    }

    const CardPtr a = rules::MakeCard(nullptr), b = rules::MakeCard(nullptr), c = rules::MakeCard(nullptr);
    std::vector<std::string> events;
    CardPiles piles{[](CardList& cards) { std::ranges::reverse(cards); }};
};

TEST_F(CardPilesTest, ADrawReshufflesAndSaysWhyItStopped) {
    EXPECT_EQ(piles.MoveAll(CardZone::DrawPile, CardZone::DiscardPile), 3);
    // The empty draw pile takes in the discard pile, reversed from a, b, c to c, b, a, and the
    // draw stops after three because both piles are then empty.
    EXPECT_EQ(piles.Draw(5), 3);
    EXPECT_THAT(piles.Hand(), ElementsAre(c, b, a));
    EXPECT_EQ(piles.LastStopReason(), DrawStopReason::PilesExhausted);

    piles.SetHandLimit(3);
    // Both piles are empty as well, but the full hand is the reason given.
    EXPECT_EQ(piles.Draw(1), 0);
    EXPECT_EQ(piles.LastStopReason(), DrawStopReason::HandFull);
    EXPECT_THAT(events, ElementsAre("moved", "moved", "moved", "changed", "DiscardPile 3", "changed", "changed"));
}

TEST_F(CardPilesTest, ReshuffledCardsGoBelowTheDrawPile) {
    piles.MoveCard(a, CardZone::DrawPile, CardZone::DiscardPile);
    piles.MoveCard(b, CardZone::DrawPile, CardZone::DiscardPile);
    EXPECT_EQ(piles.ShuffleDiscardIntoDrawPile(), 2);
    // The front of the list is the top: c stays there, and the discarded a, b go in below it as b,
    // a.
    EXPECT_THAT(piles.DrawPile(), ElementsAre(c, b, a));
}

TEST_F(CardPilesTest, ImpossibleMovesRaiseNothingButAFullHandIsNoObstacle) {
    EXPECT_FALSE(piles.MoveCard(a, CardZone::Hand, CardZone::DiscardPile));
    EXPECT_FALSE(piles.MoveCard(a, CardZone::DrawPile, CardZone{7}));
    EXPECT_EQ(piles.MoveAll(CardZone::DrawPile, CardZone::DrawPile), 0);
    EXPECT_EQ(piles.MoveAll(CardZone::Hand, CardZone::DrawPile), 0);
    // A card that is not in the source zone, an unknown zone, a move within one zone and an empty
    // source are each turned down without an event.
    EXPECT_THAT(events, IsEmpty());

    // The hand limit restrains Draw, not a direct move.
    piles.SetHandLimit(0);
    EXPECT_TRUE(piles.MoveCard(a, CardZone::DrawPile, CardZone::Hand));
}

TEST(DrawSystem, FollowsABattleThatIsLaidOutInTheScene) {
    test::TestCore game;
    const auto hero = engine::Node::Create("玩家");
    hero->Add<Combatant>()->Configure(Faction::Player, 0);
    engine::Node::Create("敌人")->Add<Combatant>();
    // Added before a FightManager exists in the scene, this system is dealt nothing, although it
    // has a card to deal.
    const auto tooEarly = engine::Node::Create("旁观者")->Add<DrawSystem>();
    tooEarly->startingDeck = {test::LoadCard("敲键盘")};
    const auto controller = engine::Node::Create("战斗");
    controller->Add<RoundsManager>();
    const auto fight = controller->Add<FightManager>();
    const auto cards = hero->Add<DrawSystem>([](DrawSystem& system) {
        system.startingDeck.assign(12, test::LoadCard("铁饭碗"));
        system.openingHandSize = 3;
        system.cardsPerTurn = 2;
        system.shuffleDeckAtBattleStart = false;
    });

    fight->StartFight();
    // The opening hand of 3 and the first turn's 2 cards arrive together.
    EXPECT_EQ(cards->Piles().HandCount(), 5);
    EXPECT_EQ(tooEarly->Piles().HandCount(), 0);

    fight->EndTurn();
    EXPECT_EQ(cards->Piles().DiscardPileCount(), 5) << "retain means nothing here";
    EXPECT_EQ(cards->Piles().HandCount(), 2);

    fight->ForceEndBattle(BattleState::Victory);
    EXPECT_EQ(cards->Piles().HandCount() + cards->Piles().DrawPileCount() + cards->Piles().DiscardPileCount(), 0);
}

}  // namespace
}  // namespace battle
