/*
 * Drives the whole game for the save tests by its own buttons and keys, and lets a test look at
 * the slot's files or change them. A test presses a title page button with Choose, plays, and then
 * reads the slot back as data; Relaunch begins again with what is on disk. FailingFiles stands in
 * for the disk layer and asks a rule about an operation before it lets that operation finish.
 */
#include "save/saved_game.h"

#include "battle/launch/battle_launcher.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/assets/records.h"
#include "engine/scene/scenes.h"
#include "run/state/run_state.h"
#include "run/story/game_progress.h"
#include "run/story/player_name.h"
#include "world/encounter/monster_encounter.h"

namespace test {

using battle::BattleLauncher;
using engine::Scenes;

SavedGame::SavedGame() : GameDriver(app::FirstScene) {
    WriteAsset("Dialogues/FloorIntroTable.json", R"({"class": "FloorIntroTable"})");
    WriteFloor(R"({"template": "Templates/商店", "position": [8, -3.2]},
                  {"template": "Templates/充电桩", "position": [14, -3.2]},
                  {"template": "Templates/怪物", "name": "Near", "position": [20, -3.2]},
                  {"template": "Templates/怪物", "name": "Far", "position": [30, -3.2]})");
    Step(2);
}

// With no nodes the comma is left out too, so the list stays valid JSON and holds the 楼层 template
// alone.
void SavedGame::WriteFloor(std::string_view nodes, std::string_view name) {
    WriteAsset(base::Format("Scenes/{}.json", name),
               base::Format(R"({{"class": "Scene", "nodes": [{{"template": "Templates/楼层"}}{}{}]}})",
                            nodes.empty() ? "" : ",", nodes));
}

void SavedGame::Relaunch() {
    Restart(app::FirstScene);
    Step(2);
    // The log starts empty, so a test counts what is logged after the relaunch.
    log.Clear();
}

void SavedGame::Choose(const std::string& label) {
    Click("Button_" + label);
    Step(4);
}

void SavedGame::WalkRightUntil(const std::function<bool()>& condition) {
    KeyDown(engine::Key::D);
    // EXPECT rather than ASSERT, so the key is released even when the condition is not met in
    // time.
    EXPECT_TRUE(StepUntil(condition));
    KeyUp(engine::Key::D);
}

void SavedGame::Fight(const std::string& monster) {
    ASSERT_TRUE(Find(monster + "/Encounter")->Get<world::MonsterEncounter>()->TriggerEncounter());
    Wait(1.5f);
}

void SavedGame::WinBattle() {
    // Loops over a copy, since a kill may change the list of enemies.
    for (const auto& enemy : std::vector(Scenes::FindFirst<BattleLauncher>()->Enemies())) enemy->Health()->Kill();
    ASSERT_TRUE(StepUntil([] { return !InBattle(); }));
    Wait(1);
}

void SavedGame::LeaveBattleForTheTitlePage() {
    Click("Pause");
    ClickText("返回主界面");
    Step(4);
    ASSERT_EQ(Scenes::ActiveName(), "TitlePage");
}

base::Path SavedGame::SlotFile(std::string_view name) const {
    return Folders().persistent / "save_slot_0" / name;
}

save::SaveSlotData SavedGame::Slot() const {
    return engine::FromJson<save::SaveSlotData>(base::ReadFile(SlotFile()));
}

void SavedGame::EditSlot(const std::function<void(save::SaveSlotData&)>& edit) {
    save::SaveSlotData data = Slot();
    edit(data);
    base::WriteFile(SlotFile(), engine::ToJson(data));
}

// The rule stays in force until the file layer is replaced again, as with
// SaveFiles::Replace(nullptr).
void FailingFiles::Install(Rule fails) {
    Replace(std::make_shared<FailingFiles>(std::move(fails)));
}

void FailingFiles::Check(std::string_view operation, const base::Path& file) const {
    if (_fails(operation, file)) throw base::FileError("injected");
}

bool FailingFiles::Exists(const base::Path& file) {
    Check("exists", file);
    return SaveFiles::Exists(file);
}

std::string FailingFiles::Read(const base::Path& file) {
    Check("read", file);
    return SaveFiles::Read(file);
}

void FailingFiles::Write(const base::Path& file, std::string_view bytes) {
    // The half goes to disk before the rule is asked. Of 11 bytes, 5 are left if it fails;
    // otherwise the second write puts down all 11.
    SaveFiles::Write(file, bytes.substr(0, bytes.size() / 2));
    Check("write", file);
    SaveFiles::Write(file, bytes);
}

void FailingFiles::Rename(const base::Path& from, const base::Path& to) {
    // The rule is given the target's name, not the source's.
    Check("rename", to);
    SaveFiles::Rename(from, to);
}

void FailingFiles::Remove(const base::Path& file) {
    Check("remove", file);
    SaveFiles::Remove(file);
}

void FailingFiles::CreateFolders(const base::Path& folder) {
    Check("folder", folder);
    SaveFiles::CreateFolders(folder);
}

std::string LiveState() {
    return base::Format("{} {} {} {}", engine::ToJson(run::RunState::Capture()), run::GameProgress::Capture().ToJson(),
                        run::PlayerName::Get(), BattleLauncher::RunBattleCount());
}

bool InBattle() {
    return BattleLauncher::AnyBattleRunning();
}

}  // namespace test
