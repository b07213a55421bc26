/*
 * Replays quick and careless clicking against the campfire, reward, picker and shop panels, with
 * the pauses between presses under the test's control. Each `Habit` is one row of data: how to
 * open a panel, which presses follow, and what must be true afterwards. A single parameterised
 * test runs every row, letting time pass either over ordinary frames or in one long one. The rows
 * fall into two groups: quick presses that must all count, and double clicks whose second half
 * must not act on whatever the first half brought up. Counters and claims on the fixture record
 * what the panels reported back.
 */
#include "encounters/campfire/campfire_panel.h"
#include "encounters/overlay_fixture.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"

namespace encounters {
namespace {

using engine::Ref;
using engine::Vec2;
using run::RunState;

// `Press` and `Habit` mention the fixture in their signatures, while the fixture takes `Habit` as
// its parameter type, so one of them has to be declared ahead.
class DoubleClicks;

/// One press of the player's, this many seconds after the last one ended (or after the panel opened).
struct Press {
    enum class How { Click, DoubleClick, RightClick, DoubleRightClick };

    /// How the time before it passes.
    enum class Wait {
        Frames,
        /// In a single frame, as when the game stalls reading pictures or draws slowly.
        Stall,
        /// In a single frame too, with the press made before it ends.
        PressDuringAStall,
    };

    // A function and not a fixed target, because the node may exist only once the panel is open or
    // an earlier press has acted. It is called at the moment of the press.
    std::function<test::Target(const DoubleClicks&)> target;
    float after = 0;
    How how = How::Click;
    Wait wait = Wait::Frames;
};

/// A habit of players: a panel opened without a click, some presses that do not wait for the screen, and what they did.
struct Habit {
    const char* name;
    // Plain function pointers, so the lambdas in the table cannot capture; what they need goes
    // through the fixture they are given.
    void (*open)(DoubleClicks&);
    std::vector<Press> presses;
    void (*expect)(const DoubleClicks&);
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing row, where
// it would otherwise dump the raw bytes of the struct.
void PrintTo(const Habit& habit, std::ostream* out) {
    *out << habit.name;
}

// The using-declarations make two protected members of the base public, because the lambdas in the
// table are not members and could not reach them otherwise.
class DoubleClicks : public OverlayFixture, public testing::WithParamInterface<Habit> {
public:
    using OverlayFixture::closed;
    using OverlayFixture::game;

    /// A charging post's forge, with three pages of cards, that the player has read.
    void OpenForge() {
        while (RunState::DeckInstances().size() < 30) RunState::AddCard(test::NewCard("心流"));
        OpenCampfire();
        game.Click("按钮_锻造（升级一张牌）");
        // Separates the click on the forge button from the habit's first press, which could
        // otherwise be taken for its second half.
        game.Wait(1);
    }

    void OpenCampfire() {
        // Opens the panel directly, without a post or a click, so no earlier press can influence
        // the first one under test.
        CampfirePanel::Open(
            24, RunState::DeckInstances(), {}, [this](const rules::CardPtr&) { ++forged; }, CountClosed());
    }

    void OpenReward() {
        run::RewardRoll roll;
        roll.cards = {test::LoadCard("敲键盘"), test::LoadCard("心流"), test::LoadCard("甩锅")};
        // The relic gives the reward a second step, so passing the cards once does not yet close
        // the panel.
        roll.relic = test::LoadRelic("保温杯");
        RewardPanel::Open(
            roll, [this](RewardClaim claim) { claims.push_back(claim.ToString()); }, CountClosed());
    }

    void OpenPicker() {
        // The limit is 2, so the panel finishes by itself on the second pick.
        CardPickerPanel::Open(
            "", "", RunState::DeckInstances(), 2, {}, "", [this](const rules::CardPtr&) { ++picked; }, CountClosed());
    }

    /// A picker of three pages and more.
    void OpenLargePicker() {
        while (RunState::DeckInstances().size() < 80) RunState::AddCard(test::NewCard("心流"));
        OpenPicker();
    }

    std::vector<Ref<engine::Button>> Cards(std::string_view page) const { return CardsIn(page); }

    /// A point of the canvas, from its centre.
    static test::Target OnCanvas(Vec2 offset) { return Vec2{960, 540} + offset; }

