/*
 * Runs the debug commands that components offer, first one through the on-screen list and then all
 * those found in two scenes while a battle is on. Commands are bound to the component that offers
 * them, so they are gathered anew whenever a scene has been started again.
 */
#include <gmock/gmock.h>

#include <map>

#include "devtools/debug_command_list.h"
#include "engine/scene/scenes.h"
#include "support/game/game_driver.h"
#include "world/encounter/monster_encounter.h"

namespace devtools {
namespace {

using engine::Ref;

/// By class and label; of several components of one class, the first.
std::map<std::string, std::function<void()>> OfferedCommands() {
    std::map<std::string, std::function<void()>> offered;
    for (const auto& component : engine::Scenes::FindAll<engine::Component>()) {
        for (const engine::DebugCommand& command : component->DebugCommands()) {
            offered.emplace(base::Format("{} {}", component->ClassName(), command.label), command.run);
        }
    }
    return offered;
}

TEST(DebugCommands, TheListFindsAndRunsAComponentsCommand) {
    // A component made for this test shows that the list finds commands by asking the components,
    // without a registration of its own.
    struct Bell final : engine::Component {
        int rung = 0;
        std::vector<engine::DebugCommand> DebugCommands() override {
            return {{"调试/摇铃", [this] { ++rung; }}};
        }
    };
    test::GameDriver game("CardTest", {1920, 1080});
    DebugCommandList::Bootstrap();
    const Ref<Bell> bell = engine::Node::Create("铃")->Add<Bell>();
    game.Wait(1);
    game.ClickText("调试命令");
    game.Step(2);
    game.Screenshot("dev_commands");

    game.ClickText("命令筛选");
    game.Type("摇铃");
    game.Step(2);
    game.ClickText("调试/摇铃");
    EXPECT_EQ(bell->rung, 1);
}

TEST(DebugCommands, EachCanBeRunInTheMiddleOfABattleWithoutAnError) {
    for (const char* scene : {"BattleSandbox", "Floor2"}) {
        test::GameDriver game;
        const auto enterBattle = [&] {
            game.Restart(scene);
            game.Step(2);
            // A floor needs a monster to be met before there is a battle; a scene without one is
            // left to start its own.
            if (const auto monster = engine::Scenes::FindFirst<world::MonsterEncounter>()) monster->TriggerEncounter();
            game.Step(2);
            return OfferedCommands();
        };
        const auto commands = enterBattle();
        EXPECT_TRUE(commands.contains("BattleLauncher 调试/立即清理")) << scene;
        for (const auto& [name, stale] : commands) {
            // The first round only supplies the names. Its functions belong to components of a
            // scene that has since been restarted, so the command is fetched again from the new
            // one.
            const std::function<void()> run = enterBattle().at(name);
            // Messages from entering the scene must not be blamed on the command.
            game.log.Clear();
            run();
            game.Wait(0.5f);
            EXPECT_THAT(game.log.Errors(), testing::IsEmpty()) << scene << ": " << name;
        }
    }
}

}  // namespace
}  // namespace devtools
