#pragma once

#include <functional>
#include <string>

#include "base/event.h"
#include "engine/scene/scenes.h"
#include "support/game/game_driver.h"

namespace world {
class FloorExit;
class MonsterEncounter;
}  // namespace world

namespace test {

/// The whole game on a small floor made of the shipped templates. The player starts at x = 3.5.
class TestFloor : public GameDriver {
public:
    static constexpr std::string_view SceneName = "Here";
    /// A floor with nothing on it, to which the exit leads.
    static constexpr std::string_view NextSceneName = "There";

    /// No floor has an intro until a test writes the table.
    TestFloor();
    /// Loads a floor with these further nodes on it, given as JSON objects with commas between them.
    void Enter(std::string_view nodes = {});

    /// `fields` are JSON members of the encounter.
    static std::string Monster(std::string_view name, float x, std::string_view fields = {});
    /// The player starts inside it.
    static std::string Exit(std::string_view fields = {});

    /// Writes "Dialogues/NAME", a tree that waits on one statement.
    void WriteTree(std::string_view name);
    /// Gets past the statement that is waiting, as a click would.
    void ContinueDialogue();

    /// Both wait until the battle has been cleared away.
    void WinBattle();
    void LoseBattle();
    void SkipReward();

    engine::Ref<world::MonsterEncounter> Encounter(const std::string& name) const;
    engine::Ref<world::FloorExit> TheExit() const;
    engine::Vec2 PlayerPosition() const;
    /// Holds a key until the condition is met; false when it never is.
    [[nodiscard]] bool WalkUntil(engine::Key key, const std::function<bool()>& condition);
    /// Tries a step to the right.
    bool CanWalk();

private:
    void AwaitBattleEnd();

    std::function<void()> _continue;
    base::Subscription _statement;
};

bool InBattle();

}  // namespace test
