/*
 * Checks the behaviour that the overlays share, whatever they offer: opening once, reporting the
 * close once, holding the player still and staying usable at odd window sizes. The `Open...`
 * helpers give each panel the same signature, so a table can pair them with the button that leads
 * out and run the `EveryOverlay` tests on each. The `OverlayFrame` tests cover what needs several
 * overlays together or a special start, such as stacking, a missing player or a failed build.
 * Freezing belongs to the open overlays as a group: the first one starts it and the last one ends
 * it.
 */
#include "encounters/campfire/campfire_panel.h"
#include "encounters/overlay/panel_art.h"
#include "encounters/overlay_fixture.h"
#include "encounters/pickers/boss_relic_panel.h"
#include "encounters/pickers/card_picker_panel.h"
#include "encounters/rewards/reward_panel.h"
#include "encounters/shop/plain/shop_panel.h"
#include "encounters/shop/shelf/shop_template_panel.h"
#include "engine/clock.h"
#include "ui/hooks/reward_gate.h"

namespace encounters {
namespace {

using engine::Clock;
using engine::Ref;

Ref<Overlay> OpenReward(Overlay::Callback onClosed) {
    run::RewardRoll roll;
    roll.cards = {test::LoadCard("敲键盘")};
    return RewardPanel::Open(roll, {}, onClosed);
}

Ref<Overlay> OpenPicker(Overlay::Callback onClosed) {
    return CardPickerPanel::Open("", "", run::RunState::DeckInstances(), 1, {}, "", {}, onClosed);
}

Ref<Overlay> OpenBossRelics(Overlay::Callback onClosed) {
    return BossRelicPanel::Open({test::LoadRelic("Boss/冷却剂")}, "", {}, onClosed);
}

Ref<Overlay> OpenCampfire(Overlay::Callback onClosed) {
    // An empty deck and no callbacks suffice here, since these tests are about the frame and not
    // about resting or forging.
    return CampfirePanel::Open(10, {}, {}, {}, onClosed);
}

// Both kinds of shop are opened with this same stock.
ShopStock OneRelic() {
    return {{test::LoadRelic("安全帽"), 250}};
}

Ref<Overlay> OpenShop(Overlay::Callback onClosed) {
    return ShopPanel::Open(OneRelic(), {}, onClosed);
}

Ref<Overlay> OpenShelfShop(Overlay::Callback onClosed) {
    return ShopTemplatePanel::TryOpen(OneRelic(), {}, onClosed);
}

struct OverlayCase {
    Ref<Overlay> (*open)(Overlay::Callback);
    /// What the player clicks to end it.
    const char* wayOut;
};

class EveryOverlay : public OverlayFixture, public testing::WithParamInterface<OverlayCase> {
protected:
    Ref<Overlay> Open(Overlay::Callback onClosed) { return GetParam().open(std::move(onClosed)); }
};

INSTANTIATE_TEST_SUITE_P(, EveryOverlay,
                         testing::Values(OverlayCase{OpenReward, "按钮_跳过"}, OverlayCase{OpenPicker, "按钮_完成"},
                                         OverlayCase{OpenBossRelics, "按钮_选择"},
                                         OverlayCase{OpenCampfire, "按钮_离开（什么都不做）"},
                                         OverlayCase{OpenShop, "按钮_离开"}, OverlayCase{OpenShelfShop, "Leave"}));

TEST_P(EveryOverlay, OpensOnceAndReportsItsClosingOnce) {
    const Ref<Overlay> overlay = Open(CountClosed());
    // The second request answers with the overlay that is already open and discards its own
    // callback, which would fail the test if it ever ran.
    EXPECT_EQ(Open([] { ADD_FAILURE() << "the second request was not dropped"; }), overlay);
    EXPECT_TRUE(game.log.Has("开着了"));

    overlay->Close();
    // Closing again must do nothing, or the count below would be 2.
    overlay->Close();
    // What it showed disappears at once, while the object itself is gone only after the next
    // frame.
    EXPECT_FALSE(game.Find("遮罩"));
    game.Step();
    EXPECT_FALSE(overlay);
    EXPECT_FALSE(Overlay::AnyOpen());
    EXPECT_EQ(closed, 1);
}

TEST_P(EveryOverlay, ItsClosedCallbackMayOpenTheNextAndMayThrow) {
    Ref<Overlay> next;
    Open([&] {
        // Opens the same kind of panel from within the close, so the old one must have stopped
        // counting as open by then, or this request would be dropped as a repeat.
        next = Open(CountClosed());
        // The error must be caught and logged, and must not undo the panel opened just before it.
        throw std::runtime_error("坏了");
    })->Close();
    game.Step(2);

    EXPECT_TRUE(game.log.Has("关闭回调抛异常：坏了"));
    ASSERT_TRUE(next && next->IsOpen());
    // One overlay ends as the next begins, and the player must not be left free to move in
    // between.
    EXPECT_FALSE(player->simulated);
    // `As` yields nothing for other panels, so one line expects the gate to be active for the
    // reward panel and inactive for the rest.
    EXPECT_EQ(ui::RewardGate::IsActive(), bool(next.As<RewardPanel>()));
    next->Close();
    EXPECT_TRUE(player->simulated);
    EXPECT_FALSE(ui::RewardGate::IsActive());
}

TEST_P(EveryOverlay, AnUnloadOrQuitClosesItAndNothingNewOpens) {
    const auto tryToReopen = [&] {
        ++closed;
        // An overlay opened during an unload or quit would have no scene to live in, so the
        // request has to come back empty.
        EXPECT_FALSE(Open(CountClosed()));
    };
    Open(tryToReopen);
    game.Step();
    game.LoadScene("Next", "[]");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Overlay::AnyOpen());
    EXPECT_FALSE(ui::RewardGate::IsActive());

