#include "soak/monkey.h"

#include <gmock/gmock.h>

#include <iostream>

#include "base/guarded.h"
#include "engine/scene/scenes.h"
#include "soak/amounts.h"
#include "soak/catch_watch.h"
#include "soak/starting_points.h"
#include "support/game/game_driver.h"
#include "support/game/player_bot.h"

namespace soak {
namespace {

using engine::Scenes;
using test::PlayerBot;
using test::Sight;
using testing::IsEmpty;

/// A longer visit would only take the monkey further from its starting point.
constexpr int FramesPerVisit = 1'500;
constexpr int MostActionsToRecover = 5'000;

/// Whether the key moves the player, or walks them into something.
bool Responds(test::Driver& game, engine::Key key) {
    const engine::Ref<engine::Node> player = Scenes::FindByTag("Player");
    const float before = player->WorldPosition().x;
    game.HoldKey(key, 0.2f);
    return PlayerBot::Look() != Sight::Walking || !player || std::abs(player->WorldPosition().x - before) > 0.1f;
}

/// From the title page it goes on into a run, which shows that the page still works.
testing::AssertionResult GetsBackToWalking(test::Driver& game, int seed) {
    const bool walks =
        PlayerBot(game).PlayUntil([] { return PlayerBot::Look() == Sight::Walking; }, MostActionsToRecover);
    if (walks && (Responds(game, engine::Key::D) || Responds(game, engine::Key::A))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << base::Format("stuck in {} at {}: see {}", Scenes::ActiveName(),
                                                       PlayerBot::Look(),
                                                       game.Screenshot(base::Format("monkey_{}", seed)).string());
}

void Visit(Start start, int seed, int frames) {
    // Said first, because a crash leaves no chance to.
    std::cout << base::Format("{}: SOAK_SEED={} SOAK_FRAMES={}", start, seed, frames) << std::endl;
    const CatchWatch watch;
    test::GameDriver game(app::FirstScene);
    // Otherwise every starting point would meet the same moves.
    const int ownSeed = seed + 100'000 * static_cast<int>(start);
    Monkey monkey(game, ownSeed);
    ASSERT_TRUE(Reach(start, game, ownSeed));

    for (const int end = game.FramesStepped() + frames; game.FramesStepped() < end;) monkey.Act();
    monkey.LetGo();

    EXPECT_TRUE(GetsBackToWalking(game, ownSeed));
    game.Quit();
    EXPECT_THAT(watch.Caught(), IsEmpty());
    EXPECT_THAT(game.log.Errors(), IsEmpty());
}

TEST(CatchWatch, SeesAnExceptionThatIsSwallowedInSilence) {
    const CatchWatch watch;
    std::ignore = base::Attempt([] { std::ignore = std::vector<int>().at(0); });
    EXPECT_THAT(watch.Caught(), testing::Contains(testing::HasSubstr("out_of_range")));
}

class MonkeyFrom : public testing::TestWithParam<Start> {};

TEST_P(MonkeyFrom, BreaksNothingAndLeavesTheGamePlayable) {
    const int frames = Amount("SOAK_FRAMES", 400);
    int done = 0;
    for (int seed = Seed(); done < frames && !HasFailure(); ++seed) {
        const int visit = std::min(frames - done, FramesPerVisit);
        Visit(GetParam(), seed, visit);
        done += visit;
    }
    std::cout << done << " frames\n";
}

INSTANTIATE_TEST_SUITE_P(, MonkeyFrom, testing::ValuesIn(base::EnumValues<Start>()),
                         [](const auto& test) { return base::EnumName(test.param); });

}  // namespace
}  // namespace soak
