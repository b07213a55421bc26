/*
 * Sends mouse, touch and key input through the engine and checks which widgets hear of it and in
 * what order. Small components write their pointer events as text into the fixture's list, such as
 * "Card down"; Box makes a widget that can be hit and Listen attaches such a component to it. The
 * driver plays the user, and a test compares the list, often emptying it with Taken between two
 * actions. One component records the times of clicks instead, and the last test reads the keyboard
 * directly.
 */
#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/raycast.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

class Presses : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
public:
    // Note writes through this pointer without a check, so Listen sets it as soon as the component
    // is added.
    Events* events = nullptr;

protected:
    void Note(std::string_view what) { events->push_back(base::Format("{} {}", Name(), what)); }

private:
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent& event) override { Note("click " + base::EnumName(event.button)); }
};

class Drags final : public Presses, public IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Left empty so that the number of moves in a drag does not show in the list.
    void OnDrag(const PointerEvent&) override {}
    // A drag that is broken off ends through the same callback, with the flag set.
    void OnEndDrag(const PointerEvent& event) override { Note(event.cancelled ? "cancel" : "end"); }
};

class Hovers final : public Presses, public IPointerEnterHandler, public IPointerExitHandler {
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
};

class ClickTimes final : public Component, public IPointerClickHandler {
public:
    struct Times {
        double time;
        double pressMadeAfter;
    };
    std::vector<Times> clicks;

private:
    void OnPointerClick(const PointerEvent& event) override { clicks.push_back({event.time, event.pressMadeAfter}); }
};

class Pointer : public testing::Test {
protected:
    static constexpr Vec2 Middle{960, 540};

    Pointer() { EnsureEventSystem(); }

    Ref<Node> Box(Ref<Node> parent, std::string name, Vec2 position = {}, Vec2 size = {200, 200}) {
        // Without a position the box sits at the centre of its parent, so boxes placed directly on
        // a canvas overlap at Middle.
        const Ref<Node> node = MakeNode(parent, std::move(name), place::Centred(position, size));
        node->Add<Image>();
        return node;
    }

    template <class Listener>
    Ref<Node> Listen(Ref<Node> node) {
        // Adds a component on every call, so listening twice on a node gives it two handlers.
        node->Add<Listener>()->events = &events;
        return node;
    }

    Events Taken() { return std::exchange(events, {}); }

    static std::vector<std::string> HitNames(Vec2 point = Middle) {
        std::vector<std::string> names;
        // The order is kept as found, with the topmost hit first.
        for (const PointerHit& hit : RaycastAll(point)) names.push_back(hit.node->Name());
        return names;
    }

    // Declared before the driver and so destroyed after it, as handlers write into it as long as
    // the engine lives.
    Events events;
    test::Driver game{{1920, 1080}};
    // Needs the running engine, so it must come after game.
    Ref<Node> root = &MakeCanvas("Root", 10)->Owner();
};

TEST_F(Pointer, HitsFollowOneOrderAcrossCanvasesAndThenTheTree) {
    const Ref<Canvas> nested = MakeCanvas("Nested", 30, root);
    Box(&nested->Owner(), "Popup");
    Box(Box(root, "Parent"), "Child");
    // A fully transparent image is still hit.
    Box(root, "Later")->Get<Image>()->color = Color::Clear();
    Box(&MakeCanvas("Between", 20)->Owner(), "Hud");
    // The canvases go by their orders 30, 20 and 10. Within a canvas later siblings come first,
    // and children before their parent.
    EXPECT_THAT(HitNames(), ElementsAre("Popup", "Hud", "Later", "Child", "Parent"));

    nested->overrideSorting = false;
    // Without its own sorting the nested canvas is ordinary content of Root, and as the first
    // child it lies at the bottom.
    EXPECT_THAT(HitNames(), ElementsAre("Hud", "Later", "Child", "Parent", "Popup"));

    nested->Owner().Get<Raycaster>()->SetEnabled(false);
    game.Find("Between")->Get<Canvas>()->SetEnabled(false);
    // Takes out the parent alone; its child can still be hit.
    game.Find("Parent")->Get<Image>()->pointerTarget = false;
    game.Find("Later")->transform.scale = {0, 0};
    EXPECT_THAT(HitNames(), ElementsAre("Child"));
}

TEST_F(Pointer, AMaskCutsHits) {
    const Ref<Node> mask = MakeNode(root, "Mask", place::Centred({}, {100, 100}));
    mask->Add<RectMask>();
    Box(mask, "Wide", {}, {400, 400});
    // The mask reaches 50 units to each side of the middle, so 40 is inside and 60 is cut off,
    // although the child reaches 200.
    EXPECT_THAT(HitNames(Middle + Vec2{40, 0}), ElementsAre("Wide"));
    EXPECT_THAT(HitNames(Middle + Vec2{60, 0}), IsEmpty());
}

