/*
 * Runs small dialogue scripts and compares the order of what happened with an expected list. The
 * fixture writes each script to an asset, starts it on a new node and can stand in for the
 * dialogue box by subscribing to the dialogue events. Subtitles, stopped actions, the end event
 * and the final result all go into one shared list. The box keeps the callbacks it is given, so a
 * script waits until the test calls them.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/dialogue_tree/controller.h"
#include "engine/dialogue_tree/events.h"
#include "engine/scene/node.h"
#include "support/test_engine.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the tasks, the box and the finish callback, and global, so the fixture empties it
// before each test.
std::vector<std::string> told;

struct Linger : ActionTask {
    int frames = 0;
    bool succeeds = true;

    void VisitFields(FieldVisitor& visit) override {
        visit("frames", frames);
        visit("succeeds", succeeds);
    }
    // Runs the first update at once, so an action of 0 frames ends within its own start. With 2
    // frames, the start sees 2 and the next two updates see 1 and 0, so it ends on the second
    // step.
    void OnExecute() override { OnUpdate(); }
    void OnUpdate() override {
        if (frames-- <= 0) EndAction(succeeds);
    }
    void OnStop(bool interrupted) override { told.push_back(interrupted ? "interrupted" : "stopped"); }
};

struct IsSet : ConditionTask {
    std::string parameter;

    void VisitFields(FieldVisitor& visit) override { visit("parameter", parameter); }
    bool OnCheck() override { return ValueOf(parameter).has_value(); }
};

class DialogueTrees : public testing::Test {
protected:
    DialogueTrees() {
        RegisterClasses<Linger, IsSet>();
        told.clear();
        // Game time stands still, so a dialogue that waited on scaled time would never move on.
        Clock::SetScale(0);
    }

    void ShowBox() {
        DialogueEvents& events = DialogueEvents::Current();
        box.push_back(events.SubtitlesRequested.Subscribe([this](const SubtitlesRequest& request) {
            told.push_back(request.actor->ActorName() + ":" + request.statement.text);
            goOn = request.Continue;
        }));
        box.push_back(events.MultipleChoiceRequested.Subscribe(
            [this](const MultipleChoiceRequest& request) { select = request.SelectOption; }));
        box.push_back(events.Finished.Subscribe([](const DialogueTree&) { told.push_back("finished"); }));
    }

    Ref<DialogueController> Play(const std::string& script) {
        // Each call gets a new name, since a test may play several scripts and a loaded asset is
        // shared by name.
        const std::string name = base::Format("Tree{}", ++_trees);
        game.WriteAsset(name + ".json", R"({"class": "DialogueTree", "script": )" + script + "}");
        const Ref<Node> node = Node::Create("终端");
        // The value contains its own placeholder, which shows that inserted text is not searched
        // again.
        node->Add<Blackboard>()->SetString("name", "[name]的影子");
        const Ref<DialogueController> controller = node->Add<DialogueController>();
        controller->tree = Assets::Load<DialogueTree>(name);
        controller->StartDialogue({}, [](bool success) { told.push_back(success ? "success" : "failure"); });
        return controller;
    }

    test::TestEngine game;
    std::vector<base::Subscription> box;
    std::function<void()> goOn;
    std::function<void(int)> select;

private:
    int _trees = 0;
};

TEST_F(DialogueTrees, AScriptFollowsChoicesConditionsAndActionsWhileTheClockStands) {
    ShowBox();
    game.WriteAsset("小满.json", R"({"class": "DialogueActorAsset"})");
    Play(R"([{"actor": "小满", "say": "早，[name]。[别的]"},
             {"choices": [{"text": "走", "goto": "end"}, {"text": "留"}]},
             {"if": {"class": "IsSet", "parameter": "[nothing]"}, "then": "end"},
             {"do": {"class": "Linger", "frames": 2}, "goto": "last"},
             {"say": "跳过"},
             {"label": "last", "say": "再见"}])");
    const auto stale = goOn;
    stale();
    // The same callback a second time must do nothing; otherwise it could skip the choice now on
    // offer.
    stale();
    // Option 1 has no goto and falls through to the condition. That parameter is not set, so the
    // script goes on to the action, which jumps over 跳过.
    select(1);
    game.Step(2);
    // Empties goOn before the call, so a new request could fill it without destroying the function
    // that is running.
    std::exchange(goOn, {})();
    // The unknown placeholder stays as written, and a line without an actor is spoken by the node,
    // 终端.
    EXPECT_THAT(told, ElementsAre("小满:早，[name]的影子。[别的]", "stopped", "终端:再见", "finished", "success"));
}

TEST_F(DialogueTrees, AFailedActionEndsTheDialogueAndDestructionInterruptsOne) {
    ShowBox();
    Play(R"([{"do": {"class": "Linger", "succeeds": false}}, {"say": "不会说"}])");
    // The action still has frames left, so destroying its node stops it as interrupted, and the
    // finish callback still hears of a failure.
    Play(R"([{"do": {"class": "Linger", "frames": 100}}])")->Owner().Destroy();
    game.Step();
    EXPECT_THAT(told, ElementsAre("stopped", "finished", "failure", "interrupted", "finished", "failure"));
}

TEST_F(DialogueTrees, APausedStatementIsSaidAgain) {
    ShowBox();
    const Ref<DialogueController> controller = Play(R"([{"say": "喂"}])");
    controller->SetEnabled(false);
    // Continuing while disabled has no effect: the line is said again on enabling and the dialogue
    // has not finished.
    goOn();
    controller->SetEnabled(true);
    EXPECT_THAT(told, ElementsAre("终端:喂", "终端:喂"));
}

TEST_F(DialogueTrees, WithoutABoxItRunsThroughAndBadScriptsAreErrorsNotHangs) {
    // Nobody is subscribed, so the line and the choice pass by themselves and the result is there
    // without a single step.
    Play(R"([{"say": "一"}, {"choices": [{"text": "二"}]}])");
    Play(R"([{"goto": "nowhere"}])");
    // With no box to wait for, this circle would never leave the start call, so it is reported and
    // ends as a failure.
    Play(R"([{"label": "again", "say": "又", "goto": "again"}])");
    EXPECT_THAT(told, ElementsAre("success", "failure", "failure"));
    EXPECT_THAT(game.log.Errors(), ElementsAre(HasSubstr("nowhere"), HasSubstr("循环")));
}

}  // namespace
}  // namespace engine
