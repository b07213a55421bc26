/*
 * Drives buttons, lists, scroll views and text fields through simulated input, and checks what
 * they report, where they lie and which pixels they show. The fixture supplies a driver, an event
 * system and a root canvas; its buttons write their names into one shared list, so a single
 * comparison at the end of a test also catches clicks that should not have happened. Many steps
 * rely on the selection, focus or scroll position left by the step before. Expected positions are
 * in window pixels with y growing upwards.
 */
#include <gmock/gmock.h>

#include "engine/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/builders.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Widgets : public testing::Test {
protected:
    Widgets() {
        EnsureEventSystem();
        // With the game clock stopped, colour fades and scrolling must run on real time to pass
        // these tests.
        Clock::SetScale(0);
    }

    Ref<Button> MenuButton(Ref<Node> parent, const std::string& name, const Transform& box) {
        // One name serves as node name, label and click record, so tests can find a button and
        // recognise its click by the same word.
        return MakeButton(parent, name, box, name, {}, [this, name] { clicks.push_back(name); });
    }

    /// Ten rows of 100 in a view of 300.
    Ref<ScrollView> MakeList() {
        const Ref<ScrollView> view = MakeScrollView(root, "List", place::Centred({}, {400, 300}));
        view->content->Add<VerticalList>();
        for (int i = 0; i < 10; ++i) MenuButton(view->content, base::Format("Row{}", i), {});
        // Places the rows at once, so a test can aim at them without waiting for a frame.
        LayOutNow(*view->content);
        return view;
    }

    Ref<TextField> MakeField() { return MakeTextField(root, "Name", place::Centred({}, {300, 70}), "名字", {}); }

    std::vector<std::string> clicks;
    // Declared before the root, because the canvas is made while the members are initialised and
    // needs a running engine.
    test::Driver game;
    Ref<Node> root = &MakeCanvas("Root", 0)->Owner();
};

TEST_F(Widgets, TheScalerAndTheAnchorsFollowTheWindow) {
    const Ref<Node> corner = MakeNode(root, "Corner", place::At(anchor::TopRight, {-20, -10}, {100, 50}));
    EXPECT_EQ(corner->WorldRect(), (Rect{{1800, 1020}, {1900, 1070}}));

    game.Resize({2400, 1080});
    const Ref<CanvasScaler> scaler = root->Get<CanvasScaler>();
    // The window is 1.25 times the reference width and exactly its height. Halfway, the two are
    // blended by powers, not averaged: the root of 1.25 is 1.118, where a mean would give 1.125.
    for (const auto& [match, scale] : {std::pair{0.0f, 1.25f}, {0.5f, 1.11803f}, {1.0f, 1.0f}}) {
        scaler->matchWidthOrHeight = match;
        EXPECT_NEAR(corner->WorldRect().max.x, 2400 - 20 * scale, 0.01f);
        EXPECT_NEAR(corner->WorldRect().Height(), 50 * scale, 0.01f);
    }
}

TEST_F(Widgets, AButtonShowsItsFiveStatesWhileTheGameClockStands) {
    const Ref<Button> button = MenuButton(root, "Start", place::Centred({}, {200, 80}));
    button->colors = {
        .normal{0, 0, 0}, .highlighted{1, 0, 0}, .pressed{0, 1, 0}, .selected{0, 0, 1}, .disabled{1, 1, 0}};
    const auto shown = [&] {
        // Gives the colour fade time to finish before the pixel is read.
        game.Wait(0.2f);
        // The button spans x 860 to 1060, so this point lies inside its left edge, clear of the
        // label in the middle.
        return game.PixelAt({880, 540});
    };
    EXPECT_EQ(shown(), button->colors.normal);
    game.MoveMouse(button);
    EXPECT_EQ(shown(), button->colors.highlighted);
    game.Press(button);
    EXPECT_EQ(shown(), button->colors.pressed);
    // Releasing outside makes no click, but the press has already selected the button, so it does
    // not return to its normal colour.
    game.DragTo(Vec2{10, 10});
    game.Release();
    EXPECT_EQ(shown(), button->colors.selected);
    button->interactable = false;
    EXPECT_EQ(shown(), button->colors.disabled);
}

