/*
 * Runs a campfire that can be used once: entering heals through relics and opens a panel for
 * resting, forging or leaving. Use marks the campfire as consumed and records the open visit
 * before it opens the panel. The callbacks made in OpenPanel then change the run and, on closing,
 * drop that record. When the scene is loaded with the record still there, OnWake notices it and
 * OnStart opens the panel again.
 */
#include "encounters/campfire/campfire_encounter.h"

#include "base/numbers.h"
#include "battle/launch/battle_launcher.h"
#include "encounters/campfire/campfire_panel.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_upgrades.h"
#include "rules/relics/relic_hooks.h"
#include "run/marks/scene_marks.h"
#include "run/state/open_offers.h"
#include "run/state/run_state.h"
#include "ui/hooks/scene_interaction_save.h"

namespace encounters {
namespace {

using run::RunState;

// Both answer what there is to log.

std::string Rest(int healAmount) {
    const int before = RunState::CurrentHealth();
    RunState::Heal(healAmount);
    const int after = RunState::CurrentHealth();
    // The gain is measured from the two readings, so the line stays right if Heal adds less than
    // healAmount.
    return base::Format("休息：血量 {0} → {1}（+{2}）", before, after, after - before);
}

std::string Forge(const rules::CardPtr& card) {
    // The card is left as it is, but the panel has already counted this as the visit's choice.
    if (rules::CardUpgradeState::IsPermanentlyUpgraded(card)) {
        return "「" + card->DisplayName() + "」已经永久升级过了，这次锻造没变化。";
    }
    card->SetIsUpgraded(true);
    return "锻造：「" + card->DisplayNameWithUpgrade() + "」已升级（整局牌组是同一批实例，永久有效）。";
}

}  // namespace

int RestHealAmount(float healRatio, int maxHealth) {
    // A ratio of 0.3 with a maximum of 72 gives 21.6, so 22. A maximum of 0 gives 1.
    return std::max(base::CeilToInt(healRatio * static_cast<float>(maxHealth)), 1);
}

void CampfireEncounter::VisitFields(engine::FieldVisitor& visit) {
    ZoneInteractable::VisitFields(visit);
    visit("healRatio", healRatio);
    visit("panelBackground", panelBackground);
    visit("panelButton", panelButton);
    visit("destroyAfterUse", destroyAfterUse);
    visit("logCampfire", logCampfire);
}

void CampfireEncounter::OnWake() {
    // Use marks the campfire as consumed before its panel opens, so the open visit has to be
    // checked first. Otherwise SkipIfConsumed would claim a campfire that is still to be resumed.
    if (run::OpenOffers::IsCampfireOpenAt(run::SceneMarkKeys::For(&Owner()))) {
        // Being used already keeps Use from spending it again while the visit waits for OnStart.
        _used = _resumeVisit = true;
    } else if (SkipIfConsumed()) {
        return Info("这个火堆已经消耗过（存档标记）—— 按存档跳过：关掉碰撞体并销毁。");
    }
    const engine::Ref<engine::Collider> zone = Owner().Get<engine::Collider>();
    if (!zone) return Info("物体上没有 2D 碰撞体 —— 玩家永远走不进来。");
    if (!zone->isTrigger) Info("碰撞体不是触发器（isTrigger）—— 玩家永远走不进来。");
}

bool CampfireEncounter::Use() {
    if (_used) {
        Info("这个火堆已经用过了。");
        return false;
    }
    if (battle::BattleLauncher::AnyBattleRunning()) {
        Info("还有战斗在跑 —— 火堆先不用（打完再来）。");
        return false;
    }
    if (!RunState::HasRun()) Info("整局还没开始（第一场战斗 / RunStarter 之后才有血可回）—— 现在打开也回不了血。");

    const int healAmount = RestHealAmount(healRatio, RunState::MaxHealth());
    _used = true;
    // Without a key no visit is recorded, so there is nothing to take up again after a quit.
    if (const std::string key = MarkConsumed(); !key.empty()) {
        Info("存档标记：本火堆已消耗（键=" + key + "）。");
        run::OpenOffers::SetCampfire({.key = key, .healAmount = healAmount});
    }
    HealByRelics();
    Info(base::Format("触发：可回 {0} 点血（最大生命的 {1}%）或升级一张牌。", healAmount,
                      base::RoundToInt(healRatio * 100)));
    // The save is requested once the mark, the recorded visit and the relic healing are done, so
    // that it can hold all three.
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::CampfireEnter);
    OpenPanel(healAmount);
    return true;
}

