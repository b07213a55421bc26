/*
 * Measures what only long play shows: battles fought per second, peak memory, and memory that
 * keeps growing. Each measurement runs in a child process and hands its numbers back to the
 * parent, which holds them against a budget. `Fight` plays one battle with the greedy policy, and
 * `Tour` strings scene loads and fights together for the growth figure.
 */
#include "battle/fight/fight_manager.h"
#include "devtools/runtime_log_file.h"
#include "figures.h"
#include "game.h"
#include "measure.h"
#include "run/story/game_progress.h"
#include "support/core/test_core.h"
#include "support/game/player_bot.h"

namespace bench {
namespace {

/// Often enough that whatever stays on the screen for half a second is loaded.
constexpr int DrawingInterval = 30;

/// Fights it to the end in a new run, and removes it.
void Fight(test::TestEngine& game, const battle::BattleRequest& request, const std::function<void()>& beforeMove) {
    StartRun();
    const auto battle = Launch(request);
    // Each move plays a card or ends the turn, so the battle advances until one side has won.
    while (!battle->Fight()->IsBattleOver()) {
        beforeMove();
        MakeMove(*battle->Deck());
    }
    game.Step();
    // `Launch` turns automatic clean-up off, so without this call the battle would stay in the
    // scene.
    battle->CleanupNow();
    game.Step();
    // Messages kept from earlier fights would otherwise count as memory held by the game.
    game.log.Clear();
}

/// Loads 50 scenes, and fights 4 battles on the battle screen in each.
void Tour(Game& game) {
    const std::vector<battle::BattleRequest> battles = ShippedBattles();
    size_t fought = 0;
    for (int load = 0; load < 50; ++load) {
        // Floors repeat in a cycle: loads 0 to 5 enter Floor1 to Floor6, and load 6 enters Floor1
        // again.
        game.Enter(FloorName(load % FloorCount + 1));
        // `fought` runs on across scenes, so the 200 fights go through the whole list in turn
        // instead of repeating its first four.
        for (int i = 0; i < 4; ++i) Fight(game, battles[fought++ % battles.size()], [&] { game.Step(5); });
    }
    // Both readings are taken with the same pictures and music loaded.
    game.Enter(app::FirstScene);
    game.Wait(5);
    game.log.Clear();
}

}  // namespace

void MeasureBattleRate(Report& report) {
    const Figures rate = InFreshProcess([] {
        test::TestCore game;
        devtools::RuntimeLogFile::Begin();
        const std::vector<battle::BattleRequest> battles = ShippedBattles();
        const auto fightAll = [&] {
            for (const battle::BattleRequest& request : battles) Fight(game, request, [] {});
        };
        const double best = BestMilliseconds(20, {fightAll})[0];
        Require(devtools::RuntimeLogFile::IsOpen(), "the log file is written");
        // The best of 20 passes over the whole list counts. With 60 battles and a best pass of 100
        // ms, this gives 60 * 1000 / 100 = 600 a second.
        return Figures{base::Count(battles) * 1000 / best};
    });
    report.AtLeast("battles a second without a screen, log file on", FigureAt(rate, 0), 500);
}

void MeasurePeakMemory(Report& report) {
    const Figures window = InFreshProcess([] {
        const EmptyWindow opened;
        return Figures{PeakMegabytes()};
    });
    const Figures run = InFreshProcess([] {
        Game game;
        Game::DrawEvery(DrawingInterval);
        // Play begins on the title page as well, so the page alone does not mean the end; the flag
        // has to be set too. The log is cleared at each check to keep it out of the peak.
        const auto isOver = [&] {
            game.log.Clear();
            return run::GameFlag::Get("线索板.结局完成") && test::PlayerBot::Look() == test::Sight::Title;
        };
        Require(test::PlayerBot(game).PlayUntil(isOver), "the bot finishes the story");
        return Figures{PeakMegabytes()};
    });
    // Both peaks come from separate processes, so the difference leaves out what a bare window
    // needs anyway.
    report.MemoryAtMost("peak memory of a whole run, beyond an empty window", FigureAt(run, 0) - FigureAt(window, 0),
                        200);
}

void MeasureGrowth(Report& report) {
    const Figures growth = InFreshProcess([] {
        Game game;
        Game::DrawEvery(DrawingInterval);
        // The first tour fills the caches. Only what the second, identical tour adds is growth: 80
        // MB after the first and 81 MB after the second count as 1.
        Tour(game);
        const double warm = HeldMegabytes();
        Tour(game);
        return Figures{HeldMegabytes() - warm};
    });
    report.MemoryAtMost("growth over 200 battles and 50 scene loads, once warm", FigureAt(growth, 0), 2);
}

}  // namespace bench