TEST_F(Widgets, TheKeyboardPassesOverLockedButtonsAndNeverReachesCoveredOnes) {
    MenuButton(root, "First", place::Centred({0, 200}, {200, 80}))->Select();
    MenuButton(root, "Locked", place::Centred({0, 100}, {200, 80}))->interactable = false;
    MenuButton(root, "Last", place::Centred({}, {200, 80}));
    // Passes over the locked button to the last one, which Return then clicks.
    game.PressKey(Key::DownArrow);
    game.PressKey(Key::Return);

    const Ref<Node> popup = &MakeCanvas("Popup", 5)->Owner();
    popup->Add<Image>();
    // The last button is still selected but now lies under the popup, so this key must do nothing.
    game.PressKey(Key::Space);
    MenuButton(popup, "Back", place::Centred({0, -200}, {200, 80}))->Select();
    // The only buttons above are covered. Were they reachable, the selection would leave the popup
    // and Space would click one of them.
    game.PressKey(Key::UpArrow);
    game.PressKey(Key::Space);

    EventSystem::Current()->sendNavigationEvents = false;
    game.PressKey(Key::Return);
    EXPECT_THAT(clicks, ElementsAre("Last", "Back"));
}

TEST_F(Widgets, AButtonMayRefuseAClickButNotItsKeys) {
    const Ref<Button> button = MenuButton(root, "Start", place::Centred({}, {200, 80}));
    std::vector<Vec2> asked;
    button->acceptsClick = [&](const PointerEvent& event) {
        asked.push_back(event.position);
        return false;
    };
    game.Click(button);
    EXPECT_THAT(asked, ElementsAre(Vec2{960, 540}));
    // The refused click still selected the button, and a key clicks it without asking; the count
    // of questions below covers this too.
    game.PressKey(Key::Return);
    EXPECT_THAT(clicks, ElementsAre("Start"));

    button->interactable = false;
    game.Click(Vec2{960, 540});
    EXPECT_EQ(asked.size(), 1u) << "a locked button presses nothing, so it asks nothing";
}

TEST_F(Widgets, AListStacksActiveRowsAndAFitterFollowsItsText) {
    const Ref<Node> list = MakeNode(root, "List", place::FromTopLeft(0, 0, 220, 0));
    list->Add<FitToContent>();
    const Ref<VerticalList> stack = list->Add<VerticalList>();
    stack->padding = {.left = 10, .right = 10, .top = 5, .bottom = 4};
    stack->spacing = 6;
    const Ref<LayoutItem> item = MakeNode(list, "Fixed")->Add<LayoutItem>();
    item->preferredWidth = 150;
    item->preferredHeight = 66;
    MakeNode(list, "Hidden")->SetActive(false);
    const Ref<Label> text = MakeLabel(list, "Text", {}, "一二三四五六七", Color::White(), {.fontSize = 40});

    LayOutNow(*list);
    // The top edge is 1080 - 5 = 1075, and the preferred height of 66 leads down to 1009.
    EXPECT_EQ(item->Owner().WorldRect(), (Rect{{10, 1009}, {160, 1075}}));
    // The padding leaves a width of 200, or five characters of 40, so seven take two lines of 50.
    // The top is 1009 - 6 = 1003: the hidden row adds neither height nor spacing.
    EXPECT_EQ(text->Owner().WorldRect(), (Rect{{10, 903}, {210, 1003}}));
    // 5 + 66 + 6 + 100 + 4. With one line of text instead of two it becomes 131 below, and a frame
    // is enough to bring that about.
    EXPECT_EQ(list->LocalRect().Height(), 181);

    text->text = "一";
    game.Step();
    EXPECT_EQ(list->LocalRect().Height(), 131);
}

TEST_F(Widgets, ADragThatStartsOnARowScrollsAndCoastsInsteadOfClicking) {
    const Ref<ScrollView> view = MakeList();
    game.Click("Row1");
    EXPECT_FALSE(game.CanReach("Row5"));

    game.Press("Row2");
    game.DragTo(Vec2{960, 620});
    // The view's top is at 690, so the centre of the third row is at 440, and dragging it to 620
    // moves the content up by 180.
    EXPECT_NEAR(view->content->transform.position.y, 180, 2);
    EXPECT_NE(game.Find("Row2")->Get<Button>()->State(), SelectionState::Pressed);
    game.Release();
    game.Wait(3);
    // Position 1 is the top and 0 the bottom. The remaining 520 of the 700 that can be scrolled
    // are covered by coasting alone.
    EXPECT_NEAR(view->NormalizedPosition(), 0, 1e-4f);
    game.Click("Row9");
    EXPECT_THAT(clicks, ElementsAre("Row1", "Row9"));
}

