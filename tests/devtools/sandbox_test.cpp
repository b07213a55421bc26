/*
 * Tests the playground that builds a battle from the fields of its component and can play it by
 * itself. One test runs the shipped scene to its end; the others load a scene made from JSON with
 * just the fields they need. Between them they check the fixed deal, the opening poison, the
 * choice of a target and the limit on automatic steps.
 */
#include <gmock/gmock.h>

#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/log/battle_log_file.h"
#include "battle/units/health.h"
#include "devtools/sandbox/combat_playground.h"
#include "engine/scene/scenes.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/card_instance.h"
#include "support/game/game_driver.h"

namespace devtools {
namespace {

using engine::Ref;
using testing::IsEmpty;

Ref<CombatPlayground> Playground() {
    return engine::Scenes::FindFirst<CombatPlayground>();
}

// The fields are pasted into the JSON object after the class, so they must be written as pairs
// without a trailing comma.
void LoadSandbox(test::GameDriver& game, std::string_view fields) {
    game.LoadScene(
        "Sandbox",
        base::Format(R"([{{"name": "调试台", "components": [{{"class": "CombatPlayground", {}}}]}}])", fields));
}

TEST(Sandbox, TheShippedScenePlaysItselfToAnEndAndWritesTheBattleLog) {
    test::GameDriver game("BattleSandbox");
    game.Wait(1);
    game.Screenshot("dev_sandbox");
    ASSERT_TRUE(game.StepUntil([] { return Playground()->Fight()->IsBattleOver(); }, 120));
    // Running on after the end gives a repeated settlement the time to appear, which the count of
    // one below would catch.
    game.Wait(2);

    EXPECT_TRUE(game.log.Has("搭场完成：玩家 80 血（不带初始力量），2 个敌人，牌组 11 张（种子 12345）。"));
    EXPECT_TRUE(game.log.Has("出牌「推诿」→ 自己"));
    EXPECT_EQ(game.log.Count("[CombatPlayground] === 结算 ==="), 1);
    EXPECT_THAT(base::ReadFile(battle::BattleLogFile::FilePath()), testing::HasSubstr("敲键盘"));
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(Sandbox, WithoutAutoPlayItWaitsWithTheFirstEnemyPoisonedAndTheSameHandEveryTime) {
    test::GameDriver game;
    const auto deal = [&] {
        // No seed is given, so equal hands after two loads mean that the playground deals from a
        // fixed one.
        LoadSandbox(game, R"("autoPlay": false, "deckOverride": "Setups/卡牌测试牌组")");
        game.Wait(1);
        return battle::DeckManager::DescribePile(&Playground()->Deck()->Piles().Zone(battle::CardZone::Hand));
    };
    const std::string firstHand = deal();
    EXPECT_EQ(deal(), firstHand);

    const Ref<battle::FightManager> fight = Playground()->Fight();
    EXPECT_TRUE(fight->IsWaitingForPlayer());
    ASSERT_EQ(fight->Enemies().size(), 2u);
    ASSERT_EQ(fight->Enemies()[0]->Buffs()->Count(), 1);
    EXPECT_EQ(fight->Enemies()[0]->Buffs()->Buffs()[0]->Stacks(), 3);
    EXPECT_EQ(fight->Enemies()[1]->Buffs()->Count(), 0);

    Playground()->BuildBattle();
    EXPECT_TRUE(game.log.Has("已经搭过一次场了"));
    // A second call to BuildBattle must leave the running battle in place and only say so.
    EXPECT_EQ(Playground()->Fight(), fight);
}

TEST(Sandbox, AutoPlayAimsAtTheFirstOfTheWeakestLivingEnemies) {
    test::GameDriver game;
    LoadSandbox(game, R"("autoPlay": false, "enemyCount": 4, "deckOverride": "Setups/起始牌组")");
    const battle::CombatantList enemies = Playground()->Fight()->Enemies();
    // The dead enemy has the least health of all and must still be passed over. The enemies at
    // index 2 and 3 tie at 7, below the unhurt one at index 1, so index 2 wins.
    enemies[0]->Health()->Kill();
    enemies[2]->Health()->SetHealth(7);
    enemies[3]->Health()->SetHealth(7);

    const AutoPlayer player(Playground()->Fight(), Playground()->Deck(), {});
    const rules::CardList cards = Playground()->Deck()->Piles().AllCards();
    // A card that needs a target is required here, since others are not aimed at an enemy.
    const auto attack = std::ranges::find_if(cards, &rules::CardInstance::RequiresTarget);
    EXPECT_EQ(player.PickTarget(*attack), &enemies[2]->Owner());
}

TEST(Sandbox, TheStepLimitIsReportedOnlyForABattleThatIsStillRunning) {
    for (const bool endsOnTheLastStep : {false, true}) {
        test::GameDriver game;
        // The player's huge health keeps the battle from being lost, and the short delay lets 500
        // steps fit into the 520 frames below.
        LoadSandbox(game, R"("playerHealth": 100000000, "enemyCount": 1, "stepDelay": 0.001, "logTurns": false)");
        const Ref<battle::FightManager> fight = Playground()->Fight();
        // The first enemy starts with poison, which could end the battle long before the limit.
        fight->Enemies()[0]->Buffs()->ClearAllBuffs();
        const auto ending = fight->EnemyTurnStarted.Subscribe([&](Ref<battle::Combatant>) {
            // Ending the battle in the enemy's turn of round 500 makes the last permitted step
            // also the final one, where the warning would be wrong. Left alone, the battle goes on
            // to round 501 and the limit is reported.
            if (endsOnTheLastStep && fight->RoundNumber() == 500) fight->ForceEndBattle(battle::BattleState::Victory);
        });
        game.Step(520);

        EXPECT_TRUE(game.log.Has("没有配置 deckOverride"));
        EXPECT_EQ(fight->RoundNumber(), endsOnTheLastStep ? 500 : 501);
        EXPECT_EQ(game.log.Has("达到 500 步上限"), !endsOnTheLastStep);
    }
}

}  // namespace
}  // namespace devtools
