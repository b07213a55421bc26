/*
 * Checks how the map chooses the object that the player may use. Levers built on
 * `ZoneInteractable` enter the `MapInteractables` list when the player's body is in their zone and
 * leave it when the body walks out or the lever is destroyed. `PickBest` then chooses among the
 * unused ones by priority, distance and order of registration. Zones react through physics, so the
 * tests step some frames after each move before they look.
 */
#include <gmock/gmock.h>

#include "encounters/map/map_interactables.h"

#include "encounters/map/zone_interactable.h"
#include "engine/physics/body.h"
#include "support/game/game_driver.h"

namespace encounters {
namespace {

using engine::Node;
using engine::Ref;

class Lever final : public ZoneInteractable {
public:
    int priority = MapInteractables::PriorityPointsOfInterest;

    bool Used() const override { return _pulled; }
    std::string InteractPrompt() const override { return "拉"; }
    int InteractPriority() const override { return priority; }
    // `exchange` returns the old value, so the first pull succeeds and later ones report false.
    bool TryInteract() override { return !std::exchange(_pulled, true); }

private:
    bool _pulled = false;
};

class MapInteractablesTest : public testing::Test {
protected:
    /// Its zone reaches 6 units to either side.
    Ref<Lever> LeverAt(float x) {
        const Ref<Node> node = Node::Create("拉杆");
        node->transform.position = {x, 0};
        const Ref<Lever> lever = node->Add<Lever>();
        node->Get<engine::BoxCollider>()->size = {12, 2};
        game.Step(3);
        return lever;
    }

    static Ref<Node> Walker(std::string tag) {
        const Ref<Node> node = Node::Create("行人");
        node->SetTag(std::move(tag));
        // Without gravity the body stays where the test puts it.
        node->Add<engine::Body>([](engine::Body& body) { body.gravityScale = 0; });
        node->Add<engine::BoxCollider>();
        return node;
    }

    test::GameDriver game;
};

TEST_F(MapInteractablesTest, PriorityBeatsDistanceAndATieGoesToTheFirstToRegister) {
    Walker("Player");
    const Ref<Lever> exit = LeverAt(0.5f);
    // Set after the lever has entered the list, so the pick has to read the priority at the time
    // of asking.
    exit->priority = MapInteractables::PriorityFloorExit;
    const Ref<Lever> first = LeverAt(5);
    const Ref<Lever> second = LeverAt(-5);
    // A second registration must neither add an entry nor cost the lever its earlier place.
    MapInteractables::Register(first);
    ASSERT_EQ(MapInteractables::Count(), 3);

    // The exit is nearest at 0.5 but ranks lower. The other two are both 5 away, so the earlier
    // one wins.
    EXPECT_EQ(MapInteractables::PickBest({}), first);
    // From -0.1 the distances are 5.1 and 4.9, so the tie is broken.
    EXPECT_EQ(MapInteractables::PickBest({-0.1f, 0}), second);

    first->TryInteract();
    // A used lever stays in the list while the player is in its zone; the pick passes over it.
    EXPECT_TRUE(MapInteractables::Contains(first));
    EXPECT_EQ(MapInteractables::PickBest({}), second);

    second->Owner().Destroy();
    game.Step();
    EXPECT_EQ(MapInteractables::Count(), 2);
    EXPECT_EQ(MapInteractables::PickBest({}), exit);

    exit->TryInteract();
    EXPECT_FALSE(MapInteractables::PickBest({}));
}

TEST_F(MapInteractablesTest, OnlyThePlayersBodyInTheZoneMakesAnUnusedObjectUsable) {
    const Ref<Node> player = Walker("Player");
    const auto walkTo = [&](float x) {
        player->transform.position = {x, 0};
        game.Step(3);
    };
    // The lever's zone spans 14 to 26, so this body stands inside it and still does not count,
    // because of its tag.
    Walker("Cat")->transform.position = {24, 0};
    const Ref<Lever> lever = LeverAt(20);
    EXPECT_FALSE(lever->CanInteract());

    walkTo(18);
    EXPECT_TRUE(lever->CanInteract());
    EXPECT_TRUE(MapInteractables::Contains(lever));

    walkTo(0);
    EXPECT_FALSE(lever->IsPlayerInRange());
    EXPECT_EQ(MapInteractables::Count(), 0);

    // Pulled from out of range, so that walking in afterwards shows a used lever staying off the
    // list.
    lever->TryInteract();
    walkTo(18);
    EXPECT_EQ(MapInteractables::Count(), 0);
}

}  // namespace
}  // namespace encounters
