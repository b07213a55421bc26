/*
 * Turns a saved record into a landing plan, or into a text that says why it cannot be continued.
 * TryPlanContinue lets PlanLanding choose the battle or the scene branch and fill the plan, then
 * has ValidateResolvable look up the ids of the deck, the relics and the parts. The checks answer
 * a Refusal, and the first one that is not empty ends the work. TryBuildInfo takes a shorter path
 * for the slot summary: it needs a run in the record, but neither a landing point nor a resolver.
 */
#include "save/resume/continue_plan.h"

#include "base/format.h"
#include "base/text.h"
#include "rules/cyber/cyber_part.h"
#include "save/resume/save_id_registry.h"

namespace save {
namespace {

using base::Format;
using base::Trim;
using run::RunStateAssetResolver;
using run::RunStateSnapshot;

/// Empty when there is nothing to object to.
using Refusal = std::string;

// The cast does not check the range, IsValidPart does; a saved number has to pass here before it
// is used as a part.
bool IsPartIndex(int part) {
    return rules::IsValidPart(static_cast<rules::CyberPart>(part));
}

Refusal UnknownId(std::string_view kind, std::string_view id) {
    return Format("存档里的{} id「{}」在 id 注册表里找不到 —— 先跑{}再继续。", kind, id, SaveIdRegistry::GeneratorHint);
}

Refusal CheckDeck(const RunStateSnapshot& state, const RunStateAssetResolver& resolver) {
    // Raised before each check, so that messages count from 1: a fault in the third card is
    // reported as 第 3 条.
    int position = 0;
    for (const run::RunCardSnapshot& card : state.deck) {
        ++position;
        const std::string id = Trim(card.cardId);
        // Tested before the id, so that a null entry is reported as empty and not as a card that
        // lacks its id.
        if (card.wasNull) return Format("存档的牌组里第 {} 条是空的（坏档）。", position);
        if (id.empty()) return Format("存档的牌组里第 {} 条没有卡牌 id（坏档）。", position);
        if (!run::Resolve(resolver.Card, id)) return UnknownId("卡牌", id);
    }
    return {};
}

Refusal CheckRelics(const RunStateSnapshot& state, const RunStateAssetResolver& resolver) {
    int position = 0;
    for (const std::string& relic : state.relics) {
        ++position;
        const std::string id = Trim(relic);
        if (id.empty()) return Format("存档的遗物表里第 {} 条没有 id（坏档）。", position);
        if (!run::Resolve(resolver.Relic, id)) return UnknownId("遗物", id);
    }
    return {};
}

Refusal CheckParts(const RunStateSnapshot& state, const RunStateAssetResolver& resolver) {
    for (const int part : state.assembledParts) {
        if (!IsPartIndex(part))
            return Format("存档里的义体部位序号越界（{}，合法范围 0~{}）。", part, rules::CyberPartCount - 1);
    }
    int position = 0;
    for (const run::AssemblyBuffSlotSnapshot& slot : state.assemblyBuffs) {
        ++position;
        const std::string id = Trim(slot.buffId);
        if (slot.wasNull) return Format("存档的义体装配表里第 {} 条是空的（坏档）。", position);
        if (!IsPartIndex(slot.part)) return Format("存档的义体装配表里部位序号越界（{}）。", slot.part);
        // An empty buff id is accepted here, unlike an empty card or relic id; only an id that is
        // written down has to resolve.
        if (!id.empty() && !run::Resolve(resolver.AssemblyBuff, id)) {
            return Format("存档里的义体装配 buff id「{}」在 id 注册表里找不到。", id);
        }
    }
    return {};
}

Refusal PlanBattle(const run::BattleEntrySnapshot& entry, ContinuePlan& plan) {
    // The plan is filled first and checked afterwards, so a refusal leaves unusable values in it.
    // TryPlanContinue then returns no plan at all.
    plan.IsBattle = true;
    plan.SceneName = Trim(entry.sceneName);
    plan.EncounterKey = Trim(entry.encounterKey);
    plan.EncounterGroupIndex = entry.encounterGroupIndex;
    plan.BattleIndex = entry.battleIndex;
    // The launcher numbers the next battle one above the restored count: for a battleIndex of 4
    // the count becomes 3, and the replay is number 4 again. An index of 0 or less gives 0 here
    // and is refused below.
    plan.RunBattleCount = RunBattleCountToRestoreForReplay(entry.battleIndex);

    if (plan.SceneName.empty()) return "存档里的战斗落点没有场景名 —— 没法回到那一场战斗。";
    if (plan.EncounterKey.empty()) return "存档里的战斗落点没有遭遇点标识（encounterKey）—— 没法把那一场战斗找回来。";
    if (plan.BattleIndex <= 0) {
        return Format("存档里的战斗序号无效（battleIndex = {}）—— 复现不出同一场战斗的随机。", plan.BattleIndex);
    }
    // A seed of 0 counts as no seed. A battle cannot be replayed without one, while PlanScene lets
    // such a record through and StageRunRandomStreams then stages nothing.
    if (plan.MasterSeed == 0) return "存档里没有主种子（masterSeed = 0）—— 没法用同一颗种子复现那一场战斗。";
    return {};
}

Refusal PlanScene(const SaveSlotData& data, ContinuePlan& plan) {
    plan.SceneName = Trim(data.continuePoint.sceneName);
    // A negative saved count is raised to 0: -2 becomes 0, while 5 stays 5.
    plan.RunBattleCount = std::max(data.runBattleCount, 0);
    return plan.SceneName.empty() ? "存档里的继续点没有场景名 —— 没法回到那个场景。" : "";
}

Refusal PlanLanding(const SaveSlotData& data, ContinuePlan& plan) {
    // The order matters: the version is judged before the contents, HasRunState is asked before
    // runState is read, and HasContinuePoint before the kind of landing is.
    if (data.IsFromNewerVersion()) return data.NewerVersionRefusal();
    if (!data.HasRunState()) return "存档里没有整局状态（文件损坏？）。";
    if (!data.runState.hasRun) return "这份存档没有可继续的一局（hasRun = false）。";
    if (!data.HasContinuePoint()) {
        return "存档里没有「继续委托」的落点（不知道玩家是在哪一场战斗 / 哪个场景离开的）—— 不能猜一个场景走进去。";
    }

    // Set before the branches, because PlanBattle tests the seed.
    plan.MasterSeed = data.runState.masterSeed;
    const std::string& kind = data.continuePoint.kind;
    if (run::ContinueKinds::IsBattle(kind)) return PlanBattle(data.continuePoint.battleEntry, plan);
    if (run::ContinueKinds::IsScene(kind)) return PlanScene(data, plan);
    // An unknown kind is refused and not taken for a scene, since nothing tells which fields of
    // the record would apply.
    return Format("存档里的「继续委托」类型未知（kind = 「{}」）—— 这份档读不了。", kind);
}

// Asks the first three questions of PlanLanding and stops there, so a record whose landing point
// is unusable still gets its summary.
Refusal CheckHoldsRun(const SaveSlotData& data) {
    if (data.IsFromNewerVersion()) return data.NewerVersionRefusal();
    if (!data.HasRunState()) return "存档里没有整局状态（文件损坏？）—— 这份档读不出来。";
    if (!data.runState.hasRun) return "这份存档没有可继续的一局（hasRun = false）—— 从头打一遍吧。";
    return {};
}

SaveSlotInfo BuildInfo(const SaveSlotData& data) {
    // The scene of the continue point is preferred; the record's own scene name stands in when
    // that one is empty or blank.
    const std::string landingScene = Trim(data.continuePoint.sceneName);
    return {
        .Floor = data.runState.floor,
        .SceneName = landingScene.empty() ? Trim(data.sceneName) : landingScene,
        .CurrentHealth = data.runState.currentHealth,
        .MaxHealth = data.runState.maxHealth,
        .Gold = data.runState.gold,
        .SavedAtUtc = data.TryGetSavedAtUtc(),
    };
}

}  // namespace

std::string ContinuePlan::Describe() const {
    if (!IsBattle) return Format("继续 = 回到场景「{}」（主种子 {}）", SceneName, MasterSeed);
    return Format("继续 = 回到那一场战斗的开始（场景「{}」　遭遇点={}　组合=#{}　battleIndex={}　主种子={}）",
                  SceneName, EncounterKey, EncounterGroupIndex, BattleIndex, MasterSeed);
}

std::optional<SaveSlotInfo> TryBuildInfo(const SaveSlotData& data, std::string& error) {
    error = CheckHoldsRun(data);
    return error.empty() ? std::optional(BuildInfo(data)) : std::nullopt;
}

std::optional<ContinuePlan> TryPlanContinue(const SaveSlotData& data, const RunStateAssetResolver& resolver,
                                            std::string& error) {
    ContinuePlan plan;
    error = PlanLanding(data, plan);
    // The ids are looked up only after the landing is accepted. ValidateResolvable overwrites
    // error, and with an empty text when all is well, so running it after a refusal would lose the
    // reason.
    if (!error.empty() || !ValidateResolvable(data.runState, resolver, error)) return std::nullopt;
    return plan;
}

bool ValidateResolvable(const RunStateSnapshot& state, const RunStateAssetResolver& resolver, std::string& error) {
    // The first failing check ends the loop, so of several faults a deck fault is named before a
    // relic fault, and that before a part fault. On success error is left empty.
    for (const auto check : {CheckDeck, CheckRelics, CheckParts}) {
        error = check(state, resolver);
        if (!error.empty()) return false;
    }
    return true;
}

}  // namespace save
