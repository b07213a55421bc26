/*
 * Sets up the game for the measurements and drives it to repeatable states. `ShippedHooks` adds
 * sound, drawing control and a fixed row of seeds to the app's own start-up hooks, and `Game`
 * starts with them. For battles, `StartRun` comes first, then `Launch`, then `MakeMove` or
 * `SettleBattleScreen` to carry the battle on. `StageBusiestBattle` joins these steps into one
 * crowded, resting screen that the frame measurements share.
 */
#include "game.h"

#include "battle/enemies/monster_pool.h"
#include "battle/units/combatant.h"
#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/screen/battle_hud_screen.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/draw/renderer.h"
#include "engine/scene/scenes.h"
#include "measure.h"
#include "rules/cards/deck_config.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "support/core/greedy_policy.h"
#include "support/core/test_battle.h"
#include "support/game/player_bot.h"

namespace bench {
namespace {

using battle::BattleLauncher;
using engine::Assets;
using engine::Ref;

constexpr int Seed = 1;
constexpr int FullHand = 10;

// Decides before each frame whether the renderer draws it. It lives in the engine as a service, so
// `Game::DrawEvery` can reach it without a `Game` at hand.
class DrawingSwitch final : public engine::Service {
public:
    int interval = 1;

private:
    // With an interval of 30, frames 30, 60 and so on are drawn. For 0 the first test fails, which
    // avoids a division by zero and leaves the count where it was.
    void PollInput() override { engine::Renderer::Current().SetDrawing(interval > 0 && ++_frame % interval == 0); }

    int _frame = 0;
};

engine::StartupHooks ShippedHooks() {
    engine::StartupHooks hooks = app::GameHooks();
    hooks.reset.push_back(engine::Audio::OpenDevice);
    hooks.reset.push_back([] { Game::DrawEvery(1); });
    // The source hands out 1, 2, 3 and so on. Its counter is made anew whenever the hook runs, so
    // each start repeats the same seeds.
    hooks.reset.push_back([] { run::RandomManager::SetSeedSource([seed = Seed]() mutable { return seed++; }); });
    return hooks;
}

const battle::BattleSetup* ShippedSetup() {
    return Assets::Load<battle::BattleSetup>("Setups/实习生");
}

void AddBuffs(battle::Combatant& unit, std::initializer_list<const char*> names) {
    for (const char* name : names) unit.Buffs()->AddBuff(test::LoadBuff(name), 2);
}

}  // namespace

std::string FloorName(int floor) {
    return base::Format("Floor{}", floor);
}

EmptyWindow::EmptyWindow() : Driver(FullHd) {
    // `ShippedHooks` is not used here, so no `DrawingSwitch` turns drawing on; it has to be done
    // before the step that draws.
    engine::Renderer::Current().SetDrawing(true);
    Step();
}

Game::Game(std::string_view firstScene) : Driver(FullHd, ShippedHooks(), firstScene) {}

void Game::DrawEvery(int interval) {
    engine::Engine::Current().Get<DrawingSwitch>().interval = interval;
}

void Game::BeginRun() {
    // The way to the first floor is played undrawn. Afterwards the interval is 1, whatever it was
    // before, and the last step draws the floor.
    DrawEvery(0);
    const auto isFree = [] {
        return test::PlayerBot::Look() == test::Sight::Walking && run::GameFlag::Get("开场.看过");
    };
    Require(test::PlayerBot(*this).PlayUntil(isFree), "the bot reaches the first floor");
    DrawEvery(1);
    Step();
}

void Game::Enter(std::string_view scene) {
    Require(engine::Scenes::Load(scene), "the scene exists");
    // These steps are part of the time that `MeasureFloorLoads` takes.
    Step(2);
}

void StartRun() {
    run::RunState::Reset();
    run::RunState::StartNewRun(ShippedSetup());
}

std::vector<battle::BattleRequest> ShippedBattles() {
    std::vector<battle::BattleRequest> requests;
    for (const auto* pool : Assets::LoadAll<battle::MonsterPool>("Pools/Monsters")) {
        for (const std::optional<battle::MonsterGroup>& group : pool->groups) {
            // Empty slots in a pool are skipped. Set-up and seed are left out because `Launch`
            // fills them in.
            if (group) requests.push_back({.enemies = group->members, .battleBackground = group->battleBackground});
        }
    }
    return requests;
}

Ref<BattleLauncher> Launch(battle::BattleRequest request) {
    // These three fields are overwritten whatever the caller put there; the caller's own request
    // stays as it was, since this is a copy.
    request.setup = ShippedSetup();
    request.randomSeed = Seed;
    request.autoCleanup = false;
    const Ref<BattleLauncher> launcher = engine::Node::Create("战斗")->Add<BattleLauncher>();
    Require(launcher->Begin(&request), "the battle starts");
    return launcher;
}

void MakeMove(battle::DeckManager& deck) {
    const std::optional<battle::CardPlay> play = test::greedy::ChoosePlay(deck);
    // A refused card ends the turn too, so a loop of moves cannot hang on a card that will not
    // play.
    if (!play || !deck.PlayCard(*play)) deck.EndPlayerTurn();
}

void SettleBattleScreen(test::TestEngine& game) {
    // Without a limit, a screen that never comes to rest would hang the measurement; after 600
    // frames it throws instead.
    constexpr int MostFrames = 600;
    for (int frame = 0; frame < MostFrames; ++frame) {
        game.Step();
        const auto hud = battle_screen::BattleHudScreen::Live();
        if (hud && hud->IsFullyShown() && battle_screen::CardFlightView::ActiveCount() == 0) return;
    }
    Require(false, "the battle screen comes to rest");
}

Ref<BattleLauncher> StageBusiestBattle(test::TestEngine& game) {
    StartRun();
    // The extra health lets the player outlast the rounds that `TimeEndsOfTurns` plays. Healing
    // comes second, so that it fills up to the raised maximum.
    run::RunState::IncreaseMaxHealth(900);
    run::RunState::FullHeal();
    // The cards must join the run before `Launch` starts the battle with it.
    for (const rules::CardData* card : Assets::Load<rules::DeckConfig>("Setups/卡牌测试牌组")->Cards()) {
        run::RunState::AddCardFromData(card);
    }
    battle::BattleRequest request{.battleBackground = Assets::Load<engine::Sprite>("Art/Backgrounds/Floor5")};
    for (const std::string name : {"网线蟒", "监控眼", "公章巨像", "过载机柜"}) {
        request.enemies.push_back(Assets::Load<battle::EnemyData>("Enemies/" + name));
    }
    const Ref<BattleLauncher> launcher = Launch(request);
    SettleBattleScreen(game);

    for (const auto& enemy : launcher->Enemies())
        AddBuffs(*enemy, {"力量", "敏捷", "再生", "中毒", "易伤", "虚弱", "脆弱"});
    AddBuffs(*launcher->Player(), {"力量", "敏捷", "再生", "中毒", "易伤", "虚弱", "脆弱", "能力/余热护盾",
                                   "能力/冗余装甲", "能力/应激护甲", "能力/散热循环", "能力/能量回收"});
    // Draws only what is missing: 5 cards in hand mean 5 more. The check below catches a draw that
    // brings fewer.
    launcher->Deck()->DrawCards(FullHand - base::Count(launcher->Deck()->Hand()));
    Require(base::Count(launcher->Deck()->Hand()) == FullHand, "the hand is full");
    // The cards just drawn are still flying, so the screen has to settle a second time.
    SettleBattleScreen(game);
    game.Wait(1);
    return launcher;
}

}  // namespace bench
