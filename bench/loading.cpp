/*
 * Times the waits a player meets: from start to title page, into each floor, and into the first
 * battle. Each is repeated in fresh processes, so nothing loaded by an earlier repeat shortens it,
 * and the least time is held against the budget. Checks and preparation stay outside the clock
 * where they can.
 */
#include "engine/scene/scenes.h"
#include "figures.h"
#include "game.h"
#include "measure.h"
#include "world/encounter/monster_encounter.h"

namespace bench {
namespace {

constexpr int Repeats = 5;
constexpr double LoadBudget = 150;

}  // namespace

void MeasureStart(Report& report) {
    const double window = BestOfFreshProcesses(Repeats, [] {
        // The optional lets construction happen inside the timed action, while destruction falls
        // outside it.
        std::optional<EmptyWindow> opened;
        return Figures{Milliseconds([&] { opened.emplace(); })};
    })[0];
    const double title = BestOfFreshProcesses(Repeats, [] {
        std::optional<Game> game;
        const double time = Milliseconds([&] { game.emplace().Step(); });
        Require(game->Sees("打卡上班"), "the title page is up");
        return Figures{time};
    })[0];
    // If the window takes 100 ms and the title page 450, the figure is 350.
    report.AtMost("start to the title page, beyond an empty window", title - window, 400, "ms");
}

void MeasureFloorLoads(Report& report) {
    const Figures floors = BestOfFreshProcesses(Repeats, [] {
        Game game;
        game.Step();
        Figures times;
        for (int floor = 1; floor <= FloorCount; ++floor) {
            times.push_back(Milliseconds([&] { game.Enter(FloorName(floor)); }));
        }
        return times;
    });
    // The least time is taken for each floor separately, and only then the slowest floor is
    // chosen.
    report.AtMost("loading the slowest floor, to its first picture", std::ranges::max(floors), LoadBudget, "ms");
}

void MeasureFirstBattle(Report& report) {
    const double opening = BestOfFreshProcesses(Repeats, [] {
        Game game;
        game.BeginRun();
        // The monster is looked up before the clock starts, so only the encounter and the steps up
        // to the visible battle screen count.
        const auto monster = engine::Scenes::FindFirst<world::MonsterEncounter>();
        return Figures{Milliseconds([&] {
            Require(monster->TriggerEncounter(), "the first monster fights");
            Require(game.StepUntil([&] { return game.Sees("结束回合"); }), "the battle screen shows");
        })};
    })[0];
    report.AtMost("opening the first battle, to its first picture", opening, LoadBudget, "ms");
}

}  // namespace bench
