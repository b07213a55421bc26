/*
 * Runs the part of a continue that comes before the new scene, in two phases. The first only
 * reads: it gets the id resolver, has a plan made from the record and tests that the plan's scene
 * can be loaded. The second changes the game: it captures a rollback point, applies the record,
 * stages the random streams and calls beginLanding. An exception while applying or landing puts
 * the captured state back.
 */
#include "save/resume/continue_flow.h"

#include "base/guarded.h"
#include "save/resume/run_restore.h"
#include "save/resume/save_id_registry.h"
#include "ui/scenes/scene_flow.h"

namespace save {
namespace {

using base::Format;
using run::RunStateAssetResolver;

std::optional<RunStateAssetResolver> AcquireResolver(std::string& error) {
    const SaveIdRegistry* registry = nullptr;
    // An exception here is logged and then treated like a missing registry: the pointer stays
    // null, and the refusal below fills error.
    if (const auto failure = base::Attempt([&] { registry = SaveIdRegistry::Instance(); })) {
        SaveLog::Warn(Format("读 id 注册表时抛异常（{}）。", failure->Text()));
    }
    if (registry) return registry->CreateResolver();

    error = Format("读档失败：找不到 id→资产的解析表（{}）。先跑一次{}，再点「继续委托」。",
                   SaveIdRegistry::ProjectPath, SaveIdRegistry::GeneratorHint);
    SaveLog::Warn(error);
    return std::nullopt;
}

std::optional<ContinuePlan> PlanLoadableLanding(const SaveSlotData& data, const RunStateAssetResolver& resolver,
                                                std::string& error) {
    // A refused plan has already filled error, so only the two scene refusals below write a text
    // of their own.
    const std::optional<ContinuePlan> plan = TryPlanContinue(data, resolver, error);
    const bool titlePage = plan && plan->SceneName == ui::SceneFlow::TitlePageScene;
    if (plan && !titlePage && ui::SceneFlow::IsRegistered(plan->SceneName)) return plan;
    if (titlePage) {
        // Nothing can be played or saved there, so a continue would leave the player where they started.
        error = Format("读档失败：存档的落点是标题页「{}」，那里没法接着玩。", plan->SceneName);
    } else if (plan) {
        error = Format("读档失败：存档里的场景「{}」不在 游戏的场景列表 里（或名字拼错）—— 把它加进 assets/Scenes。",
                       plan->SceneName);
    }
    SaveLog::Warn("读档失败（没有改动任何状态）：" + error);
    return std::nullopt;
}

void WarnOfSkipped(int skipped) {
    if (skipped <= 0) return;
    SaveLog::Warn(
        Format("读档时跳过了 {} 条解析不到的条目（牌 / 遗物 / 义体装配 / 池标记 / BOSS 遗物候选标记 / "
               "没领完的奖励、商店货架上的东西）—— 游戏能继续，但那一部分没还原。看看是不是资产被删/改名了。",
               skipped));
}

void WarnOfDroppedOffers(const std::string& fault) {
    if (fault.empty()) return;
    SaveLog::Warn(
        Format("读档时「没领完的奖励 / 逛到一半的商店 / 没用完的充电桩」那一块读不出来（{}）—— 只丢掉这一块，"
               "整局其余照常继续（金币照旧，打赢的怪也不会回来）。",
               fault));
}

}  // namespace

bool TryBeginContinue(const SaveSlotData& data, const std::function<void(const ContinuePlan&)>& beginLanding,
                      std::string& error) {
    const std::optional<RunStateAssetResolver> resolver = AcquireResolver(error);
    if (!resolver) return false;
    const std::optional<ContinuePlan> plan = PlanLoadableLanding(data, *resolver, error);
    if (!plan) return false;

    // Taken after the last check and before the first change. Any later, and part of the saved run
    // would be captured as if it were the old one.
    const RunStateRollbackPoint before = CaptureRollbackPoint();
    const auto tryOrRollBack = [&](std::string_view stage, const std::function<void()>& step) {
        const auto failure = base::Attempt(step);
        if (!failure) return true;
        // The rollback runs as an argument of this message: evaluating RestoreRollbackPoint
        // restores the state and yields the report for the text. Removing that argument would
        // remove the rollback.
        error = Format("读档失败：{}时抛异常（{}）—— 已回滚到读档前的状态（{}）。", stage, failure->Text(),
                       RestoreRollbackPoint(before, *resolver));
        SaveLog::Warn(error);
        return false;
    };

    int skipped = 0;
    if (!tryOrRollBack("应用存档", [&] { skipped = ApplyRunState(data, *plan, *resolver); })) return false;
    // Staging comes before beginLanding, because the positions are meant for the random manager of
    // the scene it loads. With beginLanding inside the guarded step, a load that throws also
    // undoes the run applied above.
    return tryOrRollBack(Format("落地「{}」", plan->SceneName), [&] {
        StageRunRandomStreams(data, *plan);
        WarnOfDroppedOffers(data.runState.openOffersFault);
        WarnOfSkipped(skipped);
        beginLanding(*plan);
    });
}

}  // namespace save
