/*
 * Pins down the order in which components get their callbacks, from waking to destruction, and how
 * scenes, physics steps and routines fit into a frame. Witness writes each callback into a shared
 * list and can run an action the test hung on that moment, so a test can destroy, load or throw
 * from the middle of a frame. The usual course is to add witnesses, call Settle to get past their
 * first frame, step the engine and compare the list. Routines write to the same list, which shows
 * their turn among the updates.
 */
#include <gmock/gmock.h>

#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shared by all tests here and emptied by the fixture's constructor, since witnesses may still add
// to it while an earlier engine shuts down.
std::vector<std::string> calls;

/// Notes each callback, and runs whatever the test hung on it.
class Witness : public Component {
public:
    int order = 0;
    // Keyed by the names passed to Note, such as "update" or "destroy".
    std::map<std::string, std::function<void()>> on;

    // Lets a scene file set the order, as "order": -1 does in the scene test.
    void VisitFields(FieldVisitor& visit) override { visit("order", order); }

    void Note(const std::string& moment) {
        calls.push_back(Name() + " " + moment);
        // The action is taken out of the map before it runs, so it runs once, and it stays alive
        // during the call even if it changes the map.
        if (const auto action = on.extract(moment)) action.mapped()();
    }

private:
    int UpdateOrder() const override { return order; }
    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

std::vector<std::string> TakeCalls() {
    // Returns the calls so far and leaves the list empty, so the next check sees new ones only.
    return std::exchange(calls, {});
}

class LifeCycle : public testing::Test {
protected:
    LifeCycle() {
        // Scene files name the class as text, which works once it is registered.
        RegisterClasses<Witness>();
        calls.clear();
    }

    static Ref<Witness> Add(const std::string& name, Ref<Node> parent = {}, int order = 0) {
        // The order is set before the component wakes, so it already counts in the first frame.
        return Node::Create(name, parent)->Add<Witness>([&](Witness& witness) { witness.order = order; });
    }

    void Settle() {
        // One frame takes new components through their start and first updates, which the tests
        // then leave out of the list.
        game.Step();
        calls.clear();
    }

