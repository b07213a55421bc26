/*
 * Builds small floors out of JSON and wraps the steps that tests repeat on them: entering,
 * fighting, talking and walking. The constructor writes the assets that have to exist before a
 * scene loads, and Enter loads the scene and lets it settle. Node text from Monster and Exit is
 * meant to be passed to Enter, joined by commas.
 */
#include "world/test_floor.h"

#include <gtest/gtest.h>

#include "battle/launch/battle_launcher.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "encounters/rewards/reward_panel.h"
#include "engine/dialogue_tree/events.h"
#include "world/encounter/monster_encounter.h"
#include "world/exit/floor_exit.h"

namespace test {
namespace {

using engine::Scenes;

constexpr std::string_view FloorNode = R"({"template": "Templates/楼层"})";

// Lets optional JSON follow a fixed part: text gets a leading comma, and nothing stays nothing, so
// no stray comma is left behind.
std::string CommaBefore(std::string_view json) {
    return json.empty() ? "" : base::Format(", {}", json);
}

}  // namespace

TestFloor::TestFloor() {
    WriteAsset("Dialogues/FloorIntroTable.json", R"({"class": "FloorIntroTable"})");
    WriteAsset(base::Format("Scenes/{}.json", NextSceneName),
               base::Format(R"({{"class": "Scene", "nodes": [{}]}})", FloorNode));
    // Remembers how to continue the latest statement. The callback writes into this object, so the
    // subscription is a member, declared after _continue and therefore destroyed before it.
    _statement = engine::DialogueEvents::Current().SubtitlesRequested.Subscribe(
        [this](const engine::SubtitlesRequest& request) { _continue = request.Continue; });
}

void TestFloor::Enter(std::string_view nodes) {
    LoadScene(SceneName, base::Format("[{}{}]", FloorNode, CommaBefore(nodes)));
    Step(4);
}

// Doubled braces are literal ones in the format string. `fields` lands inside the encounter's own
// overrides; an empty string leaves them as {}.
std::string TestFloor::Monster(std::string_view name, float x, std::string_view fields) {
    return base::Format(R"({{"template": "Templates/怪物", "name": "{}", "position": [{}, -3.2],
                             "overrides": {{"Encounter:MonsterEncounter": {{{}}}}}}})",
                        name, x, fields);
}

std::string TestFloor::Exit(std::string_view fields) {
    return base::Format(R"({{"template": "Templates/电梯", "position": [4.5, -2.8],
                             "overrides": {{"FloorExit": {{"nextSceneName": "{}"{}}}}}}})",
                        NextSceneName, CommaBefore(fields));
}

void TestFloor::WriteTree(std::string_view name) {
    WriteAsset(base::Format("Dialogues/{}.json", name),
               R"({"class": "DialogueTree", "script": [{"say": "我是[playerName]。"}]})");
}

void TestFloor::ContinueDialogue() {
    ASSERT_TRUE(_continue) << "no statement is waiting";
    // Emptied before the call, because continuing may bring the next statement at once, and
    // clearing afterwards would lose it.
    std::exchange(_continue, {})();
}

void TestFloor::WinBattle() {
    Wait(0.3f);
    // Loops over a copy, since a kill may change the launcher's own list.
    for (const auto& enemy : std::vector(Scenes::FindFirst<battle::BattleLauncher>()->Enemies()))
        enemy->Health()->Kill();
    AwaitBattleEnd();
}

void TestFloor::LoseBattle() {
    Wait(0.3f);
    Scenes::FindFirst<battle::BattleLauncher>()->Player()->Health()->Kill();
    AwaitBattleEnd();
}

void TestFloor::AwaitBattleEnd() {
    ASSERT_TRUE(StepUntil([] { return !InBattle(); }));
    Wait(0.3f);
}

void TestFloor::SkipReward() {
    // The panel is looked up again for each step because skipping may close it. Without a reward
    // this does nothing but step.
    for (int step = 0; step < 2 && encounters::RewardPanel::Instance(); ++step) {
        encounters::RewardPanel::Instance()->SkipCurrentStep();
    }
    Step();
}

engine::Ref<world::MonsterEncounter> TestFloor::Encounter(const std::string& name) const {
    const auto node = Find(name + "/Encounter");
    // Null once the monster's node is gone.
    return node ? node->Get<world::MonsterEncounter>() : nullptr;
}

engine::Ref<world::FloorExit> TestFloor::TheExit() const {
    return Scenes::FindFirst<world::FloorExit>();
}

engine::Vec2 TestFloor::PlayerPosition() const {
    return Scenes::FindByTag("Player")->WorldPosition();
}

bool TestFloor::WalkUntil(engine::Key key, const std::function<bool()>& condition) {
    KeyDown(key);
    // The result is kept so that the key is released even when the condition is never met.
    const bool met = StepUntil(condition, 15);
    KeyUp(key);
    return met;
}

bool TestFloor::CanWalk() {
    const float before = PlayerPosition().x;
    HoldKey(engine::Key::D, 0.15f);
    Step(3);
    // Needs more than 0.3 of movement to the right, so a player at the right-hand end fails too.
    return PlayerPosition().x > before + 0.3f;
}

bool InBattle() {
    return battle::BattleLauncher::AnyBattleRunning();
}

}  // namespace test
