/*
 * Tests the title page as a player meets it: its four buttons, the toast that explains why a save
 * cannot be continued, and the clue board that opens over it. Each test starts on the title page,
 * presses buttons through Choose, and checks the scene, the slot's files, the log or the layout on
 * screen. Tests that need an existing save start a new game first and come back with Relaunch.
 */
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
    // Judges by the label's colour: white is the chosen button.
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
    // The tighter side decides the scale: the height in the wide window gives 1, the width in the
    // tall one gives 0.5. A window of 1 by 1 has no usable scale, and the result is empty.
    EXPECT_EQ(TitlePageScreen::LetterboxScale({2560, 1080}), 1.0f);
    EXPECT_EQ(TitlePageScreen::LetterboxScale({960, 1440}), 0.5f);
    EXPECT_FALSE(TitlePageScreen::LetterboxScale({1, 1}));
}

TEST_F(TitlePage, TheKeyboardWorksTheMenu) {
    EXPECT_TRUE(IsLit("打卡上班"));
    // Three steps down lead from the first of the four buttons to the last.
    for (int i = 0; i < 3; ++i) PressKey(Key::DownArrow);
    EXPECT_FALSE(IsLit("打卡上班"));
    EXPECT_TRUE(IsLit("下班打卡"));
    KeyDown(Key::Return);
    EXPECT_TRUE(engine::Engine::Current().IsQuitRequested());
}

TEST_F(TitlePage, ANewGameForgetsTheLastOneButNotWhatTheDeviceRemembers) {
    EXPECT_FALSE(documents::MailInbox::IsIconVisible());
    Choose("打卡上班");
    // On a fresh device there is nothing to delete, and that is logged as normal, not as a
    // failure.
    EXPECT_TRUE(log.Has("本来就不在（不用删）"));
    EXPECT_TRUE(documents::MailInbox::IsBuilt());
    // Gives the new game something of every kind to forget: a name, a story flag, gold and a
    // battle. The meta flag is the one thing that has to stay.
    run::PlayerName::Set("阿派");
    run::GameFlag::Set("小满.答应", true);
    run::GameMetaFlag::Set("结局.完成", true);
    run::RunState::AddGold(77);
    EXPECT_EQ(base::ReadFile(SlotFile("player_name.json")), R"({"name":"阿派"})");
    Fight("Near");
    LeaveBattleForTheTitlePage();

    Choose("打卡上班");
    // The starting gold is 200, so 277 here would mean that the old run had leaked into the new
    // one.
    EXPECT_EQ(Slot().runState.gold, 200);
    EXPECT_EQ(Slot().runBattleCount, 0);
    // A leftover .bak would show that the new slot was written over the old one instead of after
    // its deletion.
    for (const char* file : {"slot.json.bak", "progress.json", "player_name.json"})
        EXPECT_FALSE(base::FileExists(SlotFile(file))) << file;
    Relaunch();
    // Asked after a relaunch, so the flag has to come from storage and not from memory.
    EXPECT_TRUE(run::GameMetaFlag::Get("结局.完成"));
}

TEST_F(TitlePage, ASaveThatCannotBeDeletedIsAWarningAndTheNewGameGoesOn) {
    Choose("打卡上班");
    Relaunch();
    // Installed after the first game was saved, so only the second new game meets the failing
    // deletion.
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
    // Catches the toast in the middle of its fade. The checks below give the limits: still at full
    // strength after 2 seconds, gone after 3.
    Wait(2.45f);
    EXPECT_THAT(ToastAlpha(), testing::AllOf(testing::Gt(0), testing::Lt(1)));

    // Without a save system the same button must give another message, and the faded toast must
    // come back at full strength.
    SaveBootstrap::Detach();
    Choose("继续委托");
    Wait(2);
    EXPECT_TRUE(Sees("继续委托：存档系统尚未接入"));
    EXPECT_EQ(ToastAlpha(), 1);
    Wait(1);
    EXPECT_EQ(ToastAlpha(), 0);
}

