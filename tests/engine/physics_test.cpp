/*
 * Moves a body without gravity through a trigger circle and against a wall, and checks the trigger
 * messages and the positions. The fixture loads the scene from text and puts a Zone on the
 * trigger's node, which records what enters and leaves. The player starts at the centre of the
 * circle, so the first steps already bring an enter.
 */
#include <gmock/gmock.h>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Zone : Component, ITriggerListener {
    std::vector<std::string> heard;

    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.Tag()); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Tag()); }
};

class Physics : public testing::Test {
protected:
    Physics() {
        game.LoadScene("Corridor", R"([
            {"name": "Player", "tag": "Player", "components": [
                {"class": "Body", "gravityScale": 0, "freezeRotation": true}, {"class": "BoxCollider"}]},
            {"name": "Zone", "components": [{"class": "CircleCollider", "isTrigger": true, "radius": 1}]},
            {"name": "Wall", "position": [5, 0], "scale": [2, 10], "components": [{"class": "BoxCollider"}]}])");
        body = Scenes::FindFirst<Body>();
        zone = Scenes::Find("Zone")->Add<Zone>();
    }

    test::TestEngine game;
    Ref<Body> body;
    Ref<Zone> zone;
};

TEST_F(Physics, ABodyThatStartsInsideEntersOnceLeavesOnceAndStopsAtTheWall) {
    // Lets the overlap at the start be noticed before the body moves.
    game.Step(10);
    body->velocity = {4, 0};
    game.Wait(2);
    EXPECT_THAT(zone->heard, ElementsAre("enter Player", "exit Player"));
    // The wall is centred at 5 and 2 wide, so its face is at 4; the player's half width of 0.5
    // leaves 3.5. Unhindered, two seconds at speed 4 would have covered 8 units.
    EXPECT_NEAR(body->Owner().WorldPosition().x, 3.5f, 0.03f);

    body->Owner().SetWorldPosition({0, 0});
    game.Step(2);
    EXPECT_EQ(zone->heard.back(), "enter Player");
}

TEST_F(Physics, SwitchingTheSimulationOffAndOnFiresNothing) {
    game.Step(10);
    body->simulated = false;
    body->velocity = {4, 0};
    game.Wait(1);
    EXPECT_EQ(body->Owner().WorldPosition().x, 0);
    body->simulated = true;
    // Five frames at speed 4 are 0.33 units, which keeps the body inside the circle, so a second
    // message could only come from the switching.
    game.Step(5);
    EXPECT_THAT(zone->heard, ElementsAre("enter Player"));
}

TEST_F(Physics, MotionIsEvenAlthoughFramesAndStepsDiffer) {
    body->velocity = {-6, 0};
    game.Step(3);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = body->Owner().WorldPosition().x;
        game.Step();
        // Speed 6 makes 0.1 per frame of 1/60 s, but 0.12 per physics step of 0.02 s. Without
        // smoothing between steps, some frames would show 0.12 and others nothing.
        EXPECT_NEAR(body->Owner().WorldPosition().x - before, -0.1f, 0.001f);
    }
}

}  // namespace
}  // namespace engine
