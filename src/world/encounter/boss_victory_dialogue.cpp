/*
 * Plays a dialogue after a won encounter, with the dialogue box lifted above the battle screen.
 * The component raises the box, makes a driver on a node of its own, and then opens the tree. The
 * driver watches for the tree's end, requests a save if it came, and destroys its node, which
 * lowers the box again.
 */
#include "world/encounter/boss_victory_dialogue.h"

#include "base/guarded.h"
#include "engine/assets/field_visitor.h"
#include "engine/dialogue_tree/tree.h"
#include "engine/scene/node.h"
#include "ui/hooks/scene_interaction_save.h"
#include "ui/scenes/dialogue_ui_bootstrap.h"
#include "world/dialogue/dialogue_manager.h"
#include "world/encounter/monster_encounter.h"

namespace world {
namespace {

constexpr std::string_view Tag = "[BOSS对话] ";

}  // namespace

void BossVictoryDialogue::VisitFields(engine::FieldVisitor& visit) {
    visit("encounter", encounter);
    visit("tree", tree);
}

void BossVictoryDialogue::OnWake() {
    // The field takes precedence over the node's own encounter. With neither, `OnEnable`
    // subscribes to nothing.
    if (!encounter) encounter = Owner().Get<MonsterEncounter>();
}

void BossVictoryDialogue::OnEnable() {
    if (!encounter) return;
    _encounterFinished =
        encounter->EncounterFinished.Subscribe([this](MonsterEncounter&, const battle::BattleOutcome& outcome) {
            if (outcome.IsVictory() && tree) Play();
        });
}

void BossVictoryDialogue::Play() const {
    if (!ui::DialogueUIBootstrap::Ensure())
        return base::LogWarning("{}对话界面不可用 —— 跳过这场 BOSS 胜利对话。", Tag);
    // Asked before the box is raised, so that this return has nothing to undo.
    const auto manager = DialogueManager::Instance();
    if (!manager) return;
    if (!RaiseDialogueBox()) base::LogWarning("{}对话界面没有可用的 Canvas —— 这场对话可能被战斗界面挡住。", Tag);

    engine::Ref<BossVictoryDialogueDriver> driver;
    bool opened = false;
    const auto failure = base::Attempt([&] {
        driver = engine::Node::Create("BossVictoryDialogueDriver")->Add<BossVictoryDialogueDriver>();
        // Has to come before the tree is opened, because the dialogue may end inside that call and
        // the watch would miss it.
        driver->Begin(*tree);
        opened = manager->OpenTreeAsset(tree);
    });
    if (opened) return;
    // A driver lowers the box when it is destroyed. If creating it failed, nobody else would, so
    // it is done here.
    driver ? driver->Cancel() : LowerDialogueBox();
    if (failure) {
        base::LogWarning("{}开播异常 → 跳过这场 BOSS 胜利对话：{}", Tag, failure->Text());
    } else {
        base::LogWarning("{}开播失败（已有对话/界面占着暂停？）—— 跳过这场 BOSS 胜利对话。", Tag);
    }
}

void BossVictoryDialogueDriver::Begin(const engine::DialogueTree& tree) {
    // The driver has to outlive a scene change, or its wait would be cut off before the save is
    // requested.
    Owner().KeepAcrossScenes();
    const auto manager = DialogueManager::Instance();
    if (!manager) return Cancel();
    _watch.Begin(*manager, tree);
    StartRoutine(Run());
}

void BossVictoryDialogueDriver::Cancel() {
    Owner().Destroy();
}

engine::Routine BossVictoryDialogueDriver::Run() {
    co_await _watch.WaitForEnd();
    // The wait also returns when it gives up, and only this flag tells the two cases apart.
    if (_watch.HasEnded()) {
        // The boss is already saved as beaten, so this talk never comes again: keep what was chosen in it.
        ui::SceneInteractionSave::Request(ui::SceneInteractionKind::RewardFlowEnd);
    } else {
        base::LogWarning("{}开播 5 秒内没有打开（界面一直占着暂停？）—— 恢复普通层级并跳过。", Tag);
    }
    Owner().Destroy();
}

// Lowering the box here covers the normal end, the timeout and `Cancel` alike.
void BossVictoryDialogueDriver::OnDestroy() {
    LowerDialogueBox();
}

}  // namespace world
