// Plays one run for each seed on the command line, until its first defeat, and prints a line about it:
//   SEED won|lost|stuck FLOOR ENEMIES
// The player bot does everything but the battles, whose plays go straight to the deck with the screen left out.

#include <fmt/core.h>

#include "base/text.h"
#include "battle/fight/fight_manager.h"
#include "battle/launch/launch_hooks.h"
#include "battle/units/combatant.h"
#include "documents/clue_board/clue_board_progress.h"
#include "engine/scene/scenes.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"
#include "support/core/greedy_policy.h"
#include "support/game/game_driver.h"
#include "support/game/player_bot.h"

namespace {

using battle::FightManager;

constexpr int MostActions = 50'000;
constexpr int MostPlays = 2'000;

std::string EnemiesOf(const FightManager& fight) {
    std::vector<std::string> names;
    for (const auto& enemy : fight.Enemies()) names.push_back(enemy->Name());
    return base::Join(names, "+");
}

void Fight(const FightManager& fight) {
    battle::DeckManager& deck = *engine::Scenes::FindFirst<battle::DeckManager>();
    for (int plays = 0; plays < MostPlays && !fight.IsBattleOver(); ++plays) {
        const auto play = test::greedy::ChoosePlay(deck);
        if (!play || !deck.PlayCard(*play)) deck.EndPlayerTurn();
    }
}

std::string PlayRun(int seed) {
    test::GameDriver game;
    run::RandomManager::SetSeedSource([seed] { return seed; });
    battle::LaunchHooks::Current() = {};
    engine::Scenes::Load("Floor1");
    game.Step();

    test::PlayerBot bot(game);
    for (int actions = 0; actions < MostActions; ++actions) {
        if (documents::ClueBoardProgress::IsUnlocked()) return base::Format("won {} -", run::RunState::Floor());
        if (test::PlayerBot::Look() != test::Sight::Battle) {
            bot.Act();
            continue;
        }
        const FightManager& fight = *engine::Scenes::FindFirst<FightManager>();
        Fight(fight);
        if (fight.State() == battle::BattleState::Victory) continue;
        return base::Format("{} {} {}", fight.IsBattleOver() ? "lost" : "stuck", run::RunState::Floor(),
                            EnemiesOf(fight));
    }
    return base::Format("stuck {} {}", run::RunState::Floor(), test::PlayerBot::Look());
}

}  // namespace

int main(int argc, char** argv) {
    for (const char* seed : std::span(argv, argc).subspan(1)) fmt::print("{} {}\n", seed, PlayRun(std::stoi(seed)));
}