TEST_F(TitlePage, AToastSaysWhyInFullAndKeepsOffTheMenu) {
    Choose("打卡上班");
    EditSlot([](SaveSlotData& data) { data.playerName = "阿派"; });
    // Kept because the damaged case overwrites the slot, and the rolled_back case needs a readable
    // one again.
    const std::string saved = base::ReadFile(SlotFile());
    const std::string noFloor = "场景「Floor1」不在 游戏的场景列表 里（或名字拼错）—— 先把它加进 assets/Scenes。";
    const struct {
        const char* name;
        std::function<void()> act;
        std::string message;
    } cases[] = {
        {"damaged",
         [&] {
             base::WriteFile(SlotFile(), "{");
             Choose("继续委托");
         },
         "继续委托：存档文件在，但读不出来（已经损坏，或者 JSON 不完整）。"},
        {"detached",
         [&] {
             SaveBootstrap::Detach();
             Choose("继续委托");
         },
         "继续委托：存档系统尚未接入（接口已预留，等全部场景完成后再接）。"},
        {"rolled_back",
         [&] {
             base::WriteFile(SlotFile(), saved);
             // The slot reads well, but a listener throws while it is being applied, which forces
             // the rollback. The subscription is held until the end of the act, past the Choose
             // that has to set it off.
             const auto trap =
                 run::PlayerName::Changed.Subscribe([](const std::string&) { throw std::runtime_error("boom"); });
             Choose("继续委托");
         },
         "继续委托失败：读档失败：应用存档时抛异常（runtime_error: boom）—— 已回滚到读档前的状态（"
         "整局+场景标记+池标记 / 剧情进度 / 主角名 / 战斗计数 / 排着的随机流）。"},
        // A shipped game always has its first floor, so that refusal is shown as the button words it.
        {"no_floor",
         [&] {
             Scenes::FindFirst<TitlePageScreen>()->ShowToast(noFloor);
             Step();
         },
         noFloor},
    };
    const std::pair<const char*, test::WindowSize> windows[] = {
        {"720p", {1280, 720}}, {"1080p", {1920, 1080}}, {"phone", {2400, 1080}}};
    // Touching edges still count as inside.
    const auto inside = [](const engine::Rect& inner, const engine::Rect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
               inner.max.y <= outer.max.y;
    };
    for (const auto& [window, size] : windows) {
        for (const auto& [name, act, message] : cases) {
            SCOPED_TRACE(base::Format("{} at {}", name, window));
            // Four cases in three windows make 12 rounds. Starting each afresh keeps a detached
            // save system or an earlier toast out of the next.
            Relaunch();
            Resize(size);
            act();
            Screenshot(base::Format("title_toast_{}_{}", name, window));
            const engine::Label& label = *Find("Toast/ToastText")->Get<engine::Label>();
            EXPECT_EQ(label.text, message);
            EXPECT_EQ(ToastAlpha(), 1);
            EXPECT_FALSE(label.CurrentLayout().IsTruncated());
            // These messages must fit at size 40 without shrinking; the endless one below is
            // allowed to go down to 30.
            EXPECT_EQ(label.CurrentLayout().FontSize(), 40);

            const engine::Rect toast = Find("Toast")->WorldRect();
            EXPECT_TRUE(inside(Find("Toast/ToastText")->WorldRect(), toast));
            EXPECT_TRUE(inside(toast, Find("Canvas")->WorldRect()));
            for (const char* button : {"打卡上班", "继续委托", "日志记录", "下班打卡"})
                EXPECT_FALSE(toast.Overlaps(Find(std::string("Button_") + button)->WorldRect())) << button;
        }
    }
}

TEST_F(TitlePage, AnEndlessMessageShrinksAndIsCutBeforeItReachesTheMenu) {
    std::string endless = "继续委托失败：";
    // Six repeats are more than the toast can hold even at its smaller size, so it has to both
    // shrink and cut the text.
    for (int i = 0; i < 6; ++i) endless += "应用存档时抛异常（runtime_error: 存档里的这一块读不出来）；";
    Scenes::FindFirst<TitlePageScreen>()->ShowToast(endless);
    Step();
    Screenshot("title_toast_endless");
    const engine::TextLayout& shown = Find("Toast/ToastText")->Get<engine::Label>()->CurrentLayout();
    EXPECT_TRUE(shown.IsTruncated());
    EXPECT_EQ(shown.LineCount(), 4);
    EXPECT_EQ(shown.FontSize(), 30);
    EXPECT_FALSE(Find("Toast")->WorldRect().Overlaps(Find("Button_打卡上班")->WorldRect()));
}

TEST_F(TitlePage, ADoubleClickContinuesOnce) {
    Choose("打卡上班");
    Relaunch();
    // Called directly and twice in a row, because Choose would let frames pass between the clicks.
    // The second call has to be turned away while the first is still at work.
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
    // Takes the pointer off the buttons, so that the one lit at the end is the menu's own choice
    // and not the result of hovering.
    MoveMouse(engine::Vec2{5, 5});
    PressKey(Key::Escape);
    Step(2);
    EXPECT_FALSE(documents::ClueBoardPanel::IsOpen());
    EXPECT_TRUE(IsLit("打卡上班"));
}

}  // namespace
}  // namespace save
