/*
 * Tests a single card widget without a battle, along with the flight animation and the spacing of
 * the hand. The fixture starts the game, makes a bare canvas and puts either a plain face or a
 * full hand card on it. A hand card's handlers write short words into one list, so a test performs
 * gestures through the driver and then compares the whole list, which also catches reports that
 * should not have come. Some tests replace a template asset to see what the code falls back on.
 */
#include "battle_screen/cards/card_view.h"

#include <gmock/gmock.h>

#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/hand/hand_layout.h"
#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "engine/widgets/builders.h"
#include "support/core/test_battle.h"
#include "support/game/game_driver.h"

namespace battle_screen {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class CardWidget : public testing::Test {
protected:
    CardWidget() { engine::EnsureEventSystem(); }

    Ref<CardView> Face(const char* card, CardSizeTier tier = CardSizeTier::Large) {
        const Ref<CardView> view = CardFaceTemplate::Create(canvas, tier);
        view->Bind(test::NewCard(card), -1, true);
        return view;
    }

    /// In the middle of the screen, noting what it reports in `events`.
    Ref<CardView> HandCard(bool playable = true) {
        const auto view = engine::Assets::Load<engine::Template>("UI/HandCard")->Instantiate(canvas)->Get<CardView>();
        // The inner lambda takes arguments of any number and type, so the same recorder suits
        // handlers with different signatures.
        const auto note = [this](const char* what) { return [this, what](auto&&...) { events.emplace_back(what); }; };
        view->Bind(test::NewCard("敲键盘"), 0, playable, note("click"));
        view->SetDropHandler(note("drop"));
        view->SetLongPressHandler(note("long"), note("end"), 0, 0);
        return view;
    }

    static std::string Text(Ref<CardView> view, const char* path) {
        return view->Owner().FindChild(path)->Get<engine::Label>()->text;
    }

    static int Stars(Ref<CardView> view) {
        int shown = 0;
        // Each active star adds one, as a bool counts as 0 or 1.
        for (const char* name : {"Star", "Star1", "Star2"}) shown += view->Owner().FindChild(name)->IsActive();
        return shown;
    }

