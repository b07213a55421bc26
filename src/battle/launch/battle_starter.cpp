/*
 * Starts a battle under a root node of its own and reports its outcome through a callback. `Begin`
 * turns down what it cannot serve; `Launch` then creates the launcher, subscribes to its
 * `Finished` event and starts it. That event leads to `HandleFinished`, which lets go of the
 * battle, calls back and only then sees to the clean-up. A failed start and the destruction of the
 * starter both go through `Abandon`, which drops the callback uncalled.
 */
#include "battle/launch/battle_starter.h"

#include "base/guarded.h"
#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_launcher.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"

namespace battle {
namespace {

using base::LogLevel;

// Guarded so that an exception from the callback does not skip the steps after it, such as the
// clean-up in `HandleFinished`.
void CallBack(const IBattleStarter::FinishedCallback& callback, const BattleOutcome& outcome) {
    if (callback) base::Guarded("[战斗启动] 战斗结束回调抛了异常：", [&] { callback(outcome); });
}

/// Always false.
bool Refuse(LogLevel level, std::string reason, const IBattleStarter::FinishedCallback& callback) {
    // Logged first, because the next line moves the reason away.
    base::Log(level, "[战斗启动] " + reason);
    CallBack(callback, BattleOutcome::NotStarted(std::move(reason)));
    return false;
}

std::string OwnSceneRefusal(const MonsterGroup& group) {
    return base::Format(
        "组合「{}」指定了专属战斗场景「{}」，但当前用的是 InPlaceBattleStarter（就地开战）。\n"
        "【这不是 bug，是功能还没做】要让它生效：加一个 SceneBattleStarter 实现 IBattleStarter，"
        "并在遭遇组件的 Battle Starter 槽位上换成它；把该组合的 battleSceneName 清空即可就地开战。",
        group.DisplayName(), group.BattleSceneName());
}

}  // namespace

void InPlaceBattleStarter::VisitFields(engine::FieldVisitor& visit) {
    visit("cleanupDelay", cleanupDelay);
    visit("logStarter", logStarter);
}

bool InPlaceBattleStarter::IsBusy() const {
    return _launcher && _launcher->IsRunning();
}

bool InPlaceBattleStarter::Begin(const BattleRequest* request, FinishedCallback onFinished) {
    if (!request) return Refuse(LogLevel::Error, "BattleRequest 是空的", onFinished);
    if (IsBusy()) return Refuse(LogLevel::Warning, request->source + "：这个启动器已经有一场战斗在跑", onFinished);
    if (request->group && request->group->HasBattleScene()) {
        return Refuse(LogLevel::Error, OwnSceneRefusal(*request->group), onFinished);
    }
    // Wider than `IsBusy`: it also catches battles begun by others, and a finished one whose
    // objects are still in the scene.
    if (BattleLauncher::AnyBattleRunning()) {
        return Refuse(
            LogLevel::Error,
            request->source + "：场景里已经有一场战斗在跑（也可能是刻意保留的调试现场，或上一场的残骸还没清理完）",
            onFinished);
    }
    return Launch(*request, onFinished);
}

bool InPlaceBattleStarter::Launch(const BattleRequest& request, const FinishedCallback& onFinished) {
    // A root of its own, because the callback may well destroy the node that carries this starter.
    _battleRoot = engine::Node::Create("战斗");
    if (!_battleRoot) return Refuse(LogLevel::Error, "在本场战斗物体上创建 BattleLauncher 失败", onFinished);

    _launcher = _battleRoot->Add<BattleLauncher>();
    // Stored before the launcher begins, because `HandleFinished` relies on both members.
    _pendingCallback = onFinished;
    _autoCleanup = request.autoCleanup;
    _finished = _launcher->Finished.Subscribe([this](const BattleOutcome& outcome) { HandleFinished(outcome); });
    if (!_launcher->Begin(&request)) {
        // This drops the stored callback, so the refusal below, which uses the caller's own copy,
        // is the only call.
        Abandon();
        return Refuse(LogLevel::Warning, "启动器拒绝开战（" + request.source + "）", onFinished);
    }
    if (logStarter) base::LogInfo("[战斗启动] 就地开战：{}", request.ToString());
    return true;
}

void InPlaceBattleStarter::HandleFinished(const BattleOutcome& outcome) {
    // The callback may begin the next battle, so this one is let go of first.
    const engine::Ref<BattleLauncher> launcher = std::exchange(_launcher, {});
    // Copied because a battle begun by the callback would overwrite the member.
    const bool autoCleanup = _autoCleanup;
    // A battle that is to be kept leaves its root in `_battleRoot`, where `Abandon` can still
    // destroy it.
    const engine::Ref<engine::Node> root = autoCleanup ? std::exchange(_battleRoot, {}) : nullptr;
    _finished.Reset();

    // The member is emptied before the call, so a callback stored by the next battle is not wiped
    // afterwards.
    CallBack(std::exchange(_pendingCallback, {}), outcome);

    if (!autoCleanup) {
        if (logStarter) base::LogInfo("[战斗启动] 这一场按请求（BattleRequest.autoCleanup = false）保留现场，不清理。");
    } else if (launcher) {
        launcher->CleanupAndDestroySelfAfterDelay(cleanupDelay);
    } else if (root) {
        // Without a launcher nothing can time the delay, so the root goes at once.
        root->Destroy();
    }
}

// Each member is checked or may be empty, so this also works with no battle going on. The
// subscription goes first, which keeps the teardown from reaching `HandleFinished`.
void InPlaceBattleStarter::Abandon() {
    _finished.Reset();
    _pendingCallback = {};
    if (const auto launcher = std::exchange(_launcher, {})) launcher->DestroyBattleRig();
    if (const auto root = std::exchange(_battleRoot, {})) root->Destroy();
}

void InPlaceBattleStarter::OnDestroy() {
    Abandon();
}

}  // namespace battle