TEST_F(Pointer, AClickBubblesToTheNearestEnabledHandlersAndNoFurther) {
    // Card gets two handlers and Panel, its parent, one. The disabled handler on Art is passed
    // over, both on Card are called, and Panel hears nothing.
    const Ref<Node> card = Listen<Presses>(Listen<Presses>(Box(Listen<Presses>(Box(root, "Panel")), "Card")));
    Listen<Presses>(Box(card, "Art"))->Get<Presses>()->SetEnabled(false);
    EXPECT_EQ(ClickTaker(Middle), card);

    game.RightClick("Art");
    EXPECT_THAT(events,
                ElementsAre("Card down", "Card down", "Card up", "Card up", "Card click Right", "Card click Right"));
}

TEST_F(Pointer, UpStaysWithThePressedNodeAndLettingGoElsewhereIsNoClick) {
    Listen<Presses>(Box(root, "Left", {-300, 0}));
    Listen<Presses>(Box(root, "Right", {300, 0}));
    game.Drag("Left", "Right");
    // The node that was pressed gets the release, and the one under the pointer at that moment
    // gets nothing.
    EXPECT_THAT(events, ElementsAre("Left down", "Left up"));
}

TEST_F(Pointer, ADragBeginsAtTenUnitsAndCancelsTheClick) {
    Listen<Drags>(Box(root, "Card"));
    // Nine units still count as a click, while ten begin a drag, and a drag ends without a click.
    game.Drag("Card", Middle + Vec2{9, 0});
    EXPECT_THAT(Taken(), ElementsAre("Card down", "Card up", "Card click Left"));
    game.Drag("Card", Middle + Vec2{10, 0});
    EXPECT_THAT(Taken(), ElementsAre("Card down", "Card begin", "Card up", "Card end"));
}

TEST_F(Pointer, HoverFollowsWidgetsThatMoveUnderAStillMouse) {
    const Ref<Node> row = Listen<Hovers>(Box(Listen<Hovers>(Box(root, "Panel", {}, {900, 900})), "Row"));
    game.MoveMouse("Row");
    EXPECT_THAT(Taken(), ElementsAre("Row enter", "Panel enter"));
    // The row now covers 200 to 400 units right of the middle and has left the mouse, which is
    // still over the panel. Hence one exit and nothing from Panel.
    row->transform.position.x = 300;
    game.Step();
    EXPECT_THAT(Taken(), ElementsAre("Row exit"));
}

TEST_F(Pointer, OneFingerHoldsWhileAnotherTapsAndNothingIsDoubled) {
    Listen<Hovers>(Box(root, "Walk", {-500, 0}));
    Listen<Presses>(Box(root, "Talk", {500, 0}));
    game.TouchDown("Walk", 0);
    game.Tap("Talk", 1);
    EXPECT_THAT(Taken(), ElementsAre("Walk enter", "Walk down", "Talk down", "Talk up", "Talk click Left"));
    EXPECT_EQ(Input::Touches().size(), 1u);
    // The first finger still counts as a held mouse after the second has lifted.
    EXPECT_TRUE(Input::IsMouseHeld());

    game.TouchMove("Talk", 0);
    game.TouchUp(0);
    // The finger is let go over Talk, but the press belongs to Walk, so Talk hears neither a
    // release nor a click.
    EXPECT_THAT(Taken(), ElementsAre("Walk exit", "Walk up"));
}

// The platform stamps what it collects at the start of a frame, so a press made at any moment of a slow frame is
// stamped with the start of the next; it is known to have been made only after the start of the slow one.
TEST_F(Pointer, AClickIsTimedByTheCollectionsOfItsEventsThroughASlowFrame) {
    const Ref<ClickTimes> box = Box(root, "Box")->Add<ClickTimes>();
    game.Click(Middle);  // A move, a press and a release: three frames.
    game.InOneFrame(2, [&] { game.Click(Middle); });
    game.InOneFrame(2, [] {});
    game.Tap(Middle);  // Two frames.
    game.InOneFrame(2, [&] { game.TouchDown(Middle); });
    game.TouchUp();
    const std::vector<ClickTimes::Times>& clicks = box->clicks;
    // Stops here if a click is missing, as the lines below index all four.
    ASSERT_EQ(clicks.size(), 4u);
    constexpr double Frame = test::TestEngine::FrameSeconds;
    EXPECT_NEAR(clicks[1].time - clicks[0].time, 2, 0.002) << "the frame clock counts 0.1 s for it";
    EXPECT_NEAR(clicks[1].pressMadeAfter - clicks[0].time, 0, 0.002) << "made during the frame after the first click";
    // After the slow frame of 2 s the tap takes two more frames, one for the press and one for the
    // release that makes the click.
    EXPECT_NEAR(clicks[2].time - clicks[1].time, 2 + 2 * Frame, 0.002);
    EXPECT_NEAR(clicks[2].pressMadeAfter - clicks[1].time, 2, 0.002) << "made after the slow frame";
    // The press is collected at the end of the slow frame and the release one frame later, hence 2
    // s and a single frame.
    EXPECT_NEAR(clicks[3].time - clicks[2].time, 2 + Frame, 0.002);
    EXPECT_NEAR(clicks[3].pressMadeAfter - clicks[2].time, 0, 0.002) << "a press counts from its down, not its up";
}

