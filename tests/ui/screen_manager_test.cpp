/*
 * Puts scripted screens through the screen manager and checks the hooks they note, the stack, the
 * masks, the clock and the log. A request made on the manager itself stays queued until a frame is
 * stepped, while the fixture's Open and Close also let 0.3 s pass. A test that looks into a
 * running fade or calls off a queued open therefore goes to the manager directly and counts its
 * frames. The layer and registry tests at the end build their objects by hand, without the
 * fixture.
 */
#include "battle/launch/launch_hooks.h"
#include "documents/inbox/mail_inbox.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/event_system.h"
#include "screen_fixture.h"
#include "ui/layers/ui_layer_roots.h"
#include "ui/screens/screen_ids.h"
#include "ui/screens/ui_input.h"

namespace {

using namespace ui;
using engine::Clock;
using engine::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Screens = test::ScreenTest;

// Lies clear of a scripted screen's button: 400 by 200 in the middle of 1920 by 1080 covers x 760
// to 1160 and y 440 to 640. A click here meets the mask or whatever is stretched underneath.
constexpr engine::Vec2 Corner{50, 50};

TEST_F(Screens, OpenInTheNextFrameAndTakeClicksOnlyOnceFadedIn) {
    auto& bag = AddScreen({.id = "Bag"});
    manager->Open("Bag", 7);
    EXPECT_FALSE(manager->IsOpen("Bag"));
    game.Step(3);
    EXPECT_TRUE(manager->IsOpen("Bag"));
    // Partly faded in: the screen already counts as open, but its button must not be reachable
    // yet.
    EXPECT_NEAR(Screen("Bag").Alpha(), 1.0f / 3, 0.01f);
    EXPECT_FALSE(game.CanReach("BagButton"));

    Settle();
    game.Click("UIRoot/Layer_Window/Bag/BagButton");
    EXPECT_EQ(bag.clicks, 1);

    // Opening a screen that is already shown only hands it the new argument: "before 8" has
    // neither a "create" nor a "show" of its own.
    Open("Bag", 8);
    Close("Bag");
    EXPECT_FALSE(game.Find("BagButton"));
    // The closed instance is used again, so the last open adds "before" and "show" but no second
    // "create". It also carries no argument, so the 8 must not linger.
    Open("Bag");
    EXPECT_THAT(bag.calls, ElementsAre("create", "before 7", "show", "before 8", "hide", "after", "before", "show"));
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Screens, ARepeatedRequestDuringAFadeSkipsNoHook) {
    auto& bag = AddScreen({.id = "Bag"});
    int opened = 0;
    const auto counting = manager->ScreenOpened.Subscribe([&](const std::string&) { ++opened; });
    manager->Open("Bag");
    game.Step(3);
    // The second request arrives in mid-fade. It runs the before hook again, but the one fade ends
    // in one "show" and one opened event.
    Open("Bag");
    EXPECT_THAT(bag.calls, ElementsAre("create", "before", "before", "show"));
    EXPECT_EQ(opened, 1);

    // Being suppressed starts the hide, and the close asks for it again.
    AddScreen({.id = "Map", .exclusive = true});
    bag.calls.clear();
    manager->Open("Map");
    // Two frames let Map open and Bag start to hide without finishing; after a full settle the
    // close would find nothing left to turn.
    game.Step(2);
    Close("Bag");
    EXPECT_THAT(bag.calls, ElementsAre("hide", "hide", "after"));
}

TEST_F(Screens, ACloseCallsOffAQueuedOpenOrTurnsAFadeAround) {
    auto& bag = AddScreen({.id = "Bag"});
    manager->Open("Bag");
    // The close comes before any frame was stepped, so the open is still queued and is dropped
    // without even creating the screen.
    Close("Bag");
    EXPECT_THAT(bag.calls, IsEmpty());

    manager->Open("Bag");
    game.Step(3);
    // Here the screen exists and is fading in. Since that fade never completes, "show" is missing
    // between "before" and "hide".
    Close("Bag");
    EXPECT_THAT(bag.calls, ElementsAre("create", "before", "hide", "after"));
}

TEST_F(Screens, AStallNeitherSkipsAFadeNorRunsOutAWait) {
    AddScreen({.id = "Bag", .fadeInDuration = 0.5f});
    const engine::RoutineHandle opening = manager->OpenAsync("Bag");
    game.Step(2);
    // One frame an hour long, stepped on the engine past the driver. If the fade or the deadline
    // of the wait took it at face value, the first would jump to its end and the second would
    // expire.
    engine::Engine::Current().Step(3600);
    EXPECT_LT(Screen("Bag").Alpha(), 0.5f);
    EXPECT_TRUE(opening.IsRunning());

    game.Wait(0.5f);
    EXPECT_TRUE(Screen("Bag").IsFullyShown());
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

TEST_F(Screens, AFadeCutOffByDeactivationGoesOnOnceActiveAgain) {
    AddScreen({.id = "Bag"});
    const engine::Ref<engine::Node> layer = game.Find("Layer_Window");
    manager->Open("Bag");
    game.Step(2);
    // Off and on again within one frame. A fade that was simply lost here would leave the screen
    // half transparent and its button unreachable for good.
    layer->SetActive(false);
    layer->SetActive(true);
    Settle();
    EXPECT_TRUE(game.CanReach("BagButton"));
}

TEST_F(Screens, AHookMayOpenAnotherWithinTheSameUpdate) {
    // Without fades both screens can be fully shown after a single step, which is what proves that
    // the request made inside the hook did not wait for another frame.
    AddScreen({.id = "Bag", .fadeInDuration = 0}).onBeforeShow = [&] { manager->Open("Tip"); };
    AddScreen({.id = "Tip", .layer = UILayer::Popup, .fadeInDuration = 0});
    manager->Open("Bag");
    // Asked for twice before the frame, yet Bag and the Tip that its hook opens each stand in the
    // stack once.
    manager->Open("Bag");
    game.Step();
    EXPECT_EQ(manager->DescribeStack(), "Bag@Window ← Tip@Popup（右为栈顶）");
    EXPECT_TRUE(Screen("Tip").IsFullyShown());
}

TEST_F(Screens, AMaskDarkensAndShieldsWhatIsBelowAndMayCloseItsScreen) {
    auto& bag = AddScreen({.id = "Bag"});
    auto& ask = AddScreen({.id = "Ask", .layer = UILayer::Popup, .modal = true});
    AddScreen({.id = "Insist", .layer = UILayer::Popup, .modal = true, .closeOnMaskClick = false});
    Open("Bag");
    // Spreads Bag's button under the whole screen, so that a click which got through a mask would
    // be counted in bag.clicks.
    game.Find("BagButton")->transform.Stretch();
    Open("Ask");
    EXPECT_NEAR(game.PixelAt(Corner).r, 0.5f, 0.03f);
    game.Click("AskButton");
    // The first click hits the button, which lies above the mask, and the second hits the mask,
    // which closes Ask. Had the mask covered the button, ask.clicks would stay 0.
    game.Click(Corner);
    Settle();
    EXPECT_EQ(ask.clicks, 1);
    EXPECT_FALSE(manager->IsOpen("Ask"));

    Open("Insist");
    game.Click(Corner);
    EXPECT_TRUE(manager->IsOpen("Insist"));
    EXPECT_EQ(bag.clicks, 0);
    // Two modal screens have been opened by now, but masks do not pile up: one is left under the
    // root.
    EXPECT_EQ(game.Find("MaskRoot")->ChildCount(), 1);
}

TEST_F(Screens, AnExclusiveOneSuppressesTheOlderOnesOfItsLayerUntilItCloses) {
    auto& ask = AddScreen({.id = "Ask", .layer = UILayer::Popup, .modal = true}, {UITimeMode::Paused});
    AddScreen({.id = "Bag"});
    AddScreen({.id = "Map", .layer = UILayer::Popup, .exclusive = true});
    Open("Bag");
    Open("Ask", 1);
    // The repeat changes the argument of the open screen. What comes back after the suppression is
    // nevertheless the first one, as "before 1" below shows.
    Open("Ask", 2);
    Open("Map");
    // Bag is older too but in another layer, so it is left alone. The suppressed Ask loses its
    // mask and its claim to pause the clock along with its place.
    EXPECT_EQ(manager->DescribeStack(), "Bag@Window ← Ask@Popup [已压制] ← Map@Popup [独占]（右为栈顶）");
    EXPECT_FALSE(game.Find("ModalMask"));
    EXPECT_EQ(Clock::Scale(), 1);

    ask.calls.clear();
    Close("Map");
    EXPECT_THAT(ask.calls, ElementsAre("before 1", "show"));
    EXPECT_TRUE(game.Find("ModalMask"));
    EXPECT_EQ(Clock::Scale(), 0);
}

TEST_F(Screens, EscapeClosesTheNewestThatAllowsItAndNeverTheBattle) {
    // The shipped registry decides here what Escape may close. Script adds only factories, so Bag
    // has no entry: it opens all the same and is reported once.
    manager->AssignRegistry(engine::Assets::Load<UIRegistry>("UIRegistry"));
    for (const char* id : {"Bag", ScreenIds::PlayerNameInput, ScreenIds::BattleHud}) {
        Script(id);
        Open(id);
    }
    EXPECT_EQ(game.log.Count("'Bag' 没有在 UIRegistry 里注册"), 1);
    EXPECT_TRUE(game.CanReach("PlayerNameInputButton"));

    game.PressKey(Key::Escape);
    // BattleHud was opened last but does not yield to Escape, so the key passes it over and takes
    // the name input, then Bag. The third press finds nothing that it may close.
    EXPECT_THAT(manager->Stack().OpenIds(), ElementsAre("Bag", "BattleHud"));
    game.PressKey(Key::Escape);
    game.PressKey(Key::Escape);
    EXPECT_THAT(manager->Stack().OpenIds(), ElementsAre("BattleHud"));
}

TEST_F(Screens, TheStrongestDemandHoldsTheClockAndWhatWasThereComesBack) {
    AddScreen({.id = "Slow"}, {UITimeMode::SlowMotion, UIInputMode::GameAndUI});
    AddScreen({.id = "Menu"}, {UITimeMode::PausedAndMute, UIInputMode::UIOnly});
    Clock::SetScale(0.5f);
    Open("Menu");
    // Written while Menu holds the clock at 0. Opening Slow applies the stronger demand again, and
    // this 1 is not what returns in the end.
    Clock::SetScale(1);
    Open("Slow");
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(engine::Audio::IsPaused() && UIInput::IsTimePaused() && UIInput::IsGameInputBlocked());

    Close("Menu");
    // With the pause gone the weaker demand takes over, 0.2 for slow motion. Only when no demand
    // is left does the 0.5 from before the first screen come back.
    EXPECT_EQ(Clock::Scale(), 0.2f);
    EXPECT_FALSE(engine::Audio::IsPaused() || UIInput::IsTimePaused() || UIInput::IsGameInputBlocked());
    Close("Slow");
    EXPECT_EQ(Clock::Scale(), 0.5f);

    manager->LockInputFor(0.2f);
    EXPECT_FALSE(UIInput::IsUIInteractive());
    Settle();
    EXPECT_TRUE(UIInput::IsUIInteractive());
}

struct AsksForTheManagerAsItDies : engine::Component {
    // Asks for the manager in the middle of the scene's teardown. If that created a new one,
    // HasInstance would be true after the load.
    void OnDestroy() override { UIManager::Instance(); }
};

TEST_F(Screens, ASceneLoadGivesTheClockBackAndTheNextSceneTakesClicks) {
    AddScreen({.id = "Menu"}, {UITimeMode::Paused, UIInputMode::UIOnly});
    // Nobody answers this one. The scene load has to finish it, or whoever waits for the result
    // would wait forever.
    const AsyncResult<int> answer = manager->OpenAsync<int>("Menu");
    engine::Node::Create("Straggler")->Add<AsksForTheManagerAsItDies>();
    Settle();
    game.LoadScene("Next", "[]");
    EXPECT_FALSE(UIManager::HasInstance() || UIInput::IsGameInputBlocked());
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_TRUE(answer.IsDone());
    EXPECT_THAT(game.log.Errors(), IsEmpty());

    // The event system went with the first scene; the new scene's manager makes its own at once.
    manager = UIManager::Instance();
    EXPECT_TRUE(engine::Scenes::FindFirst<engine::EventSystem>());
    // Only a factory is registered, since the new manager was never given the test's registry.
    auto& bag = Script("Bag");
    Open("Bag");
    game.Click("BagButton");
    EXPECT_EQ(bag.clicks, 1);
}

TEST_F(Screens, OneThatThrowsLeavesTheRestUsable) {
    auto& bag = AddScreen({.id = "Bag", .layer = UILayer::Popup});
    // The id of each screen is also the hook in which it throws. All are queued together with Bag,
    // so a failure that stopped the queue would keep the later ones from opening.
    for (const char* hook : {"create", "before", "show", "hide", "after"}) {
        AddScreen({.id = hook}).throwsIn = hook;
        manager->Open(hook);
    }
    Open("Bag");
    game.Click("BagButton");
    EXPECT_EQ(bag.clicks, 1);
    // Failing in "create" or "before" keeps a screen from opening. One that fails in "show" stays
    // open, and "hide" and "after" have not yet had their turn.
    EXPECT_THAT(manager->Stack().OpenIds(), ElementsAre("show", "hide", "after", "Bag"));
    EXPECT_TRUE(Screen("show").IsFullyShown());

    manager->CloseAll(UILayer::Window);
    Settle();
    // The hide has to be carried through even though a hook threw on the way, otherwise a dead
    // screen would stay active.
    EXPECT_FALSE(Screen("hide").Owner().IsActive() || Screen("after").Owner().IsActive());
    for (const std::string hook : {"create", "before", "show", "hide", "after"}) {
        EXPECT_EQ(game.log.Count("broken " + hook), 1) << hook;
    }

    // A failed creation is not held against the id: the next open works once the cause is gone.
    scripts["create"].throwsIn.clear();
    Open("create");
    EXPECT_TRUE(manager->IsOpen("create"));
}

TEST_F(Screens, AMissingOrUnfitTemplateIsReportedOnceAndRemembered) {
    game.WriteAsset("UI/Bare.json", R"({"class": "Template", "name": "Bare"})");
    std::vector<std::string> failed;
    const auto noting = manager->ShowFailed.Subscribe([&](const std::string& id) { failed.push_back(id); });
    // Lost has no template and Bare has one without a screen component. Each of the four requests
    // raises the failed event, but each id logs its error once.
    for (const char* id : {"Lost", "Bare", "Lost", "Bare"}) Open(id);
    EXPECT_THAT(failed, ElementsAre("Lost", "Bare", "Lost", "Bare"));
    EXPECT_THAT(game.log.Errors(), ElementsAre(HasSubstr("id 'Lost'"), HasSubstr("UIScreenBehaviour")));
    EXPECT_EQ(manager->OpenCount(), 0);

    // A factory registered later takes precedence over the remembered failure.
    Script("Lost");
    Open("Lost");
    EXPECT_TRUE(manager->IsOpen("Lost"));
}

struct PlainScreen : UIScreenBehaviour {};

TEST_F(Screens, APreloadedTemplateWaitsHiddenAndFillsItsLayer) {
    // The template names the class as text, so it must be registered before the asset is loaded.
    engine::RegisterClasses<PlainScreen>();
    game.WriteAsset("UI/Plain.json", R"({"class": "Template", "components": [{"class": "PlainScreen"}]})");
    const auto screen = manager->PreloadAsync("Plain").Value();
    EXPECT_EQ(screen->ScreenState(), ScreenState::Hidden);
    Open("Plain");
    EXPECT_EQ(screen->Owner().Path(), "UIRoot/Layer_Window/UI_Plain");
    // The template states no size; the full 1920 by 1080 comes from being stretched over its
    // layer.
    EXPECT_EQ(screen->Owner().WorldRect().Size(), (engine::Vec2{1920, 1080}));
    EXPECT_TRUE(screen->IsFullyShown());
}

TEST_F(Screens, ClosedOnesAreKeptUntilTrimmedUnlessTheyAreNotCached) {
    auto& once = AddScreen({.id = "Once", .cached = false});
    AddScreen({.id = "A"});
    AddScreen({.id = "B"});
    // A is used again after B, so trimming to one instance drops B and keeps A. Once is not cached
    // and is gone by then.
    for (const char* id : {"Once", "A", "B", "A"}) {
        Open(id);
        Close(id);
    }
    EXPECT_THAT(once.calls, ElementsAre("create", "before", "show", "dispose"));
    manager->TrimCache(1);
    EXPECT_TRUE(manager->Get<test::ScriptedScreen>("A"));
    EXPECT_EQ(manager->InstanceStats().live, 1);
}

TEST_F(Screens, AResultReachesItsWaiterAndNoWaiterHangs) {
    AddScreen({.id = "Ask"});
    const auto superseded = manager->OpenAsync<int>("Ask");
    // A screen has one waiter at a time. The second request releases the first with the default
    // value 0 and receives the 42 itself.
    const auto answered = manager->OpenAsync<int>("Ask");
    Settle();
    EXPECT_FALSE(answered.IsDone());
    manager->Complete("Ask", 42);
    Settle();
    EXPECT_EQ(superseded.Value(), 0);
    EXPECT_EQ(answered.Value(), 42);
    EXPECT_FALSE(manager->IsOpen("Ask"));

    // Both waiters end without an answer, one because its queued open is called off and the other
    // because its screen cannot be created.
    const auto calledOff = manager->OpenAsync<int>("Ask");
    const auto failed = manager->OpenAsync<int>("Lost");
    Close("Ask");
    EXPECT_TRUE(calledOff.IsDone() && failed.IsDone());

    const auto mistyped = manager->OpenAsync<int>("Ask");
    manager->Complete("Ask", 1.5f);
    EXPECT_EQ(mistyped.Value(), 0);
    EXPECT_TRUE(game.log.Has("返回的结果类型是 float，与期望的 int 不符"));
}

TEST_F(Screens, WaitsEndWithTheTransitionOrAtTheirDeadline) {
    // The screen stops the clock while it opens, so a transition measured in scaled time would
    // never end and the wait below would run into its limit.
    AddScreen({.id = "Menu"}, {UITimeMode::Paused});
    const auto opening = manager->OpenAsync("Menu");
    const auto hopeless = manager->OpenAsync("Lost");
    ASSERT_TRUE(game.StepUntil([&] { return !opening.IsRunning(); }, 1));
    EXPECT_TRUE(Screen("Menu").IsFullyShown());
    // Nothing will ever show Lost, so this wait ends at its deadline and logs it. The count of 1
    // proves that the opening of Menu did not time out as well.
    ASSERT_TRUE(game.StepUntil([&] { return !hopeless.IsRunning(); }, 5));
    EXPECT_EQ(game.log.Count("等待超时或界面创建失败"), 1);

    const auto closing = manager->CloseAsync("Menu");
    ASSERT_TRUE(game.StepUntil([&] { return !closing.IsRunning(); }, 1));
    EXPECT_EQ(Screen("Menu").ScreenState(), ScreenState::Hidden);
}

TEST_F(Screens, ABattleThatEndsBeforeItsScreenOpensCallsItOff) {
    auto& hud = AddScreen({.id = ScreenIds::BattleHud});
    EXPECT_TRUE(battle::LaunchHooks::Current().ensureScreenManager(true));
    manager->Open(ScreenIds::BattleHud);
    // No frame has passed since the request, so the screen is cancelled in the queue and no hook
    // runs.
    battle::LaunchHooks::Current().closeBattleScreen();
    Settle();
    EXPECT_THAT(hud.calls, IsEmpty());
    EXPECT_TRUE(game.log.Has("[UI] 取消尚未处理的打开请求：BattleHud"));
}

TEST_F(Screens, ASecondManagerDestroysItself) {
    const auto second = engine::Node::Create("Second")->Add<UIManager>();
    game.Step();
    EXPECT_FALSE(second);
    EXPECT_TRUE(UIManager::Instance() == manager);
    // The duplicate must not take the input policy of the real manager along when it goes.
    EXPECT_NE(UIInput::Policy, nullptr);
}

TEST_F(Screens, TheClickDiagnosisSaysWhatTakesTheClickOrWhyNothingDoes) {
    // Only the screens are to take the probed points, and the inbox's icon in its corner would take one.
    documents::MailInbox::SuppressInCurrentScene(true);
    AddScreen({.id = "Ask", .layer = UILayer::Popup, .modal = true});
    AddScreen({.id = "Slow", .fadeInDuration = 2});
    // Its fade lasts 2 s and Open waits 0.3 s, so the diagnosis meets it while it is still
    // transparent to clicks.
    Open("Slow");
    game.MoveMouse(engine::Vec2{960, 540});
    game.PressKey(Key::F2);
    EXPECT_THAT(game.log.Problems(),
                ElementsAre(testing::AllOf(HasSubstr("0/20"), HasSubstr("Slow　状态=Showing"), HasSubstr("过渡状态"))));

    Open("Ask");
    // Listed from the top down: the button at 300 takes the click before the mask at 250.
    EXPECT_THAT(manager->DiagnosePointer(), testing::AllOf(HasSubstr("整屏都能点到 UI"),
                                                           HasSubstr("1. [排序 300] UIRoot/Layer_Popup/Ask/AskButton"),
                                                           HasSubstr("2. [排序 250] UIRoot/MaskRoot/ModalMask")));
}

TEST(Layers, CompleteBindingsKeepTheirOrdersAndHaveTheirFaultsReported) {
    test::GameDriver game;
    const auto roots = engine::Node::Create("Mine")->Add<UILayerRoots>();
    for (const UILayer layer : UILayerInfo::All)
        roots->bindings.push_back({layer, engine::MakeNode(&roots->Owner(), "x")});
    // The third binding, which is Window's, brings its own canvas. Validation reports the 230
    // instead of overwriting it.
    roots->bindings[2].root->Add<engine::Canvas>()->sortingOrder = 230;
    EXPECT_THAT(roots->ValidateSetup(), ElementsAre(HasSubstr("Window（Layer_Window）的排序值是 230"),
                                                    HasSubstr("（MaskRoot）不存在"), HasSubstr("下有 6 个子物体")));
    EXPECT_TRUE(roots->RentMask());
    EXPECT_TRUE(game.log.Has("这次模态遮罩被跳过"));
}

TEST(Registry, TheFirstEntryOfAnIdServesAndValidationNamesTheRest) {
    UIRegistry registry;
    // The third entry's id is a full-width space, which counts as empty, and its negative fade is
    // reported separately. Entries without an id are named by their index, counted from 0.
    registry.entries = {{.id = "A", .layer = UILayer::Popup}, {.id = "A"}, {.id = "　", .fadeInDuration = -1}};
    std::vector<std::string> problems;
    EXPECT_EQ(registry.Get("A")->layer, UILayer::Popup);
    EXPECT_FALSE(registry.Validate(problems));
    EXPECT_THAT(problems, ElementsAre("'A'：id 重复。", "第 2 条：id 为空。", "第 2 条：淡入/淡出时长为负数。"));
}

}  // namespace