void CampfireEncounter::OnStart() {
    const std::optional<run::CampfireVisit>& visit = run::OpenOffers::Campfire();
    // The flag is cleared as it is read, so a visit is resumed at most once.
    if (!std::exchange(_resumeVisit, false) || !visit) return;
    Info(base::Format(
        "上次在充电桩里就离开了游戏 → 重新打开面板：可回 {0} 点血或升级一张牌（进门时的回复当时已经给过）。",
        visit->healAmount));
    // Only the panel is opened, as Use has already given the relic healing. The amount is the one
    // recorded on entering, even if the maximum health has changed since.
    OpenPanel(visit->healAmount);
}

void CampfireEncounter::HealByRelics() const {
    const int amount = rules::RelicHooks::CampfireEnterHealAmount();
    if (amount <= 0) return;
    const int before = RunState::CurrentHealth();
    RunState::Heal(amount);
    Info(base::Format("遗物「充电卡」：进入充电桩回复 {0} 点生命（{1} → {2}）。", amount, before,
                      RunState::CurrentHealth()));
}

void CampfireEncounter::OpenPanel(int healAmount) {
    // The panel may outlive this post, and then only the log lines are lost.
    const engine::Ref<CampfireEncounter> self = this;
    const auto report = [self](const std::string& line) {
        if (self) self->Info(line);
    };
    // Rest is evaluated before report looks at self, so the healing takes place even when the post
    // is gone.
    const auto onRest = [report, healAmount] { report(Rest(healAmount)); };
    const auto onForge = [report](const rules::CardPtr& card) {
        if (card) report(Forge(card));
    };
    const auto onClosed = [report, self] {
        // A panel that goes with its scene leaves the visit to be taken up again.
        if (engine::Scenes::IsTearingDown()) return report("火堆还没用就离开了 → 留着，下次继续时再打开。");
        // The record must go before the save is requested, or the save could offer the finished
        // visit again. The node is destroyed last, as report still logs through it.
        run::OpenOffers::ClearCampfire();
        report("火堆结束：" + RunState::Describe());
        ui::SceneInteractionSave::Request(ui::SceneInteractionKind::CampfireExit);
        if (self && self->destroyAfterUse) self->Owner().Destroy();
    };
    CampfirePanel::Open(healAmount, RunState::DeckInstances(), onRest, onForge, onClosed, panelBackground, panelButton);
}

std::vector<engine::DebugCommand> CampfireEncounter::DebugCommands() {
    // Only the local flag is reset: a running battle still stops Use, and relics heal once more.
    const auto useAgain = [this] {
        _used = false;
        Use();
    };
    return {{"调试/立刻触发火堆", useAgain}, {"调试/打印火堆状态", [this] { LogState(); }}};
}

void CampfireEncounter::LogState() const {
    base::LogInfo("[火堆] {0}：已用过={1}　回复比例={2}　本次可回={3} 点\n　{4}", Name(), _used,
                  base::Decimals(healRatio, 2), RestHealAmount(healRatio, RunState::MaxHealth()), RunState::Describe());
}

void CampfireEncounter::Info(std::string_view message) const {
    // The switch silences everything that goes through here, while LogState writes regardless.
    if (logCampfire) base::LogInfo("[火堆] {}：{}", Name(), message);
}

}  // namespace encounters