TEST_F(Widgets, TheWheelStopsAtTheEndsAndShrunkenContentComesBack) {
    const Ref<ScrollView> view = MakeList();
    game.Wheel("List", 3);
    EXPECT_EQ(view->NormalizedPosition(), 1);
    game.Wheel("List", -2);
    // Two notches move a tenth of the 700 that can be scrolled, so one notch is 35.
    EXPECT_FLOAT_EQ(view->NormalizedPosition(), 0.9f);

    view->SetNormalizedPosition(0);
    // Scrolled to the bottom, the first row is out of sight. Once it is the only row left, the
    // content is shorter than the view and has to come back to show it.
    for (const Ref<Node>& row : view->content->Children()) row->SetActive(row->Name() == "Row0");
    game.Step(2);
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("Row0"));
}

TEST_F(Widgets, AFieldFiltersLimitsAndEditsByCharacter) {
    const Ref<TextField> field = MakeField();
    field->characterLimit = 5;
    field->characterFilter = [](char32_t character) { return character != U'<'; };
    std::string reported;
    field->ValueChanged.Subscribe([&](const std::string& text) { reported = text; }).Detach();
    // The field has no focus yet, so the typing is lost and the placeholder stays.
    game.Type("早");
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("名字"));

    game.Click(field);
    game.Type("<林𠮷");
    game.PressKey(Key::LeftArrow);
    // The limit counts UTF-16 units, of which 𠮷 takes two. The field holds three and 小 makes four;
    // the line break is dropped. The next 𠮷 does not fit, and the paste ends there, although 多
    // alone would still have fitted.
    game.Paste("小\n𠮷多");
    EXPECT_EQ(reported, "林小𠮷") << "the second 𠮷 would make six units";
    game.PressKey(Key::End);
    // Removes 𠮷 whole, both units at once.
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Home);
    game.PressKey(Key::Delete);
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("小"));

    field->SetTextWithoutNotify("旧名");
    EXPECT_EQ(reported, "小");
}

TEST_F(Widgets, ACompositionShowsButIsNotTheTextAndKeepsItsKeys) {
    const Ref<TextField> field = MakeField();
    field->SetTextWithoutNotify("林");
    field->Activate();
    game.Compose("xiao");
    // While a composition is open, Backspace must not delete 林 and Return must not end the
    // editing.
    game.PressKey(Key::Backspace);
    game.PressKey(Key::Return);
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("林xiao"));
    EXPECT_EQ(field->Text(), "林");
    // Committed text takes the place of the composition.
    game.Type("晓");
    EXPECT_THAT(game.VisibleTexts(), ElementsAre("林晓"));
}

TEST_F(Widgets, TypedKeysAreNoHotKeysUntilTheFieldLetsGo) {
    const Ref<TextField> field = MakeField();
    field->Activate();
    game.KeyDown(Key::D);
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    game.KeyDown(Key::F2);
    // A function key types nothing, so it still works as a hot key while the field has the focus.
    EXPECT_TRUE(Input::WasKeyPressed(Key::F2));
    game.KeyDown(Key::Return);
    // Return ends the editing, and the same press must not also act as a hot key.
    EXPECT_FALSE(Input::WasKeyPressed(Key::Return));
    EXPECT_FALSE(field->IsFocused());

    game.Click(field);
    game.Click(Vec2{10, 10});
    EXPECT_FALSE(field->IsFocused());

    game.Click(field);
    // A field destroyed while it has the focus must give the keyboard back.
    root->Destroy();
    game.Step();
    game.KeyDown(Key::E);
    EXPECT_TRUE(Input::WasKeyPressed(Key::E));
}

TEST_F(Widgets, AnAuthoredTreeIsDrawnWithGroupAlphaMaskAndFill) {
    game.LoadScene("Authored", R"([{"name": "Canvas", "components": [{"class": "Canvas"},
                                                                   {"class": "Image", "color": "#000000"}], "children": [
        {"name": "Mask", "size": [200, 200], "components": [{"class": "RectMask"}, {"class": "CanvasGroup", "alpha": 0.5}],
         "children": [{"name": "Bar", "size": [400, 100], "components": [
             {"class": "CanvasGroup", "alpha": 0.5}, {"class": "Image", "type": "Filled", "fillAmount": 0.5}]}]}]}])");
    // The mask spans x 860 to 1060, and the filled half of the bar 760 to 960. This point is in
    // both, and the nested groups multiply: 0.5 * 0.5 of white over black.
    EXPECT_NEAR(game.PixelAt({900, 540}).r, 0.25f, 0.02f);
    EXPECT_EQ(game.PixelAt({800, 540}).r, 0) << "masked";
    EXPECT_EQ(game.PixelAt({1000, 540}).r, 0) << "beyond the fill";
    EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
