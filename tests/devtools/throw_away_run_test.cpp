/*
 * Starts the developer executable straight on a floor scene, clears the monsters away and takes
 * the floor's lift. A bot then plays until the next scene is reached. What is compared is the
 * state this leaves behind: floor number, dialogue heard, relic offers and ending flag. The same
 * body runs once for each row of the table at the end.
 */
#include "devtools/throw_away_run.h"

#include <gmock/gmock.h>

#include <set>

#include "app/dev_hooks.h"
#include "engine/scene/scenes.h"
#include "run/marks/boss_relic_offers.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "support/driver.h"
#include "support/game/player_bot.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/encounter/monster_encounter.h"
#include "world/exit/floor_exit.h"
#include "world/exit/floor_intro.h"

namespace devtools {
namespace {

using engine::Scenes;
using run::RunState;

/// The developer executable playing a scene.
class DevGame : public test::Driver {
public:
    explicit DevGame(std::string_view scene) : Driver({}, app::DevHooks(), scene) {}
};

// One case: the floor the lift is taken from, the scene that must be active afterwards, a dialogue
// id that must be heard on the way, and whether boss relics must have been offered.
struct Lift {
    int floor;
    std::string_view arrival;
    std::string_view intro;
    bool offersBossRelics;
};

void PrintTo(const Lift& lift, std::ostream* out) {
    *out << "Floor" << lift.floor;
}

class DevFloor : public testing::TestWithParam<Lift> {};

TEST_P(DevFloor, IsPlayedOnItsOwnFloorAndItsLiftLeadsOnAsInARun) {
    const Lift lift = GetParam();
    DevGame game(base::Format("Floor{}", lift.floor));
    EXPECT_EQ(RunState::Floor(), lift.floor);
    game.Step(2);

    // The way up is what is tried here, not the floor's fights.
    for (const auto& monster : Scenes::FindAll<world::MonsterEncounter>()) monster->Owner().Destroy();
    game.Step();
    ASSERT_TRUE(Scenes::FindFirst<world::FloorExit>()->TryExit());
    std::set<std::string> heard;
    // Polled by PlayUntil, so it also collects dialogue ids as they come by; a dialogue may have
    // closed again before arrival. The scene's name alone is not enough to stop on, since the
    // floor's intro or a transition may still be running.
    const auto arrived = [&] {
        if (world::DialogueManager::IsAnyDialogueOpen())
            heard.insert(world::DialogueManager::Instance()->CurrentDialogueId());
        return Scenes::ActiveName() == lift.arrival && !world::FloorIntroFlow::IsRunning() &&
               test::PlayerBot::Look() != test::Sight::Transition;
    };
    ASSERT_TRUE(test::PlayerBot(game).PlayUntil(arrived, 5'000)) << game.Screenshot("dev_floor_stuck");

    // Holds for the last lift too: from floor 6 the count goes to 7 although the scene is the
    // title page.
    EXPECT_EQ(RunState::Floor(), lift.floor + 1);
    EXPECT_THAT(heard, testing::Contains(lift.intro));
    EXPECT_EQ(run::BossRelicOffers::OfferedCount() > 0, lift.offersBossRelics);
    EXPECT_EQ(run::GameFlag::Get("线索板.结局完成"), lift.arrival == "TitlePage");
}

INSTANTIATE_TEST_SUITE_P(DevFloors, DevFloor,
                         testing::Values(Lift{2, "Floor3", "3F_电梯", true}, Lift{3, "Floor4", "4F_电梯", false},
                                         Lift{4, "Floor5", "5F_电梯", true}, Lift{6, "TitlePage", "结局", false}));

}  // namespace
}  // namespace devtools