    test::TestEngine game;
};

TEST_F(LifeCycle, AComponentWakesAtOnceAndStartsInItsFirstFrameByUpdateOrder) {
    Add("a");
    Add("early", {}, -100);
    EXPECT_THAT(TakeCalls(), ElementsAre("a wake", "a enable", "early wake", "early enable"));
    game.Step();
    // All starts come before the first update, and the order of -100 puts "early" ahead in every
    // phase although it was added second.
    EXPECT_THAT(TakeCalls(), ElementsAre("early start", "a start", "early update", "a update", "early late", "a late"));
}

TEST_F(LifeCycle, AComponentOnAnInactiveNodeWaitsAndOneThatNeverWokeGetsNoCallback) {
    const Ref<Node> parent = Node::Create("parent");
    parent->SetActive(false);
    Add("a", parent);
    // Destroyed before its parent was ever active, so it hears nothing, not even "destroy".
    Add("never", parent)->Owner().Destroy();
    game.Step();
    EXPECT_THAT(calls, IsEmpty());
    parent->SetActive(true);
    // No frame passes between the two calls, so "a" is woken, enabled and disabled without having
    // started.
    parent->SetActive(false);
    EXPECT_THAT(calls, ElementsAre("a wake", "a enable", "a disable"));
}

TEST_F(LifeCycle, AComponentThatBacksOutWhileWakingIsNeverEnabled) {
    // The inner lambda outlives this callback, but self is a reference, so what it captures is the
    // component itself.
    Node::Create("a")->Add<Witness>([](Witness& self) { self.on["wake"] = [&] { self.SetEnabled(false); }; });
    Node::Create("b")->Add<Witness>([](Witness& self) { self.on["wake"] = [&] { self.Owner().SetActive(false); }; });
    game.Step();
    EXPECT_THAT(calls, ElementsAre("a wake", "b wake"));
}

TEST_F(LifeCycle, DestructionWaitsForTheLateUpdatesButLookUpsSkipTheDoomedAtOnce) {
    const Ref<Witness> parent = Add("parent");
    const Ref<Witness> child = Add("child", &parent->Owner());
    Settle();
    parent->on["update"] = [&] {
        parent->Owner().Destroy();
        // Destroying twice, and destroying a child whose parent is already doomed, must not repeat
        // any callback.
        parent->Owner().Destroy();
        child->Destroy();
        EXPECT_FALSE(Scenes::FindFirst<Witness>());
    };
    game.Step();
    // Both still get their late update in this frame; afterwards the child goes before the parent.
    EXPECT_THAT(calls, ElementsAre("parent update", "child update", "parent late", "child late", "child disable",
                                   "child destroy", "parent disable", "parent destroy"));
    EXPECT_FALSE(parent);
    EXPECT_THROW(child->Name(), EmptyReferenceError);
}

TEST_F(LifeCycle, CallbacksMayDeactivateDestroyAndThrow) {
    const Ref<Witness> a = Add("a"), b = Add("b"), c = Add("c");
    Settle();
    a->on["update"] = [&] {
        // Deactivation takes effect at once: b is disabled before its turn and gets no update.
        // Destruction waits, so a still has its late update despite the exception.
        b->Owner().SetActive(false);
        a->Owner().Destroy();
        throw std::runtime_error("boom");
    };
    // A destruction asked for during the teardown is carried out in the same frame.
    a->on["destroy"] = [&] { c->Owner().Destroy(); };
    game.Step();
    EXPECT_THAT(calls, ElementsAre("a update", "b disable", "c update", "a late", "c late", "a disable", "a destroy",
                                   "c disable", "c destroy"));
    EXPECT_THAT(game.log.Errors(), ElementsAre(testing::HasSubstr("runtime_error: boom")));
}

TEST_F(LifeCycle, ARefNeverMistakesANewcomerForItsTarget) {
    const Ref<Node> old = Node::Create("old");
    old->Destroy();
    game.Step();
    const Ref<Node> newcomer = Node::Create("newcomer");
    EXPECT_FALSE(old);
    // Even if the newcomer were given the place of the old node, the stale reference must stay
    // empty and differ from it.
    EXPECT_FALSE(old == newcomer);
    EXPECT_FALSE(old == newcomer.Get());
}

TEST_F(LifeCycle, ASceneLoadsAtTheFramesEndAndNothingNewIsMadeDuringTheTeardown) {
    game.WriteAsset("Scenes/Next.json", R"({"class": "Scene", "nodes": [
        {"name": "new", "components": [{"class": "Witness"}]},
        {"name": "first", "components": [{"class": "Witness", "order": -1}]}]})");
    const Ref<Witness> old = Add("old"), kept = Add("kept");
    kept->Owner().KeepAcrossScenes();
    Settle();
    const auto loaded = Scenes::Loaded().Subscribe([](const std::string& name) { calls.push_back("loaded " + name); });
    // Load only accepts the request here; the current frame finishes first, including the late
    // updates.
    old->on["update"] = [] { EXPECT_TRUE(Scenes::Load("Next")); };
    old->on["destroy"] = [] {
        // While the old scene is torn down, Create returns an empty reference and Load refuses.
        EXPECT_FALSE(Node::Create("late"));
        EXPECT_FALSE(Scenes::Load("Next"));
    };
    game.Step();
    // Everything happens in one Step. "first" wakes before "new" because of its order of -1,
    // though it comes later in the file, and the subscribers hear of the scene between waking and
    // starting.
    EXPECT_THAT(calls, ElementsAre("old update", "kept update", "old late", "kept late", "old disable", "old destroy",
                                   "first wake", "first enable", "new wake", "new enable", "loaded Next", "first start",
                                   "new start"));
    EXPECT_TRUE(kept);
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    // A name that climbs out of the folder is refused, even though it would lead back to the file
    // written above.
    EXPECT_FALSE(Scenes::Load("../Scenes/Next"));
}

TEST_F(LifeCycle, AChildSetFreeDuringTheTeardownGoesWithItsScene) {
    const Ref<Witness> parent = Add("parent");
    const Ref<Node> child = Node::Create("child", &parent->Owner());
    // By then the child no longer hangs on the doomed parent, yet it still belongs to the scene
    // being left.
    parent->on["disable"] = [&] { child->SetParent({}); };
    game.LoadScene("Next", "[]");
    EXPECT_FALSE(child);
}

TEST_F(LifeCycle, QuittingEndsTheSceneBeforeWhatIsKeptAndMakesNothingNew) {
    const Ref<Witness> kept = Add("kept");
    kept->Owner().KeepAcrossScenes();
    kept->on["destroy"] = [] { EXPECT_FALSE(Node::Create("late")); };
    Add("a");
    Settle();
    game.Quit();
    EXPECT_THAT(calls, ElementsAre("a disable", "a destroy", "kept disable", "kept destroy"));
}

TEST_F(LifeCycle, TheStartUpMomentsSurroundTheFirstScene) {
    // Ends the fixture's engine before a second one is made.
    game.Quit();
    base::Subscription loaded;
    const test::TestEngine other({
        .reset = {[] { throw std::runtime_error("boom"); }, [] { calls.push_back("reset"); }},
        .beforeFirstScene = {[&] { loaded = Scenes::Loaded().Subscribe([](auto&) { calls.push_back("loaded"); }); }},
        .afterFirstScene = {[] { Add("after"); }},
    });
    EXPECT_THAT(calls, ElementsAre("reset", "loaded", "after wake", "after enable", "after start"));
}

