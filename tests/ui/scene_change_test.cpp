/*
 * Checks three things that have to survive or guard a scene change: loading by name, the black
 * curtain, and the host of the dialogue box. The loading and curtain tests run the whole game, as
 * the curtain is judged by pixels and by what the pointer can reach. The box tests run a bare
 * engine with a box class of their own and write the template that the host loads.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/builders.h"
#include "support/game/game_driver.h"
#include "ui/module.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "ui/scenes/scene_curtain.h"
#include "ui/scenes/scene_flow.h"

namespace {

using namespace ui;
using engine::Scenes;

TEST(SceneFlow, RefusesANameItCannotLoadAndSaysWhy) {
    test::GameDriver game;
    game.WriteAsset("Scenes/Next.json", R"({"class": "Scene"})");
    std::string error;
    EXPECT_FALSE(SceneFlow::TryLoad("", error));
    EXPECT_EQ(error, "场景名为空 —— 没有可以加载的场景。");
    EXPECT_FALSE(SceneFlow::TryLoad("Nowhere", error));
    EXPECT_THAT(error, testing::HasSubstr("场景「Nowhere」"));
    EXPECT_THROW(SceneFlow::LoadDirect("Nowhere"), std::runtime_error);

    // The text from the refused load is still in `error`, so the check below proves that success
    // clears it.
    EXPECT_TRUE(SceneFlow::TryLoad("Next", error));
    EXPECT_EQ(error, "");
    // The active scene is checked after a frame, since the load is carried out by the step.
    game.Step();
    EXPECT_EQ(Scenes::ActiveName(), "Next");
}

struct Stagehand : engine::Component {};

/// A white button over the whole screen, on a node that can run the fades.
engine::Ref<Stagehand> SetStage() {
    engine::EnsureEventSystem();
    engine::Node& stage = engine::MakeCanvas("Stage", 400)->Owner();
    engine::MakeButton(&stage, "Backdrop", engine::place::Stretched(), "", {});
    return stage.Add<Stagehand>();
}

TEST(SceneCurtain, CoversASceneChangeWhileTheGameClockStands) {
    test::GameDriver game;
    // The curtain has to move on real time, or neither fade would get anywhere.
    engine::Clock::SetScale(0);
    SetStage()->StartRoutine(SceneCurtain::FadeToBlack(0.25f));
    // Already true before a frame has passed, so no press can slip through at the start of the
    // fade.
    EXPECT_TRUE(SceneCurtain::IsCovering());
    EXPECT_FALSE(game.CanReach("Backdrop"));
    game.Wait(0.3f);

    game.LoadScene("Next", "[]");
    // The first stage went with the old scene, so the fade back needs a new node to run on.
    const auto stagehand = SetStage();
    // The backdrop is white, so a red of 0 can only come from the curtain.
    EXPECT_EQ(game.PixelAt({5, 5}).r, 0);
    stagehand->StartRoutine(SceneCurtain::FadeFromBlack(0.25f));
    // Six frames are 0.1 of the fade's 0.25 seconds; anything from 0.4 to 0.6 passes as halfway.
    game.Step(6);
    EXPECT_NEAR(game.PixelAt({5, 5}).r, 0.5f, 0.1f);
    game.Wait(0.2f);
    EXPECT_FALSE(SceneCurtain::IsCovering());
    EXPECT_TRUE(game.CanReach("Backdrop"));

    // A fade of no length is black at once, with no frame stepped in between.
    stagehand->StartRoutine(SceneCurtain::FadeToBlack(0));
    EXPECT_EQ(game.PixelAt({5, 5}).r, 0);
}

/// The host knows the box only by this name.
struct DialogueBoxView : engine::Component {};

engine::StartupHooks BoxHostOnly() {
    // Registering the class lets the JSON templates below name it.
    return {.reset = {ui::ResetStatics, engine::RegisterClasses<DialogueBoxView>}};
}

TEST(DialogueBoxHost, KeepsOneBoxAcrossScenesAndLowersItAfterALoad) {
    test::TestEngine game(BoxHostOnly());
    game.WriteAsset("UI/Dialogue/DialogueBox.json",
                    R"({"class": "Template", "components": [{"class": "DialogueBoxView"}]})");
    // There is no box yet, so there is nothing to set the order on.
    EXPECT_FALSE(DialogueUIBootstrap::SetSortingOrder(451));
    DialogueUIBootstrap::Bootstrap();
    const auto box = Scenes::Find("DialogueBox (Persistent)");
    ASSERT_TRUE(box);
    EXPECT_TRUE(DialogueUIBootstrap::SetSortingOrder(451));
    EXPECT_EQ(box->Get<engine::Canvas>()->sortingOrder, 451);

    // The scene brings a box under a canvas of its own. That whole canvas has to go, and the kept
    // box drops from 451 back to 1.
    game.LoadScene("Next", R"([{"name": "Other", "components": [{"class": "Canvas"}],
                                "children": [{"components": [{"class": "DialogueBoxView"}]}]}])");
    EXPECT_FALSE(Scenes::Find("Other"));
    EXPECT_EQ(box->Get<engine::Canvas>()->sortingOrder, 1);

    // With the box gone, Ensure has to make another. The count waits for a frame, after which only
    // the replacement may be left.
    box->Destroy();
    EXPECT_TRUE(DialogueUIBootstrap::Ensure());
    game.Step();
    EXPECT_EQ(Scenes::FindAll<DialogueBoxView>().size(), 1u);
}

TEST(DialogueBoxHost, RefusesATemplateWithoutABox) {
    test::TestEngine game(BoxHostOnly());
    // The template loads but holds no box, so the host must refuse it, log that, and leave no
    // empty node behind.
    game.WriteAsset("UI/Dialogue/DialogueBox.json", R"({"class": "Template"})");
    EXPECT_FALSE(DialogueUIBootstrap::Ensure());
    EXPECT_TRUE(game.log.Has("无法显示对话。"));
    EXPECT_FALSE(Scenes::Find("DialogueBox (Persistent)"));
}

}  // namespace
