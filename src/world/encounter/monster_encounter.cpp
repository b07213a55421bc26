/*
 * Takes a monster on the map from the player's touch to its removal. A trigger moves the state
 * from idle through resolving to fighting, hands a request to the starter, and waits for the
 * callback. A win, or any result when defeats count too, marks the group, asks for the reward, and
 * removes the node; other endings return to idle. Each battle carries an attempt number, so a
 * result that arrives after the encounter gave up is dropped. The state must change before outside
 * code is called, because that code may call back at once.
 */
#include "world/encounter/monster_encounter.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_starter.h"
#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/physics/body.h"
#include "engine/scene/node.h"
#include "run/marks/scene_marks.h"
#include "run/random/rng_source.h"
#include "ui/hooks/scene_interaction_save.h"
#include "world/encounter/encounter_debug.h"
#include "world/encounter/encounter_setup.h"
#include "world/map_geometry.h"

namespace world {
namespace {

using battle::BattleOutcome;
using engine::Clock;
using engine::Ref;

/// A subscriber's fault must not keep the encounter from its own next steps.
void RaiseGuarded(const EncounterLog& log, std::string_view complaint, const std::function<void()>& raise) {
    // The failure is logged twice: under the encounter's tag with its context, and at exception
    // level.
    const auto failure = base::Attempt(raise);
    if (!failure) return;
    log.Error("{}{}", complaint, failure->Text());
    base::Log(base::LogLevel::Exception, failure->Text());
}

// The order of the checks matters: the last text dereferences the pool. It is reached only when
// the encounter grants and the battle was won, so the refusal came from a pool that exists.
std::string WhyNoReward(bool encounterGrants, bool victory, const battle::MonsterPool* pool) {
    if (!encounterGrants) return "这个遭遇配置为不发奖励（grantsReward = false）。";
    if (!victory) return "这一场没打赢 —— 按契约不抛 RewardRequested（奖励只给胜利）。";
    return base::Format(
        "这一场打赢了，但这个池不产出奖励（池「{}」的 grantsReward = false）—— 不抛 RewardRequested："
        "金币 / 卡牌三选一 / 遗物 / 义体 / 稀有保底都不会动。",
        pool->Id());
}

/// Empty when the group can be forced.
std::string WhyNotForceable(const battle::MonsterPool* pool, int index) {
    // The index is tested only once the pool is known to exist, and the slot only once the index
    // is in range.
    if (!pool || pool->IsEmpty()) return "没有配置怪物池（或池是空的）。";
    if (!CanForceGroup(index, pool->GroupCount())) return base::Format("下标不在 [0, {}) 里。", pool->GroupCount());
    return UsableGroup(*pool, index) ? "" : "池里那个槽位是空的、或组合没有任何有效敌人。";
}

void RequestSave() {
    ui::SceneInteractionSave::Request(ui::SceneInteractionKind::BattleWrapUp);
}

}  // namespace

// Covers the settings only. The forced index, the attempt count and the rest of the battle state
// are left out.
void MonsterEncounter::VisitFields(engine::FieldVisitor& visit) {
    visit("pool", pool);
    visit("pointA", pointA);
    visit("pointB", pointB);
    visit("randomizeOnStart", randomizeOnStart);
    visit("battleSetup", battleSetup);
    visit("battleStarter", battleStarter);
    visit("battleTimeoutSeconds", battleTimeoutSeconds);
    visit("battleMusic", battleMusic);
    visit("grantsReward", grantsReward);
    visit("playerTag", playerTag);
    visit("destroyTarget", destroyTarget);
    visit("destroyOnVictoryOnly", destroyOnVictoryOnly);
    visit("disableWhileFighting", disableWhileFighting);
    visit("logEncounter", logEncounter);
}

std::vector<engine::DebugCommand> MonsterEncounter::DebugCommands() {
    return EncounterDebug::Commands(*this);
}

void MonsterEncounter::OnWake() {
    if (!run::SceneMarkSkip::TrySkip(&Owner(), DestroyRoot())) return ResolveStarter();
    Log().Warn("[存档] 这个遭遇点已经消耗过（存档标记）—— 按存档跳过：关掉碰撞体并销毁「{}」。", DestroyRoot()->Name());
    // On this path no starter is resolved, so `CanStartBattle` would refuse as well.
    SetEnabled(false);
}

void MonsterEncounter::ResolveStarter() {
    _starter = battleStarter.As<battle::IBattleStarter>();
    if (_starter) return;
    // Tells a wrong component in the slot, which is an error, from an empty slot, which is normal.
    // Both end with the in-place starter.
    if (battleStarter) {
        Log().Error(
            "Battle Starter 槽位上的「{}」没有实现 IBattleStarter，它不会被使用。"
            "请在槽位上放一个 InPlaceBattleStarter（或别的实现）。",
            battleStarter->ClassName());
    }
    _starter = Owner().GetOrAdd<battle::InPlaceBattleStarter>();
}

void MonsterEncounter::OnEnable() {
    Spawned.Raise(this);
}

void MonsterEncounter::OnStart() {
    // Taken before the move, because points below this node would shift along with it.
    SnapshotSegment();
    if (randomizeOnStart) RandomizeSpawn();
    DiagnoseSetup(*this, Log());
}

void MonsterEncounter::SnapshotSegment() {
    if (pointA && pointB) _spawnSegment = Segment{pointA->WorldPosition(), pointB->WorldPosition()};
}

void MonsterEncounter::RandomizeSpawn() {
    if (!pointA || !pointB) return Log().Warn("两个位置点没填全，RandomizeSpawn 什么也没做。");
    // Covers a call that comes before `OnStart`, or points that were filled in later. A segment
    // once taken is kept, so moving the points afterwards has no effect.
    if (!_spawnSegment) SnapshotSegment();
    const auto [from, to] = *_spawnSegment;
    const float t = run::RngSource::Value01(run::RandomPurpose::MapGeneration);
    // With t = 0.25 and ends at x = 0 and x = 8, the encounter lands at x = 2.
    const engine::Vec2 position = base::Lerp(from, to, t);
    Owner().SetWorldPosition(position);
    Log().Info("刷新位置：t={} → {}　（A={}　B={}）", base::Decimals(t, 3), PointText(position), PointText(from),
               PointText(to));
}

void MonsterEncounter::OnTriggerEnter(engine::Collider& other) {
    // Tested here as well as in `CanStartBattle`, so that contacts during a battle do not fill the
    // log.
    if (_state != EncounterState::Idle) return;
    if (!playerTag.empty() && other.Tag() != playerTag) {
        return Log().Info("碰到「{}」（tag={}）不是玩家，忽略。", other.Name(), other.Tag());
    }
    Log().Info("玩家「{}」碰到遭遇实体 → 开始结算。", other.Name());
    TriggerEncounter();
}

bool MonsterEncounter::ForceGroupForNextTrigger(int index) {
    if (!IsForcedGroupSet(index)) {
        ClearForcedGroup();
        Log().Info("强制组合已取消（下一次触发照常随机）。");
        return true;
    }
    if (const std::string reason = WhyNotForceable(pool, index); !reason.empty()) {
        Log().Warn("强制组合 #{} 失败：{}下一次触发照常随机。", index, reason);
        return false;
    }
    _forcedGroupIndex = index;
    Log().Info("已指定下一次触发强制使用组合 #{}「{}」（不从池里抽、不消耗遭遇随机数；这一场打完**不**消耗池标记）。",
               index, pool->GetGroup(index)->DisplayName());
    return true;
}

bool MonsterEncounter::ClearForcedGroup() {
    // Resets the field and judges the value it held: 3 gives true, -1 gives false.
    return IsForcedGroupSet(std::exchange(_forcedGroupIndex, -1));
}

bool MonsterEncounter::TriggerEncounter() {
    if (!CanStartBattle()) return false;
    // Leaves idle before the group is resolved, so that a second trigger is turned away from here
    // on.
    _state = EncounterState::Resolving;
    // The forced choice is used up even if its group then proves unusable, so the following
    // trigger draws again. A trigger that `CanStartBattle` refused has not touched it.
    const int forcedIndex = std::exchange(_forcedGroupIndex, -1);
    const std::optional<GroupPick> pick =
        IsForcedGroupSet(forcedIndex) ? ResolveForcedGroup(*pool, forcedIndex, Log()) : ResolveGroup(*pool, Log());
    if (pick) return StartBattle(*pick);
    _state = EncounterState::Idle;
    return false;
}

// Each test relies on those before it: the starter is asked whether it is busy only once it is
// known to exist. Passing also guarantees the pool that `TriggerEncounter` dereferences.
bool MonsterEncounter::CanStartBattle() const {
    if (_state != EncounterState::Idle) {
        Log().Info("忽略这次触发：当前状态={}（防重复触发）。", _state);
    } else if (!pool || pool->IsEmpty()) {
        Log().Error("没有可用的怪物池（为空或未配置），不开战。实体保留。");
    } else if (!_starter) {
        Log().Error("没有战斗启动器（_starter 为空），不开战。实体保留。");
    } else if (_starter->IsBusy()) {
        Log().Warn("这个遭遇点已经有一场战斗在跑，忽略这次触发。");
    } else if (battle::BattleLauncher::AnyBattleRunning()) {
        Log().Warn(
            "场景里已经有一场战斗在跑（也可能是调试台刻意保留的现场，或上一场的残骸还没清理完），忽略这次触发。"
            "实体保留 —— 注意站着不动不会再触发，要走开再回来。");
    } else {
        return true;
    }
    return false;
}

bool MonsterEncounter::StartBattle(const GroupPick& pick) {
    _pick = pick;
    battle::BattleRequest request = BuildRequest(*pick.group, battleSetup, Name());
    request.music = battleMusic;
    Log().Info("→ 开战请求：{}", request.ToString());
    // Set before the starter is called, because `HandleBattleOutcome` ignores a result that
    // arrives in any other state.
    _state = EncounterState::Fighting;
    _battleStartedAtUnscaled = Clock::RealTime();
    SetFightDisabled(true);

    // The reference covers an encounter that is gone by the time the battle ends; the number
    // covers one that has moved on. If battle 1 is abandoned, the count becomes 2 and the next
    // battle gets 3, so a late result numbered 1 matches nothing.
    const auto onFinished = [self = Ref<MonsterEncounter>(this), attempt = ++_attempt,
                             pick](const BattleOutcome& outcome) {
        if (self) self->HandleBattleOutcome(attempt, pick, outcome);
    };
    // The starter may call back before it answers, so from here on the state has to be read again.
    if (_starter->Begin(&request, onFinished)) {
        AnnounceStart(pick);
        return true;
    }
    // Skipped when the callback has already handled the failure and left the fighting state;
    // otherwise the same refusal would be rolled back twice.
    if (IsFighting()) RollBack("战斗启动器拒绝开战（且没有回调）");
    return false;
}

void MonsterEncounter::AnnounceStart(const GroupPick& pick) {
    RaiseGuarded(Log(), "EncounterStarted 的订阅者抛了异常（忽略并继续）：", [this] { EncounterStarted.Raise(*this); });
    const auto inPlace = _starter.As<battle::InPlaceBattleStarter>();
    // Only the in-place starter can be asked for its launcher. With another one the index keeps
    // its value unless `SetLastBattleIndex` is called.
    if (inPlace && inPlace->CurrentLauncher()) _lastBattleIndex = inPlace->CurrentLauncher()->BattleIndex();
    Log().Info("战斗已开始（状态=Fighting，战斗期间忽略后续碰撞）。battleIndex={}　组合=#{}「{}」", _lastBattleIndex,
               pick.index, pick.group->DisplayName());
}

void MonsterEncounter::OnUpdate() {
    // A battle that is still being fought is not lost, however long the player thinks.
    if (!IsFighting() || battleTimeoutSeconds <= 0 || (_starter && _starter->IsBusy())) return;
    // Counted from the start of the battle, not from when the starter stopped being busy. With a
    // limit of 180, a battle that was busy for 200 seconds and left no result is given up at the
    // next update.
    const double waited = Clock::RealTime() - _battleStartedAtUnscaled;
    if (waited <= battleTimeoutSeconds) return;
    Log().Error(
        "战斗超过 {} 秒还没结束（已等 {} 秒）—— 把状态放回「可触发」以免这个遭遇点永久失效，"
        "并丢弃这一场的结果（标记/奖励都不会发生）。战斗本身可能还活着，看战斗启动器的状态。",
        base::Decimals(battleTimeoutSeconds, 1), base::Decimals(waited, 1));
    AbandonBattle();
}

void MonsterEncounter::HandleBattleOutcome(int attempt, const GroupPick& pick, const BattleOutcome& outcome) {
    // Comes before the state check, since a newer battle may be in the fighting state when the old
    // result arrives.
    if (attempt != _attempt) {
        return Log().Info("忽略一次过期的战斗结果（attempt={}，当前={}）：{}", attempt, _attempt, outcome.Describe());
    }
    if (!IsFighting())
        return Log().Warn("收到战斗结果但当前状态={}（不是 Fighting），忽略：{}", _state, outcome.Describe());

    Log().Info("战斗结束：{}　（发出耗时 {}s）", outcome.Describe(),
               base::Decimals(Clock::RealTime() - _battleStartedAtUnscaled, 2));
    // A battle that never started raises no `EncounterFinished`, marks nothing and requests no
    // save.
    if (!outcome.Started) return RollBack("战斗没能开起来：" + outcome.FailureReason);

    // Raised while the state is still fighting, so a subscriber cannot trigger this encounter
    // again from here.
    RaiseGuarded(Log(), "EncounterFinished 的订阅者抛了异常（忽略并继续收尾）：",
                 [&] { EncounterFinished.Raise(*this, outcome); });
    if (outcome.IsVictory() || !destroyOnVictoryOnly) {
        FinishEncounter(pick, outcome);
    } else {
        Log().Warn(
            "结果是 {}，按「仅胜利才销毁/标记」的策略：实体保留、组合不标记。\n要再打一次，得先走出触发区再走回来。",
            outcome.State);
        StopFighting(EncounterState::Idle);
    }
    // Requested last, after the marks, the reward and the scene mark have been dealt with. It uses
    // nothing of the encounter, which may already have been told to destroy its node.
    RequestSave();
}

void MonsterEncounter::FinishEncounter(const GroupPick& pick, const BattleOutcome& outcome) {
    const bool victory = outcome.IsVictory();
    // Marked before the reward is requested, so reward subscribers find the run's marks up to
    // date.
    if (pool)
        MarkFought(*pool, pick, victory ? "胜利" : base::Format("{}（配置成无论胜负都消耗）", outcome.State), Log());
    if (ShouldGrantReward(grantsReward, !pool || pool->GrantsReward(), victory)) {
        RequestReward(pick, outcome);
    } else {
        Log().Info("{}", WhyNoReward(grantsReward, victory, pool));
    }
    // Gives back the switched-off components before the removal, as they may sit on nodes that
    // stay.
    StopFighting(EncounterState::Done);
    RemoveForTheRun();
}

void MonsterEncounter::RequestReward(const GroupPick& pick, const BattleOutcome& outcome) {
    const encounters::EncounterRewardContext context{pool, pick.group, pick.index, outcome, Name()};
    Log().Info("→ {}", context.ToString());
    // Without subscribers the event would pass unnoticed, so the log says that nobody took the
    // reward.
    if (RewardRequested.SubscriberCount() == 0) {
        return Log().Info("（还没有接入方订阅 RewardRequested —— 奖励内容待接入，这次只走日志。）");
    }
    RaiseGuarded(Log(), "奖励订阅者抛了异常（不影响销毁/标记）：", [&] { RewardRequested.Raise(context); });
}

void MonsterEncounter::RemoveForTheRun() {
    // The key belongs to the encounter's own node even when `destroyTarget` names another. With an
    // empty key no mark is stored, and only the node is removed.
    if (const std::string key = run::SceneMarkKeys::For(&Owner()); !key.empty()) {
        run::SceneMarks::MarkConsumedKey(key);
        Log().Info("存档标记：本遭遇点已消耗（键={}）。", key);
    }
    Log().Info("销毁实体「{}」（这一场遭遇完成）。", DestroyRoot()->Name());
    DestroyRoot()->Destroy();
}

void MonsterEncounter::RollBack(const std::string& reason) {
    Log().Error("{}。实体保留，可以再试一次。", reason);
    StopFighting(EncounterState::Idle);
}

void MonsterEncounter::AbandonBattle() {
    // Makes the number held by the battle in flight outdated before the encounter can be triggered
    // again.
    ++_attempt;
    StopFighting(EncounterState::Idle);
}

void MonsterEncounter::StopFighting(EncounterState next) {
    _state = next;
    SetFightDisabled(false);
}

void MonsterEncounter::SetFightDisabled(bool disabled) {
    // Walks a copy, so code that runs in answer to `SetEnabled` may change the list without
    // upsetting the loop.
    for (const Ref<engine::Component>& component : std::vector(disableWhileFighting)) {
        if (!component) continue;
        // Switching off a component that moves a body does not stop the body, so its velocity is
        // cleared too. Nothing restores it when the fight ends.
        if (const auto body = component->Owner().Get<engine::Body>(); body && disabled) body->velocity = {};
        component->SetEnabled(!disabled);
    }
}

Ref<engine::Node> MonsterEncounter::DestroyRoot() const {
    return destroyTarget ? destroyTarget : &Owner();
}

}  // namespace world