TEST_F(LifeCycle, PhysicsStepsFollowTheGameClock) {
    struct Stepper : Component {
        int steps = 0;
        void OnPhysicsStep() override { ++steps; }
    };
    const Ref<Stepper> stepper = Node::Create("stepper")->Add<Stepper>();
    // Sixty-one frames of 1/60 s are just over a second, and 50 steps in it make 0.02 s per step.
    // With the scale at 0 further frames add none.
    game.Step(61);
    EXPECT_EQ(stepper->steps, 50);
    Clock::SetScale(0);
    game.Step(60);
    EXPECT_EQ(stepper->steps, 50);
}

Routine Count(int* steps) {
    while (true) {
        // The counter belongs to the caller and must outlive the routine.
        ++*steps;
        co_await NextFrame{};
    }
}

Routine Fail() {
    // Even a wait of zero seconds takes a frame, so the exception comes while Story is already
    // waiting for this routine.
    co_await RealSeconds{0};
    throw std::runtime_error("inner");
}

Routine Story(Witness* witness) {
    witness->Note("begun");
    co_await RealSeconds{0.5f};
    witness->Note("real");
    co_await GameSeconds{0.5f};
    witness->Note("game");
    co_await Fail();
    witness->Note("unreachable");
}

TEST_F(LifeCycle, ARoutineWaitsOnEitherClockAndEndsWithAnInnerException) {
    const Ref<Witness> witness = Add("a");
    // A disabled component gets no updates to clutter the list, but its routines go on.
    witness->SetEnabled(false);
    calls.clear();
    Clock::SetScale(0);
    const RoutineHandle story = witness->StartRoutine(Story(witness.Get()));
    game.Step(29);
    EXPECT_THAT(TakeCalls(), ElementsAre("a begun"));
    // A hundred frames are 1.67 s of real time, which ends the real wait of 0.5 s but not the game
    // wait, as the game clock stands still.
    game.Step(100);
    EXPECT_THAT(TakeCalls(), ElementsAre("a real"));
    Clock::SetScale(1);
    game.Step(30);
    EXPECT_THAT(TakeCalls(), ElementsAre("a game"));
    EXPECT_TRUE(story.IsRunning());
    game.Step();
    EXPECT_FALSE(story.IsRunning());
    EXPECT_THAT(calls, IsEmpty());
    // The exception passes from Fail through Story, ends both and is logged once.
    EXPECT_EQ(game.log.Count("runtime_error: inner"), 1);
}

TEST_F(LifeCycle, AStoppedRoutineNeverResumes) {
    using Stop = std::function<void(Witness&, RoutineHandle)>;
    for (const Stop& stop : std::vector<Stop>{
             [](Witness&, RoutineHandle routine) { routine.Stop(); },
             [](Witness&owner, RoutineHandle) { owner.StopAllRoutines(); },
             [](Witness&owner, RoutineHandle) {
                 // Switching the node back on does not revive the routine.
                 owner.Owner().SetActive(false);
                 owner.Owner().SetActive(true);
             },
         }) {
        int steps = 0;
        const Ref<Witness> owner = Add("a");
        const RoutineHandle routine = owner->StartRoutine(Count(&steps));
        game.Step(2);
        // From game code in the middle of a frame, before the routines take their turn.
        owner->on["update"] = [&] { stop(*owner, routine); };
        game.Step(2);
        // One step at the start and one in each of two frames make 3; the stop comes in the third
        // frame before the routine's turn. The action is used up by then, so nothing holds on to
        // this iteration's variables.
        EXPECT_EQ(steps, 3);
        EXPECT_FALSE(routine.IsRunning());
    }
}

Routine NoteEveryFrame(Witness* witness) {
    while (true) {
        // Waits before the first note, so starting the routine writes nothing.
        co_await NextFrame{};
        witness->Note("routine");
    }
}

TEST_F(LifeCycle, RoutinesRunBetweenTheUpdatesAndEndWithTheirComponent) {
    const Ref<Witness> witness = Add("a");
    const RoutineHandle routine = witness->StartRoutine(NoteEveryFrame(witness.Get()));
    Settle();
    witness->Destroy();
    game.Step(2);
    // Destroyed between frames, the component still gets one whole frame, with the routine between
    // update and late update. The second frame adds nothing.
    EXPECT_THAT(calls, ElementsAre("a update", "a routine", "a late", "a disable", "a destroy"));
    EXPECT_FALSE(routine.IsRunning());
}

Routine StopSelf(Witness* witness) {
    // The string lives in the coroutine's frame and is read after the stop, so that frame must
    // last until the step ends.
    const std::string local = "finished its step with its locals intact";
    witness->StopAllRoutines();
    witness->Note(local);
    co_await NextFrame{};
    witness->Note("resumed");
}

TEST_F(LifeCycle, ARoutineThatStopsItselfFinishesItsStep) {
    const Ref<Witness> witness = Add("a");
    witness->SetEnabled(false);
    calls.clear();
    witness->StartRoutine(StopSelf(witness.Get()));
    // Two frames would be enough to reach "resumed" if the stop had been forgotten.
    game.Step(2);
    EXPECT_THAT(calls, ElementsAre("a finished its step with its locals intact"));
}

}  // namespace
}  // namespace engine