    // Opening works again once the new scene is loaded. Quitting then runs this callback too and
    // brings the count to 2.
    Open(tryToReopen);
    game.Quit();
    EXPECT_EQ(closed, 2);
}

TEST_P(EveryOverlay, CanBeLeftInASmallOrOddlyShapedWindow) {
    for (const test::WindowSize size : {test::WindowSize{640, 480}, {800, 600}, {2400, 1080}, {720, 1280}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        closed = 0;
        game.Resize(size);
        game.Wait(1);  // Not the tail of the click that closed the last one.
        Open(CountClosed());
        game.Step();
        // Clicks the button where it lies on the screen, so one pushed out of the window or
        // covered by something would leave `closed` at 0.
        game.Click(GetParam().wayOut);
        game.Step();
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(Overlay::AnyOpen());
    }
}

using OverlayFrame = OverlayFixture;

/// Checks the caption of every button that the open overlay built, and answers how many there were.
int ExpectCaptionsOnOneLineInsideTheirButtons(const test::GameDriver& game) {
    int checked = 0;
    for (const auto& button : game.Find("遮罩")->GetAllInChildren<engine::Button>()) {
        // Cards and other clickable parts lack this prefix and carry no caption to check.
        if (!button->Name().starts_with("按钮_")) continue;
        const auto caption = button->Owner().GetInChildren<engine::Label>();
        const engine::TextLayout& layout = caption->CurrentLayout();
        SCOPED_TRACE(caption->text);
        EXPECT_EQ(layout.LineCount(), 1);
        EXPECT_FALSE(layout.IsTruncated());
        const engine::Rect face = button->Owner().WorldRect();
        const engine::Rect text = caption->Owner().WorldRect();
        EXPECT_TRUE(text.min.x >= face.min.x && text.min.y >= face.min.y && text.max.x <= face.max.x &&
                    text.max.y <= face.max.y);
        // The small allowance absorbs float rounding in the measured sizes.
        EXPECT_LE(layout.Size().x, text.Width() + 0.01f);
        EXPECT_LE(layout.Size().y, text.Height() + 0.01f);
        ++checked;
    }
    return checked;
}

TEST_F(OverlayFrame, EveryButtonCaptionStaysOnOneLineInsideItsButton) {
    for (const test::WindowSize size : {test::WindowSize{1280, 720}, {1920, 1080}, {2400, 1080}}) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        game.Resize(size);
        // The shelf shop is not in this list; its way out is named "Leave", without the prefix
        // that the check looks for.
        for (const auto open : {OpenReward, OpenPicker, OpenBossRelics, OpenCampfire, OpenShop}) {
            const Ref<Overlay> overlay = open({});
            game.Step();
            // A count of zero would mean that the loop found no buttons and its checks had passed
            // without testing anything.
            EXPECT_GT(ExpectCaptionsOnOneLineInsideTheirButtons(game), 0);
            overlay->Close();
            game.Step();
        }
    }
    OpenPicker({});
    game.Step();
    EXPECT_EQ(game.TextOf("按钮_完成"), "完成（已选 0/1，剩下的不要了）");
    // The longest caption of all is not to be made small to fit: its button is wide enough.
    EXPECT_EQ(game.Find("按钮_完成")->GetInChildren<engine::Label>()->CurrentLayout().FontSize(), 24);
    Screenshots("picker_done_caption");
}

TEST_F(OverlayFrame, ThePlayerStaysFrozenUntilTheLastOverlayCloses) {
    player->velocity = {3, 0};
    const Ref<Overlay> first = OpenCampfire({});
    game.Step();
    const Ref<Overlay> second = OpenPicker({});
    game.Step();
    first->Close();
    // The second overlay is still open, so closing the first must not release the player, although
    // the first was the one that froze it.
    EXPECT_FALSE(player->simulated);
    second->Close();
    EXPECT_TRUE(player->simulated);
    // The speed of {3, 0} from before is dropped, so the player does not slide on after the panel
    // closes.
    EXPECT_EQ(player->velocity, engine::Vec2{});
    // With a player to hold still, the clock is left running at its normal rate.
    EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(OverlayFrame, ABodyThatWasOffStaysOff) {
    // The state from before the overlay is what comes back. Simply switching the body on at the
    // close would release one that something else had turned off.
    player->simulated = false;
    OpenCampfire({});
    game.Step();
    game.Click("按钮_离开（什么都不做）");
    EXPECT_FALSE(player->simulated);
}

TEST_F(OverlayFrame, WithoutAPlayerTheClockStopsUntilTheLastOverlayCloses) {
    player->Owner().Destroy();
    // An unusual scale shows that the old value is restored, and not just set to 1.
    Clock::SetScale(0.5f);
    const Ref<Overlay> below = OpenCampfire({});
    game.Step(3);
    OpenPicker({});
    game.Step();
    game.Click("按钮_完成");
    EXPECT_EQ(Clock::Scale(), 0);
    // Two overlays over several frames still leave a single message.
    EXPECT_EQ(game.log.Count("[火堆] 场景里找不到 Tag=Player"), 1);
    below->Close();
    // The value comes from before the first overlay. Had the second one's view been used, the
    // clock would be put back to 0 and stay stopped.
    EXPECT_EQ(Clock::Scale(), 0.5f);
}

TEST_F(OverlayFrame, AFailedBuildClosesAtOnce) {
    // Serves as the picker's card filter, so it throws while the panel is being built.
    const auto brokenTest = [](const rules::CardPtr&) -> bool { throw std::runtime_error("坏了"); };
    const auto* art = engine::Assets::Load<engine::Sprite>("Art/UI/Overlay/Button");
    CardPickerPanel::Open("", "", run::RunState::DeckInstances(), 1, brokenTest, "", {}, CountClosed(), art, art);

    // The callback runs even though nothing was shown, so whoever waits for the panel to close can
    // go on.
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(game.log.Has("[选牌面板] 界面建不出来，直接收尾（不卡流程）：坏了"));
    EXPECT_FALSE(CardPickerPanel::Instance());
    // The sprite passed in above is held in a static, so it must be cleared here too or it would
    // carry over to the next panel.
    EXPECT_FALSE(PanelArt::ButtonSprite);
}

}  // namespace
}  // namespace encounters
