#include "save/resume/landing.h"

#include "base/format.h"
#include "battle/fight/fight_manager.h"
#include "battle/launch/battle_launcher.h"
#include "encounters/campfire/campfire_encounter.h"
#include "encounters/shop/shop_encounter.h"
#include "engine/scene/scenes.h"
#include "run/marks/scene_marks.h"
#include "run/random/random_manager.h"
#include "run/state/open_offers.h"
#include "save/resume/continue_plan.h"
#include "save/save_log.h"
#include "save/triggers/save_points.h"
#include "world/encounter/monster_encounter.h"

namespace save {
namespace {

using base::Format;
using run::RandomManager;
using world::MonsterEncounter;

/// None when the scene runs no streams.
std::optional<int> RunningSeed() {
    const auto manager = RandomManager::Instance();
    return manager && manager->HasRun() ? std::optional(manager->Seed()) : std::nullopt;
}

void ForceRunSeed(int seed) {
    if (seed == 0 || RunningSeed() == seed) return;
    if (const auto manager = RandomManager::Instance()) {
        manager->StartRun(seed);
        SaveLog::Log(Format("继续委托：已把随机种子锁回存档里的主种子（{}）。", seed));
    } else {
        SaveLog::Log(
            Format("继续委托：目标场景里没有 RandomManager —— 开战时战斗启动器会补一个并沿用存档主种子（{}）。", seed));
    }
}

engine::Ref<MonsterEncounter> FindEncounterByKey(const std::string& key) {
    for (const auto& encounter : engine::Scenes::FindAll<MonsterEncounter>(engine::Inactive::Include)) {
        if (run::SceneMarkKeys::For(&encounter->Owner()) == key) return encounter;
    }
    return {};
}

void ObserveBattleSeed(const MonsterEncounter& encounter, const ContinuePlan& plan) {
    const std::optional<int> seed = RunningSeed();
    const int index = encounter.LastBattleIndex();
    if (seed && battle::FightManager::IsSameBattleSeed(plan.MasterSeed, plan.BattleIndex, *seed, index)) return;
    SaveLog::Warn(Format(
        "继续委托：重放出来的那一场**和存档不是同一对（主种子 + 战斗序号）** —— 存档：主种子 {} / 战斗序号 {}；"
        "现在：主种子 {} / 战斗序号 {}（判据 FightManager.IsSameBattleSeed）。"
        "这一场照常打，只是「同种子完全复现」这句话不成立，先记下来。",
        plan.MasterSeed, plan.BattleIndex, seed ? std::to_string(*seed) : "【没有在跑的 RandomManager】", index));
}

/// Answers what went wrong, if anything.
std::optional<std::string> RestartBattle(const ContinuePlan& plan) {
    const auto encounter = FindEncounterByKey(plan.EncounterKey);
    if (!encounter)
        return Format("场景里找不到战斗点「{}」（那个遭遇点被改名 / 删掉 / 已经消耗过了？）", plan.EncounterKey);
    if (plan.EncounterGroupIndex >= 0 && !encounter->ForceGroupForNextTrigger(plan.EncounterGroupIndex)) {
        return Format("没能钉住那一场战斗的怪物组合（强制组合 #{} 失败）", plan.EncounterGroupIndex);
    }
    // Once more, whatever the scene did as it started: the battle's streams are keyed by its index.
    battle::BattleLauncher::RestoreRunBattleCount(plan.RunBattleCount);
    if (!encounter->TriggerEncounter()) return "重新触发那一场战斗失败";
    ObserveBattleSeed(*encounter, plan);
    return std::nullopt;
}

/// Drops an open visit that no encounter of this kind on the floor claims, saying so as `what` (the place and the
/// visit, in the log's words).
template <class Encounter, class Visit>
void DropUnclaimed(const std::optional<Visit>& visit, void (*clear)(), std::string_view what) {
    if (!visit) return;
    const bool claimed = std::ranges::any_of(
        engine::Scenes::FindAll<Encounter>(engine::Inactive::Include),
        [&](const auto& encounter) { return run::SceneMarkKeys::For(&encounter->Owner()) == visit->key; });
    if (claimed) return;
    SaveLog::Warn(Format("继续委托：存档里{}「{}」不在这一层（改名 / 删掉了？）—— 作废，以后的存档不再带着它。", what,
                         visit->key));
    clear();
}

/// A shop or a charging post that is not on the floor could never be taken up again, yet every save would keep its
/// visit. Whoever is on the floor has woken by now, and claimed theirs.
void DropVisitsNoOneClaims() {
    DropUnclaimed<encounters::ShopEncounter>(run::OpenOffers::Shop(), &run::OpenOffers::ClearShop, "逛到一半的商店");
    DropUnclaimed<encounters::CampfireEncounter>(run::OpenOffers::Campfire(), &run::OpenOffers::ClearCampfire,
                                                 "没用完的充电桩");
}

void RecoverToScene(const std::string& reason, const SlotFile& slot) {
    SaveLog::Warn(
        Format("继续委托：回到那一场战斗失败 —— {}。整局状态已经还原，这一局停在当前场景"
               "（并把存档改写成「回到场景」，免得下次继续又撞这个坏点）。",
               reason));
    WriteScenePoint(slot);
}

}  // namespace

void Land(const ContinuePlan& plan, const SlotFile& slot) {
    DropVisitsNoOneClaims();
    ForceRunSeed(plan.MasterSeed);
    if (!plan.IsBattle) {
        SaveLog::Log(Format("继续委托：已回到场景「{}」（整局状态 + 场景一次性状态已还原）。", plan.SceneName));
    } else if (const std::optional<std::string> problem = RestartBattle(plan)) {
        RecoverToScene(*problem, slot);
    } else {
        SaveLog::Log(Format("继续委托：已回到那一场战斗的开始（battleIndex={}　主种子={}　组合=#{}）。",
                            plan.BattleIndex, plan.MasterSeed, plan.EncounterGroupIndex));
    }
}

}  // namespace save
