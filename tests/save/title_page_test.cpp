#include "documents/clue_board/clue_board_panel.h"
#include "documents/inbox/mail_inbox.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/label.h"
#include "run/state/run_state.h"
#include "run/story/game_meta_flag.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "save/save_bootstrap.h"
#include "save/saved_game.h"
#include "save/title/title_page_screen.h"

namespace save {
namespace {

using engine::Key;
using engine::Scenes;

class TitlePage : public testing::Test, public test::SavedGame {
protected:
    float ToastAlpha() const { return Find("Toast")->Get<engine::CanvasGroup>()->alpha; }
    bool IsLit(const std::string& label) const {
        return Find("Button_" + label + "/Label")->Get<engine::Label>()->color == engine::Color::White();
    }
};

TEST_F(TitlePage, FitsEveryWindowShape) {
    const std::pair<const char*, test::WindowSize> shapes[] = {
        {"wide", {1280, 720}}, {"phone", {1600, 720}}, {"tablet", {1024, 768}}};
    for (const auto& [name, size] : shapes) {
        Resize(size);
        Step(2);
        EXPECT_TRUE(CanReach("Button_下班打卡"));
        Screenshot(base::Format("title_{}", name));
    }
    EXPECT_THAT(log.Problems(), testing::IsEmpty());
    EXPECT_EQ(TitlePageScreen::LetterboxScale({2560, 1080}), 1.0f);
    EXPECT_EQ(TitlePageScreen::LetterboxScale({960, 1440}), 0.5f);
    EXPECT_FALSE(TitlePageScreen::LetterboxScale({1, 1}));
}

TEST_F(TitlePage, TheKeyboardWorksTheMenu) {
    EXPECT_TRUE(IsLit("打卡上班"));
    for (int i = 0; i < 3; ++i) PressKey(Key::DownArrow);
    EXPECT_FALSE(IsLit("打卡上班"));
    EXPECT_TRUE(IsLit("下班打卡"));
    KeyDown(Key::Return);
    EXPECT_TRUE(engine::Engine::Current().IsQuitRequested());
}

TEST_F(TitlePage, ANewGameForgetsTheLastOneButNotWhatTheDeviceRemembers) {
    EXPECT_FALSE(documents::MailInbox::IsIconVisible());
    Choose("打卡上班");
    EXPECT_TRUE(log.Has("本来就不在（不用删）"));
    EXPECT_TRUE(documents::MailInbox::IsBuilt());
    run::PlayerName::Set("阿派");
    run::GameFlag::Set("小满.答应", true);
    run::GameMetaFlag::Set("结局.完成", true);
    run::RunState::AddGold(77);
    EXPECT_EQ(base::ReadFile(SlotFile("player_name.json")), R"({"name":"阿派"})");
    Fight("Near");
    LeaveBattleForTheTitlePage();

    Choose("打卡上班");
    EXPECT_EQ(Slot().runState.gold, 200);
    EXPECT_EQ(Slot().runBattleCount, 0);
    for (const char* file : {"slot.json.bak", "progress.json", "player_name.json"})
        EXPECT_FALSE(base::FileExists(SlotFile(file))) << file;
    Relaunch();
    EXPECT_TRUE(run::GameMetaFlag::Get("结局.完成"));
}

TEST_F(TitlePage, ASaveThatCannotBeDeletedIsAWarningAndTheNewGameGoesOn) {
    Choose("打卡上班");
    Relaunch();
    test::FailingFiles::Install([](auto operation, auto) { return operation == "remove"; });
    Choose("打卡上班");
    EXPECT_EQ(Scenes::ActiveName(), "Floor1");
    EXPECT_THAT(log.Problems(), testing::Contains(testing::HasSubstr("没删干净")).Times(2));
    EXPECT_FALSE(log.Has("已删掉") || log.Has("不用删"));
}

TEST_F(TitlePage, WithoutASaveAToastSaysSoAndFades) {
    Choose("继续委托");
    EXPECT_TRUE(Sees("继续委托：没有可读取的存档（还没存过档）。"));
    Screenshot("title_toast");
    Wait(2.45f);
    EXPECT_THAT(ToastAlpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    SaveBootstrap::Detach();
    Choose("继续委托");
    Wait(2);
    EXPECT_TRUE(Sees("继续委托：存档系统尚未接入"));
    EXPECT_EQ(ToastAlpha(), 1);
    Wait(1);
    EXPECT_EQ(ToastAlpha(), 0);
}

TEST_F(TitlePage, ADoubleClickContinuesOnce) {
    Choose("打卡上班");
    Relaunch();
    Scenes::FindFirst<TitlePageScreen>()->ContinueGame();
    Scenes::FindFirst<TitlePageScreen>()->ContinueGame();
    Step(3);
    EXPECT_EQ(log.Count("防连点"), 1);
    EXPECT_EQ(log.Count("继续 = 回到场景「Floor1」"), 1);
}

TEST_F(TitlePage, TheClueBoardCoversTheMenuUntilItIsClosed) {
    Choose("日志记录");
    EXPECT_TRUE(documents::ClueBoardPanel::IsOpen());
    EXPECT_FALSE(CanReach("Button_打卡上班"));
    MoveMouse(engine::Vec2{5, 5});
    PressKey(Key::Escape);
    Step(2);
    EXPECT_FALSE(documents::ClueBoardPanel::IsOpen());
    EXPECT_TRUE(IsLit("打卡上班"));
}

}  // namespace
}  // namespace save
