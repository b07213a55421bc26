#include <gtest/gtest.h>

#include "engine/text/font.h"
#include "support/test_engine.h"
#include "ui/hooks/reward_gate.h"
#include "ui/hooks/run_save_hook.h"
#include "ui/module.h"
#include "ui/text/battle_hud_font.h"
#include "ui/text/reward_text.h"

namespace {

using namespace ui;

TEST(RewardText, CountsLinesByCharacterAndShrinksATextUntilItFits) {
    const std::string tenWide = "一二三四五六七八九十";
    EXPECT_EQ(RewardText::EstimateLineCount("a\n\nb", 20, 100), 3);
    EXPECT_EQ(RewardText::EstimateLineCount(tenWide + tenWide, 20, 100), 4);
    EXPECT_EQ(RewardText::EstimateLineCount(std::string(20, 'a'), 20, 100), 3);
    EXPECT_EQ(RewardText::EstimateLineCount(tenWide, 20, 0), 1);

    EXPECT_EQ(RewardText::FitFontSize(tenWide, 150, 1, 18, 13), 15);
    EXPECT_EQ(RewardText::FitFontSize(tenWide, 50, 1, 18, 13), 13);
    EXPECT_EQ(RewardText::FitFontSize(tenWide, 50, 1, 10, 13), 10);
    EXPECT_EQ(RewardText::FitFontSize("", 1, 0, 18, 13), 18);
    EXPECT_EQ(RewardText::Describe("　\n"), "（没有效果，只是占位）");
}

TEST(BattleHudFont, IsAChineseFontThatIsLookedForOnce) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    EXPECT_TRUE(BattleHudFont::IsCjkCapable());
    EXPECT_NE(BattleHudFont::Resolve(), nullptr);
    EXPECT_EQ(game.log.Count("[战斗HUD] 字体 = "), 1);
}

TEST(RewardGate, BlocksThePausePageUntilItIsLoweredOrTheGameRestarts) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    RewardGate::Activate();
    EXPECT_TRUE(RewardGate::Blocks(RewardExitAction::ReturnToMainMenu));
    EXPECT_FALSE(RewardGate::Blocks(static_cast<RewardExitAction>(4)));
    game.Restart();
    EXPECT_FALSE(RewardGate::Blocks(RewardExitAction::ReturnToMainMenu));
}

TEST(RunSaveHook, SucceedsOnlyWhenAListenerTakesTheRequest) {
    test::TestEngine game({.reset = {ui::ResetStatics}});
    EXPECT_FALSE(RunSaveHook::RequestSave());
    auto listening = RunSaveHook::OnSaveRequested.Subscribe([] {});
    EXPECT_TRUE(RunSaveHook::RequestSave());
    listening = RunSaveHook::OnSaveRequested.Subscribe([] { throw std::runtime_error("disk full"); });
    EXPECT_FALSE(RunSaveHook::RequestSave());
    EXPECT_EQ(game.log.Problems().size(), 2u);
}

}  // namespace
