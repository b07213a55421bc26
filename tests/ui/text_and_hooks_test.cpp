/*
 * Checks the helpers that make texts fit, the font of the battle HUD, and the two hooks for
 * rewards and saving. The text estimates are plain functions of their arguments, whereas the
 * caption needs a real layout and therefore an engine. Font, gate and save hook keep static state,
 * so their tests start an engine that is given the ui reset.
 */
#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "engine/widgets/builders.h"
#include "support/test_engine.h"
#include "ui/hooks/reward_gate.h"
#include "ui/hooks/run_save_hook.h"
#include "ui/module.h"
#include "ui/text/battle_hud_font.h"
#include "ui/text/button_caption.h"
#include "ui/text/reward_text.h"

namespace {

using namespace ui;

TEST(RewardText, CountsLinesByCharacterAndShrinksATextUntilItFits) {
    const std::string tenWide = "一二三四五六七八九十";
    // The blank line in the middle counts as a line of its own.
    EXPECT_EQ(RewardText::EstimateLineCount("a\n\nb", 20, 100), 3);
    // Twenty full-width characters of size 20 take 400, which is 4 lines of 100. Twenty Latin
    // letters are counted as narrower and need 3.
    EXPECT_EQ(RewardText::EstimateLineCount(tenWide + tenWide, 20, 100), 4);
    EXPECT_EQ(RewardText::EstimateLineCount(std::string(20, 'a'), 20, 100), 3);
    // A width of 0 gives one line rather than a division by zero.
    EXPECT_EQ(RewardText::EstimateLineCount(tenWide, 20, 0), 1);

    // Ten characters at 15 fill 150 exactly, while 16 would need 160. For a width of 50 the size
    // would have to be 5, so it stops at the minimum of 13.
    EXPECT_EQ(RewardText::FitFontSize(tenWide, 150, 1, 18, 13), 15);
    EXPECT_EQ(RewardText::FitFontSize(tenWide, 50, 1, 18, 13), 13);
    // Starting below the minimum, the size is kept: fitting never enlarges a text.
    EXPECT_EQ(RewardText::FitFontSize(tenWide, 50, 1, 10, 13), 10);
    EXPECT_EQ(RewardText::FitFontSize("", 1, 0, 18, 13), 18);
    EXPECT_EQ(RewardText::Describe("　\n"), "（没有效果，只是占位）");
}

TEST(ButtonCaption, ShrinksOntoOneLineAndPastTheSmallestSizeIsShortened) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    const auto button =
        engine::MakeImage(&engine::MakeCanvas("画布", 0)->Owner(), "按钮", engine::place::Centred({}, {260, 64}));
    const auto caption = engine::MakeLabel(&button->Owner(), "字", {}, "", engine::Color::White(), {});
    constexpr std::string_view Long = "一二三四五六七八九十一二三四五六七八九十一二三四";
    // The bounds on the font size tell the cases apart: a largest size of 23 proves that a caption
    // of 24 was shrunk, and equal bounds pin the size.
    const struct {
        std::string text;
        float size, smallest, largest;
        bool shortened;
    } cases[] = {
        {"完成", 24, 24, 24, false},
        {"完成（已选 0/1，剩下的不要了）", 24, ButtonCaption::SmallestFontSize, 23, false},
        {std::string(Long), 24, ButtonCaption::SmallestFontSize, ButtonCaption::SmallestFontSize, true},
        {std::string(Long), 12, 12, 12, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text);
        caption->text = expected.text;
        // The long text has 24 characters. Even at 12 they take about 288, more than the 260 of
        // the button, so the last case is cut with an ellipsis at the size it came with.
        ButtonCaption::Apply(*caption, expected.size);
        const engine::TextLayout& layout = caption->CurrentLayout();
        EXPECT_EQ(layout.LineCount(), 1);
        EXPECT_GE(layout.FontSize(), expected.smallest);
        EXPECT_LE(layout.FontSize(), expected.largest);
        EXPECT_EQ(layout.IsTruncated(), expected.shortened);
        EXPECT_EQ(layout.LineText(0).ends_with("…"), expected.shortened);
        EXPECT_LE(layout.Size().x, 260 - 2 * ButtonCaption::EndMargin + 0.01f);
    }
}

TEST(BattleHudFont, IsAChineseFontThatIsLookedForOnce) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    EXPECT_TRUE(BattleHudFont::IsCjkCapable());
    EXPECT_NE(BattleHudFont::Resolve(), nullptr);
    // Both calls above need the font, but one log line shows that the search ran once.
    EXPECT_EQ(game.log.Count("[战斗HUD] 字体 = "), 1);
}

TEST(RewardGate, BlocksThePausePageUntilItIsLoweredOrTheGameRestarts) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    RewardGate::Activate();
    EXPECT_TRUE(RewardGate::Blocks(RewardExitAction::ReturnToMainMenu));
    // An active gate is selective and lets this value through.
    EXPECT_FALSE(RewardGate::Blocks(static_cast<RewardExitAction>(4)));
    game.Restart();
    EXPECT_FALSE(RewardGate::Blocks(RewardExitAction::ReturnToMainMenu));
}

TEST(RunSaveHook, SucceedsOnlyWhenAListenerTakesTheRequest) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    EXPECT_FALSE(RunSaveHook::RequestSave());
    auto listening = RunSaveHook::OnSaveRequested.Subscribe([] {});
    EXPECT_TRUE(RunSaveHook::RequestSave());
    // A listener that throws counts as a failed save, and the exception does not reach the caller.
    listening = RunSaveHook::OnSaveRequested.Subscribe([] { throw std::runtime_error("disk full"); });
    EXPECT_FALSE(RunSaveHook::RequestSave());
    // Two of the three requests failed, and the log holds two problems.
    EXPECT_EQ(game.log.Problems().size(), 2u);
}

}  // namespace