TEST_F(Pointer, LosingTheFocusReleasesEverythingAndCancelsTheDrag) {
    Listen<Drags>(Box(root, "Card"));
    Listen<Presses>(Box(root, "Walk", {-500, 0}));
    game.KeyDown(Key::A);
    game.Press("Card");
    // Fifty units are well past the ten that begin a drag, so there is a drag to cancel.
    game.DragTo(Middle + Vec2{50, 0});
    game.TouchDown("Walk");
    events.clear();

    game.SetFocus(false);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_FALSE(Input::IsMouseHeld());
    // Letting go after the focus is lost must add nothing, as the releases have already been sent.
    game.Release();
    game.TouchUp();
    EXPECT_THAT(events, ElementsAre("Card up", "Card cancel", "Walk up"));
}

TEST_F(Pointer, AGroupLocksOrLetsThroughButItsAlphaDoesNeither) {
    Listen<Presses>(Box(root, "Behind"));
    const Ref<CanvasGroup> group = MakeNode(root, "Group")->Add<CanvasGroup>();
    MakeButton(&group->Owner(), "Buy", place::Centred({}, {300, 300}), "购买", {}, [&] { events.push_back("bought"); });

    // An invisible button still takes the click. The right click does nothing to it, but does not
    // reach Behind either.
    group->alpha = 0;
    game.Click(Middle);
    game.RightClick(Middle);
    EXPECT_THAT(Taken(), ElementsAre("bought"));
    EXPECT_FALSE(game.Sees("购买"));

    // A locked group ignores the click yet keeps it from what lies below.
    group->interactable = false;
    game.Click(Middle);
    EXPECT_THAT(Taken(), IsEmpty());
    EXPECT_FALSE(game.CanReach("Behind"));

    // Now the pointer goes through the group, and the widget behind it gets the whole click.
    group->blocksPointer = false;
    game.Click(Middle);
    EXPECT_THAT(Taken(), ElementsAre("Behind down", "Behind up", "Behind click Left"));
    EXPECT_FALSE(game.CanReach("Buy"));
}

TEST_F(Pointer, AHandlerMayThrowOrTakeTheWidgetsAndTheEventSystemAway) {
    // Both buttons share one place, and Broken, made later, lies on top. It has to be gone before
    // Close can be clicked.
    const Transform box = place::Centred({}, {200, 80});
    MakeButton(root, "Close", box, "关闭", {}, [&] {
        // Removes the clicked button, its canvas and the event system while the click is still
        // being handled.
        root->Destroy();
        EventSystem::Current()->Owner().SetActive(false);
    });
    MakeButton(root, "Broken", box, "坏的", {}, [&] {
        game.Find("Broken")->Destroy();
        throw std::runtime_error("故障");
    });
    game.ClickText("坏的");
    game.ClickText("关闭");
    EXPECT_FALSE(root);
    EXPECT_THAT(game.log.Problems(), ElementsAre(testing::HasSubstr("故障")));
}

TEST(Keys, APressLastsOneFrameAndOppositeKeysCancelOnAnAxis) {
    test::Driver game;
    for (const Key key : base::EnumValues<Key>()) {
        game.KeyDown(key);
        // KeyDown already includes the frame that reads the key. None is no real key and must not
        // count as pressed.
        EXPECT_EQ(Input::WasKeyPressed(key), key != Key::None) << base::EnumName(key);
        game.KeyUp(key);
    }
    game.KeyDown(Key::LeftArrow);
    game.Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::LeftArrow));
    // The press is over after one more frame, but the key is still held and keeps driving the
    // axis.
    EXPECT_EQ(Input::Axis("Horizontal"), -1);
    game.KeyDown(Key::D);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    // An unknown axis has no value, which differs from an axis at rest with 0.
    EXPECT_EQ(Input::Axis("Jump"), std::nullopt);
}

}  // namespace
}  // namespace engine
