/*
 * Tests two small demo scenes by their keys: one starts a dialogue, the other asks for the
 * player's name. Whether the name screen opens depends on three things that the tests vary in
 * turn: a name that is already set, the configured key, and a running battle.
 */
#include <gmock/gmock.h>

#include "battle/launch/battle_launcher.h"
#include "run/story/player_name.h"
#include "support/game/game_driver.h"
#include "ui/manager/ui_manager.h"
#include "ui/screens/screen_ids.h"
#include "world/dialogue/dialogue_manager.h"

namespace devtools {
namespace {

using engine::Key;

bool IsNameEntryOpen() {
    return ui::UIManager::Instance()->IsOpen(ui::ScreenIds::PlayerNameInput);
}

TEST(DialogueHotkey, TheKeyStartsTheScenesDialogue) {
    test::GameDriver game("DialogueTest");
    game.Step();
    EXPECT_FALSE(world::DialogueManager::IsAnyDialogueOpen());
    game.PressKey(Key::T);
    EXPECT_EQ(world::DialogueManager::Instance()->CurrentDialogueId(), "1F_小满");
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(NameInputDemo, APlayerWithoutANameIsAskedAtOnce) {
    test::GameDriver game("NameInputTest");
    game.Wait(1);
    EXPECT_TRUE(IsNameEntryOpen());
    EXPECT_TRUE(game.Sees("主角名：Un-a　（最长 12 个字）"));
    game.Screenshot("dev_name_input");
    // The name is set directly, past the open screen, and the demo still has to notice and report
    // the change.
    run::PlayerName::Set("阿岚");
    EXPECT_TRUE(game.log.Has("[名字输入] 名字已改为「阿岚」。"));
    EXPECT_THAT(game.log.Errors(), testing::IsEmpty());
}

TEST(NameInputDemo, APlayerWithANameIsAskedOnlyByTheKeyIfThereIsOne) {
    // The same key is pressed in both cases. It opens the screen when it is configured and does
    // nothing when the setting is "None".
    for (const auto& [key, opens] : {std::pair{"N", true}, {"None", false}}) {
        test::GameDriver game;
        // The name must be there before the scene is loaded, because the demo looks for one when
        // it starts.
        run::PlayerName::Set("阿岚");
        game.LoadScene(
            "Naming",
            base::Format(R"([{{"components": [{{"class": "NameInputDemoBootstrap", "reopenKey": "{}"}}]}}])", key));
        game.Step(2);
        EXPECT_TRUE(game.log.Has("已有名字「阿岚」"));
        EXPECT_FALSE(IsNameEntryOpen());
        game.PressKey(Key::N);
        EXPECT_EQ(IsNameEntryOpen(), opens);
    }
}

TEST(NameInputDemo, NeitherTheStartNorTheKeyAsksDuringABattle) {
    test::GameDriver game;
    game.LoadScene("Naming", R"([{"name": "调试台", "components": [{"class": "CombatPlayground"}]},
                                 {"components": [{"class": "NameInputDemoBootstrap"}]}])");
    game.Wait(1);
    // Without a running battle the checks below would prove nothing, so the test stops here if
    // there is none.
    ASSERT_TRUE(battle::BattleLauncher::AnyBattleRunning());
    EXPECT_FALSE(IsNameEntryOpen());
    game.PressKey(Key::N);
    game.Step(2);
    EXPECT_FALSE(IsNameEntryOpen());
    EXPECT_TRUE(game.log.Has("[名字输入] 战斗进行中，等战斗结束再改名。"));
}

}  // namespace
}  // namespace devtools