    // Declared before the canvas, because members are built in this order and the canvas needs a
    // running game; it is also destroyed last.
    test::GameDriver game;
    Ref<Node> canvas = &engine::MakeCanvas("Canvas", 0)->Owner();
    std::vector<std::string> events;
};

TEST_F(CardWidget, AFaceShowsItsCardAndWhatItsOwnerPushesIn) {
    const Ref<CardView> view = Face("敲键盘+");
    EXPECT_EQ(Text(view, "Name"), "敲键盘+");
    EXPECT_EQ(Text(view, "Cost"), "1");
    EXPECT_EQ(Text(view, "CardDesc"), "造成 9 点伤害。");
    EXPECT_EQ(Stars(view), 0);
    EXPECT_EQ(Stars(Face("掀桌")), 3);
    EXPECT_FALSE(Face("废纸")->Owner().FindChild("Type")->IsActive());

    // Cost and value are pushed in without a new Bind, and the description is written anew from
    // the pushed value.
    view->SetDisplayedCost(0);
    view->SetDisplayedValue({14, 1, false, {}});
    EXPECT_EQ(Text(view, "Cost"), "0");
    EXPECT_EQ(Text(view, "CardDesc"), "造成 14 点伤害。");

    view->Bind(nullptr, -1, false);
    EXPECT_THAT(game.VisibleTexts(), testing::Not(testing::Contains("敲键盘+")));
    EXPECT_FALSE(view->Owner().FindChild("CardFace")->IsActive());
    // The pushed cost of 0 belongs to the earlier card only: 掀桌 comes up with its own 3.
    view->Bind(test::NewCard("掀桌"), -1, true);
    EXPECT_EQ(Text(view, "Cost"), "3");
    EXPECT_FALSE(game.log.Has("[CardView]"));
}

TEST_F(CardWidget, EveryShippedCardsTextFitsItsFaceAtAReadableSize) {
    const Ref<CardView> view = Face("敲键盘");
    const auto description = view->Owner().FindChild("CardDesc")->Get<engine::Label>();
    for (const rules::CardData* data : engine::Assets::LoadAll<rules::CardData>("Cards")) {
        for (const bool upgraded : {false, true}) {
            view->Bind(rules::MakeCard(data, upgraded), -1, true);
            // Reads the size the label's layout settled on, so a text that had to shrink below 20
            // to fit fails and is printed.
            EXPECT_GE(description->CurrentLayout().FontSize(), 20) << description->text;
        }
    }

    float x = -810;
    // The face used for measuring must go, or it would stand in the picture below.
    view->Owner().Destroy();
    for (const char* card : {"敲键盘", "破冰+", "防御性工作+", "内卷", "掀桌", "废纸"}) {
        const Ref<CardView> face = Face(card);
        CardFaceTemplate::Place(face, {x, 220});
        CardFaceTemplate::Place(Face(card, CardSizeTier::Medium), {x, -200});
        // Six columns 324 apart from -810 end at 810, so the rows lie evenly about the middle.
        x += 324;
    }
    game.Step();
    game.Screenshot("card_faces");
}

TEST_F(CardWidget, ATierTemplateWinsAndOneWithoutAViewLeavesNothingBehind) {
    // A template that can be loaded but has no card view on it.
    game.WriteAsset("CardFaces/CardFace_Small.json", R"({"class": "Template", "name": "Broken"})");
    EXPECT_FALSE(CardFaceTemplate::Create(canvas, CardSizeTier::Small));
    // Asked twice on purpose: both calls come back empty, yet the complaint is logged once.
    EXPECT_FALSE(CardFaceTemplate::Create(canvas, CardSizeTier::Small));
    game.Step();
    EXPECT_EQ(canvas->ChildCount(), 0);
    EXPECT_EQ(game.log.Count("找不到卡面模板"), 1);
    EXPECT_FLOAT_EQ(Face("敲键盘", CardSizeTier::Shop)->Owner().WorldRect().Width(), 216);
}

TEST_F(CardWidget, AHandCardWithoutAFaceTemplateDrawsItself) {
    game.WriteAsset("CardFace.json", R"({"class": "Template", "name": "Broken"})");
    const Ref<CardView> view = HandCard();
    // Here Type is a direct child of the card; with a face template the parts sit below
    // CardFace(新卡面) instead.
    EXPECT_EQ(Text(view, "Type"), "攻击");
    EXPECT_TRUE(game.Sees("造成 6 点伤害。"));
    EXPECT_EQ(game.log.Count("战斗手牌保留老模板画法"), 1);
}

TEST_F(CardWidget, AnUnplayableHandCardIsDimAndNeitherClicksNorDrags) {
    const Ref<CardView> view = HandCard(false);
    EXPECT_EQ(view->Owner().FindChild("CardFace(新卡面)")->Get<engine::CanvasGroup>()->alpha, 0.55f);
    game.Click(view);
    game.Drag(view, Vec2{100, 100});
    EXPECT_THAT(events, IsEmpty());

    // The same two gestures as before now report, which shows that the silence came from the card
    // being unplayable.
    view->SetPlayable(true);
    game.Click(view);
    game.Drag(view, Vec2{100, 100});
    EXPECT_THAT(events, ElementsAre("click", "drop"));
    EXPECT_EQ(view->Owner().transform.position, Vec2{});
}

TEST_F(CardWidget, ASelectedCardIsTintedUnlessItWaitsForAnEnemy) {
    const Ref<CardView> view = HandCard();
    const auto back = view->Owner().FindChild("CardFace(新卡面)/CardBack")->Get<engine::Image>();
    view->SetSelected(true);
    // 敲键盘 needs an enemy, so being selected leaves its colours alone; 推诿, bound to the same widget
    // below, takes the tint.
    EXPECT_EQ(view->background->color, view->playableColor);
    EXPECT_EQ(back->color, CardView::FaceCardBackColor);

    view->Bind(test::NewCard("推诿"), 0, true);
    view->SetSelected(true);
    EXPECT_EQ(view->background->color, view->selectedColor);
    EXPECT_EQ(back->color, view->selectedColor);
    view->SetSelected(false);
    EXPECT_EQ(back->color, CardView::FaceCardBackColor);
}

TEST_F(CardWidget, ALongPressSwallowsOnlyItsOwnClickAndMovingCancelsIt) {
    const Ref<CardView> view = HandCard();
    game.Press(view);
    // Long enough for the long press to fire. The release then reports only its end, and the
    // separate click after it counts again.
    game.Wait(0.5f);
    game.Release();
    game.Click(view);
    EXPECT_THAT(events, ElementsAre("long", "end", "click"));

    events.clear();
    game.Press(view);
    // The pointer moves before the hold is long enough, so the press turns into a drag and waiting
    // no longer brings a long press.
    game.DragTo(Vec2{990, 540});
    game.Wait(0.5f);
    game.Release();
    EXPECT_THAT(events, ElementsAre("drop"));
}

TEST_F(CardWidget, ASecondFingerDoesNotTakeADraggedCardsPlaceAway) {
    const Ref<CardView> view = HandCard();
    game.TouchDown(view);
    game.TouchMove(Vec2{400, 400});
    // The second finger comes down, moves and lifts while the first still drags. One drop in the
    // list means that only the first finger's release counted.
    game.TouchDown(Vec2{420, 420}, 1);
    game.TouchMove(Vec2{600, 600}, 1);
    game.TouchUp(1);
    game.TouchUp();
    EXPECT_THAT(events, ElementsAre("drop"));
    EXPECT_EQ(view->Owner().transform.position, Vec2{});
}

TEST_F(CardWidget, AFlightWaitsFollowsItsTargetAndEnds) {
    // The numbers fit steps of 1/60 second. Five steps are 0.083 s, still within the delay of 0.1;
    // twelve are 0.2 s, half of the flight; nineteen are 0.317 s, past its end at 0.3.
    const auto flight = CardFlightView::Spawn(
        {canvas}, {{216, 303}, "敲键盘", {}, {}},
        {.from = {{100, 100}, 0.4f}, .to = {{500, 100}}, .duration = 0.2f, .delay = 0.1f, .followTarget = [] {
             return Vec2{100, 900};
         }});
    game.Step(5);
    EXPECT_EQ(flight->Owner().WorldPosition(), (Vec2{100, 100}));
    game.Step(7);
    // The followed point replaces the fixed end: x stays at 100 instead of heading for 500, and y
    // is halfway from 100 to 900.
    EXPECT_NEAR(flight->Owner().WorldPosition().x, 100, 0.1);
    EXPECT_NEAR(flight->Owner().WorldPosition().y, 500, 1);
    EXPECT_EQ(CardFlightView::ActiveCount(), 1);
    game.Step(7);
    // The reference turns empty by itself once the flight's node is gone.
    EXPECT_FALSE(flight);
    EXPECT_EQ(CardFlightView::ActiveCount(), 0);
}

TEST(HandLayout, SpacingTightensToFitTheRowButNotBelowItsFloor) {
    // The room left beside one card, 1284 - 237.6 = 1046.4, is shared among the gaps. Five cards
    // get 1046.4 / 4 = 261.6 and ten get 116.27. Three could have 523.2 but are held to the wished
    // 270, and thirty would get 36.08 but are held to the floor of 75.6.
    const std::pair<int, float> spacings[] = {{1, 270}, {3, 270}, {5, 261.6f}, {10, 116.27f}, {30, 75.6f}};
    for (const auto& [count, spacing] : spacings) {
        EXPECT_NEAR(FitHandSpacing(count, 270, 237.6f, 1284, 75.6f), spacing, 0.01) << count;
    }
    // Slots are centred on the middle card: slot 0 of three is one spacing of 100 to its left.
    EXPECT_EQ(HandSlotAnchoredPosition(0, 3, 100, 50), (Vec2{-100, 50}));
}

}  // namespace
}  // namespace battle_screen