    int forged = 0;
    int picked = 0;
    std::vector<std::string> claims;
};

test::Target Named(const char* name) {
    return name;
}

TEST_P(DoubleClicks, HoldBackOnlyTheHalfThatWouldPressSomethingElse) {
    const Habit& habit = GetParam();
    habit.open(*this);
    for (const Press& press : habit.presses) {
        // Looks the target up when called, so inside a stalled frame it is resolved within that
        // frame.
        const auto act = [&] {
            const test::Target target = press.target(*this);
            switch (press.how) {
                case Press::How::Click: game.Click(target); break;
                case Press::How::DoubleClick: game.DoubleClick(target); break;
                case Press::How::RightClick: game.RightClick(target); break;
                case Press::How::DoubleRightClick: game.DoubleClick(target, engine::MouseButton::Right); break;
            }
        };
        switch (press.wait) {
            case Press::Wait::Frames:
                game.Wait(press.after);
                act();
                break;
            case Press::Wait::Stall:
                // The empty body lets the whole pause go by as one frame, and the press follows
                // only after it.
                game.InOneFrame(press.after, [] {});
                act();
                break;
            // Here the press is made inside the long frame, before the screen could show the
            // player any result of the one before.
            case Press::Wait::PressDuringAStall: game.InOneFrame(press.after, act); break;
        }
    }
    // Gives the last press a frame to take effect before the outcome is read.
    game.Step();
    habit.expect(*this);
    // Holding back a press is normal behaviour, so it must not be logged as a problem.
    EXPECT_THAT(game.log.Problems(), testing::IsEmpty());
}

constexpr auto Double = Press::How::DoubleClick;
constexpr auto Right = Press::How::RightClick;
constexpr auto DoubleRight = Press::How::DoubleRightClick;

Press Skip(float after, Press::How how = Press::How::Click, Press::Wait wait = Press::Wait::Frames) {
    return {[](const DoubleClicks&) { return Named("按钮_跳过"); }, after, how, wait};
}

// `wait` is left out of the initialiser and keeps its default, so these presses pass their time in
// ordinary frames.
Press NextPage(float after = 0, Press::How how = Press::How::Click) {
    return {[](const DoubleClicks&) { return Named("按钮_下一页"); }, after, how};
}

// The final lambda builds the test names from the rows, so each `name` has to be unique and made
// of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    , DoubleClicks,
    testing::Values(
        // Quick, deliberate presses act every time.
        Habit{
            "NextPageThreeTimesASecond",
            [](DoubleClicks& test) { test.OpenForge(); },
            {NextPage(), NextPage(0.3f)},
            [](const DoubleClicks& test) { EXPECT_THAT(test.game.TextOf("页码"), testing::StartsWith("第 3/3 页")); }},
        Habit{
            "ADoubleClickOnNextPageTurnsTwoPages",
            [](DoubleClicks& test) { test.OpenForge(); },
            {NextPage(0, Double)},
            [](const DoubleClicks& test) { EXPECT_THAT(test.game.TextOf("页码"), testing::StartsWith("第 3/3 页")); }},
        Habit{"NextPageOfALargePickerThreeTimesASecond",
              [](DoubleClicks& test) { test.OpenLargePicker(); },
              {NextPage(), NextPage(0.3f)},
              [](const DoubleClicks& test) {
                  // Pages are separate nodes, so finding the third is not enough: it must also be
                  // the active one. Two presses lead there, from page 1 to 2 to 3.
                  const Ref<engine::Node> shown = test.game.Find("第3页");
                  EXPECT_TRUE(shown && shown->IsActive());
              }},
        Habit{"AShelfCardSoonAfterTheShopOpenedByItself",
              [](DoubleClicks&) {
                  // No click opens this shop, so there is no first half that the press 0.27
                  // seconds later could belong to, and it must count.
                  ShopTemplatePanel::TryOpen({{test::LoadCard("甩锅"), 50}, {test::LoadCard("秒回"), 80}}, {}, {});
              },
              {{[](const DoubleClicks&) { return Named("Card2"); }, 0.27f}},
              [](const DoubleClicks& test) { EXPECT_EQ(test.game.TextOf("Infor/Name"), "秒回"); }},
        Habit{"ARewardSoonAfterTheBattlesEnd",
              [](DoubleClicks& test) { test.OpenReward(); },
              {{[](const DoubleClicks& test) { return test::Target(test.Cards("第一步_卡牌")[1]); }, 0.35f}},
              [](const DoubleClicks& test) { EXPECT_THAT(test.claims, testing::ElementsAre("Card#1")); }},
        Habit{"TwoCardsOfAPicker",
              [](DoubleClicks& test) { test.OpenPicker(); },
              {{[](const DoubleClicks& test) { return test::Target(test.Cards("遮罩")[0]); }, 0.3f},
               {[](const DoubleClicks& test) { return test::Target(test.Cards("遮罩")[1]); }, 0.3f}},
              [](const DoubleClicks& test) {
                  // Both picks count although they are only 0.3 seconds apart, since the second
                  // card was already on show when the first was clicked. Reaching the limit then
                  // closes the panel once.
                  EXPECT_EQ(test.picked, 2);
                  EXPECT_EQ(test.closed, 1);
              }},
        Habit{"SkipTwiceWithAStalledSecondBetween",
              [](DoubleClicks& test) { test.OpenReward(); },
              {Skip(1), Skip(1, Press::How::Click, Press::Wait::Stall)},
              [](const DoubleClicks& test) { EXPECT_EQ(test.closed, 1); }},
        Habit{"TheLargeCardClosedJustAfterItOpened",
              [](DoubleClicks& test) { test.OpenForge(); },
              {{[](const DoubleClicks& test) { return test::Target(test.Cards("牌面网格")[3]); }, 0, Right},
               {[](const DoubleClicks&) { return Named("升级预览/预览衬底"); }, 0.2f}},
              [](const DoubleClicks& test) { EXPECT_FALSE(test.game.Find("升级预览")); }},
        // A double click acts once.
        Habit{"ADoubleClickOnTheForgePicksNoCard",
              [](DoubleClicks& test) { test.OpenCampfire(); },
              {{[](const DoubleClicks&) { return Named("按钮_锻造（升级一张牌）"); }, 1, Double}},
              [](const DoubleClicks& test) {
                  // The grid proves that the first half acted; the absent confirmation proves that
                  // the second half did not pick the card beneath it.
                  EXPECT_TRUE(test.game.Find("牌面网格"));
                  EXPECT_FALSE(test.game.Find("锻造确认"));
              }},
        Habit{"ADoubleClickOnSkipPassesOneStep",
              [](DoubleClicks& test) { test.OpenReward(); },
              {{[](const DoubleClicks&) { return Named("按钮_跳过"); }, 1, Double}},
              [](const DoubleClicks& test) {
                  // The relic step is on show, so exactly one step was passed. Had both halves
                  // acted, that step would have been skipped as well and `closed` would be 1.
                  EXPECT_TRUE(test.game.Find("第二步_遗物义体"));
                  EXPECT_EQ(test.closed, 0);
              }},
        // The second half comes in late, a slow frame after the first, but was made before anything of it was seen.
        Habit{"ADoubleClickOnSkipWhoseFirstHalfSlowsAFramePassesOneStep",
              [](DoubleClicks& test) { test.OpenReward(); },
              {Skip(1), Skip(0.6f, Press::How::Click, Press::Wait::PressDuringAStall)},
              [](const DoubleClicks& test) {
                  // The presses lie 0.6 seconds apart by the clock, yet the second was made within
                  // the same slow frame. Elapsed time alone would let it through and skip the
                  // relic step too.
                  EXPECT_TRUE(test.game.Find("第二步_遗物义体"));
                  EXPECT_EQ(test.closed, 0);
              }},
        Habit{"ADoubleClickOnSkipAfterAStalledSecondPassesOneStep",
              [](DoubleClicks& test) { test.OpenReward(); },
              {Skip(1, Double, Press::Wait::Stall)},
              [](const DoubleClicks& test) {
                  // The long frame comes before both halves here. The time it adds must not count
                  // as a pause between them.
                  EXPECT_TRUE(test.game.Find("第二步_遗物义体"));
                  EXPECT_EQ(test.closed, 0);
              }},
        Habit{"ADoubleRightClickOnARewardCardShowsItsUpgrade",
              [](DoubleClicks& test) { test.OpenReward(); },
              {{[](const DoubleClicks& test) { return test::Target(test.Cards("第一步_卡牌")[1]); }, 1, DoubleRight}},
              [](const DoubleClicks& test) { EXPECT_TRUE(test.game.Sees("心流+")); }},
        Habit{"ADoubleRightClickOnAForgeCardShowsItsUpgrade",
              [](DoubleClicks& test) { test.OpenForge(); },
              {{[](const DoubleClicks& test) { return test::Target(test.Cards("牌面网格")[0]); }, 0, DoubleRight}},
              [](const DoubleClicks& test) { EXPECT_TRUE(test.game.Find("升级预览")); }},
        Habit{"ADoubleClickOnTheLargeCardPicksNoCardBehindIt",
              [](DoubleClicks& test) { test.OpenForge(); },
              {{[](const DoubleClicks& test) { return test::Target(test.Cards("牌面网格")[3]); }, 0, Right},
               {[](const DoubleClicks&) {
                    // Aims at a place on the canvas and not at a node, so the second half goes to
                    // whatever lies there after the first half has closed the large card.
                    return DoubleClicks::OnCanvas({0, 60});
                },
                1, Double}},
              [](const DoubleClicks& test) {
                  // The first half closes the large card. The second reaches the grid behind it
                  // and must open no confirmation.
                  EXPECT_FALSE(test.game.Find("升级预览"));
                  EXPECT_FALSE(test.game.Find("锻造确认"));
              }}),
    [](const testing::TestParamInfo<Habit>& habit) { return std::string(habit.param.name); });

}  // namespace
}  // namespace encounters
