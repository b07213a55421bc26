/*
 * Drives one battle by passing events between the rounds engine, the recorder and outside
 * listeners. A turn start reported by the engine opens a gate and raises the event of the actor's
 * side; `EndTurn` closes the gate and tells the engine to move on. A unit's death leads to
 * `EvaluateOutcome`, which may finish the battle deep inside some other call. Code that has just
 * raised an event therefore asks `IsBattleOver` before it goes on. `_started` and
 * `_outcomeDecided` keep the start and the finish from running twice.
 */
#include "battle/fight/fight_manager.h"

#include "base/log.h"
#include "battle/fight/fight_recorder.h"
#include "battle/fight/fight_text.h"
#include "battle/fight/rounds_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/log/battle_trace.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/scenes.h"

namespace battle {

using engine::Ref;

namespace {

// Polls once a frame. The pointer is weak so that the waiting routine does not itself keep the
// turn alive, and an empty one counts as expired, which ends the wait at once.
engine::Routine WaitUntilExpired(std::weak_ptr<std::monostate> turn, std::stop_token cancellation) {
    while (!turn.expired() && !cancellation.stop_requested()) co_await engine::NextFrame{};
}

}  // namespace

FightManager::FightManager() : _recorder(std::make_unique<FightRecorder>()) {}

// Defined here because `FightRecorder` is incomplete in the header, and the `unique_ptr` needs the
// full type to delete it.
FightManager::~FightManager() = default;

Ref<FightManager> FightManager::FindFor(Ref<engine::Node> node) {
    const Ref<FightManager> above = node ? node->GetInParents<FightManager>() : nullptr;
    return above ? above : engine::Scenes::FindFirst<FightManager>();
}

bool FightManager::ApplyPauseTransition(bool& isPaused, bool wantPause) {
    // Must be worked out before the flag is overwritten, as it compares the wish with the old
    // value.
    const bool changes = wantPause ? ShouldPauseNow(isPaused) : ShouldResumeNow(isPaused);
    isPaused = wantPause;
    return changes;
}

std::string FightManager::Describe(Ref<Combatant> unit) {
    return unit ? unit->Name() : "(无)";
}

DamageContext FightManager::BuildDamageContext(Ref<Combatant> victim, int rawDamage) {
    return FightRecorder::BuildDamageContext(victim, rawDamage);
}

Ref<Combatant> FightManager::Player() const {
    return Players().empty() ? nullptr : Players().front();
}

BattleState FightManager::State() const {
    return roundsManager ? roundsManager->State() : BattleState::NotStarted;
}

BattlePhase FightManager::Phase() const {
    return _recorder->Flow().Phase();
}

int FightManager::RoundNumber() const {
    return roundsManager ? roundsManager->RoundNumber() : 0;
}

void FightManager::StartFight() {
    const auto trace = BattleTrace::Call("FightManager.StartFight()");
    if (!CanStart() || !GatherRoster()) return;
    // Counted before handlers run, so the log line gives the line-up at the start even if units
    // join during it.
    const size_t playerCount = Players().size();
    const size_t enemyCount = Enemies().size();
    PrepareBattle();

    if (!IsBattleOver()) BattleStarted.Raise();
    roundsManager->StartBattle();
    // The first turn runs inside `StartBattle` and may already decide the battle. Going on would
    // call the flow's `Begin`, which would set a finished battle's phase back to `Fighting`.
    if (IsBattleOver()) {
        if (logBattle) {
            base::LogInfo(
                "[FightManager] 战斗在 StartBattle 内部就判出胜负了（{}）—— "
                "跳过回合流程的收尾（不推进回合、不重开战斗阶段、也不重复判胜负；结算与事件都已经发过了）。",
                State());
        }
        return;
    }

    if (logBattle) {
        base::LogInfo("[FightManager] 参战名单：玩家 {} / 敌人 {}；行动顺序 = [{}]", playerCount, enemyCount,
                      DescribeOrder(roundsManager));
    }
    _recorder->Flow().Begin();
    EvaluateOutcome();  // A side may have been dead from the start.
}

bool FightManager::CanStart() {
    FindRoundsManager();
    if (!roundsManager) {
        base::LogError(
            "[FightManager] 没有找到 RoundsManager，战斗无法开始。本物体及子物体上都没有 RoundsManager 组件。"
            "请添加 RoundsManager 组件，或设置 roundsManager 字段。");
        return false;
    }
    // The state alone is not enough: it still reads `NotStarted` while battle-start effects run,
    // and `_started` stops a nested `StartFight` then.
    return State() == BattleState::NotStarted && !_started;
}

bool FightManager::GatherRoster() {
    _roster.CollectCombatants(combatants);
    if (Players().empty()) base::LogError("[FightManager] 场景里没有玩家方 Combatant，战斗无法开始。");
    return !Players().empty();
}

void FightManager::PrepareBattle() {
    _started = true;
    _paused = false;
    _outcomeDecided = false;
    CloseGate();
    if (logBattle) _recorder->EnsureLog(logCapacity);
    _recorder->Reset();

    // The engine gets its lists before anything subscribes to it, and the subscriptions are in
    // place before `StartBattle` raises the first turn.
    roundsManager->Initialize(Players(), Enemies());
    SubscribeAll();
    // No round has begun yet, so the first one is the current number plus one: 0 gives 1.
    _recorder->RecordBattleStart(RoundNumber() + 1, All());
    if (writeLogToFile) _recorder->BeginFileLog(battleIndex, _roster);
    // Has to precede `BattleStarted` and the first turn, whose draws should already come from this
    // battle's streams.
    _randomContext.Begin(battleIndex);
}

void FightManager::SubscribeAll() {
    const auto keep = [this](base::Subscription token) { _subscriptions.push_back(std::move(token)); };
    keep(roundsManager->TurnStarted.Subscribe([this](Ref<Combatant> actor) { HandleTurnStarted(actor); }));
    keep(roundsManager->TurnEnded.Subscribe([this](Ref<Combatant> actor) { TurnEnded.Raise(actor); }));
    keep(roundsManager->RoundStarted.Subscribe([this](int round) { _recorder->RecordRoundStart(round); }));
    // The recorder goes first, so that a death is on record before it decides the battle.
    _recorder->Watch(All());
    for (const Ref<Combatant>& unit : All()) keep(WatchForDeath(*unit));
}

base::Subscription FightManager::WatchForDeath(const Combatant& unit) {
    // A unit without health cannot report a death, so it gets an empty subscription.
    if (!unit.Health()) return {};
    return unit.Health()->Died.Subscribe([this] { EvaluateOutcome(); });
}

void FightManager::HandleTurnStarted(Ref<Combatant> actor) {
    TurnStarted.Raise(actor);
    if (IsBattleOver()) return;
    _recorder->RecordTurnStart(actor);
    // A turn without an actor is recorded, but opens no gate and raises no side event.
    if (!actor) return;
    if (logBattle) {
        base::LogInfo("[FightManager] 回合开始：{}  是玩家={}  R{}  等待结束回合={}", actor->Name(), actor->IsPlayer(),
                      RoundNumber(), _waitingForEndTurn);
    }
    // Open before the side's event, whose subscribers may end the turn from inside it.
    _waitingForEndTurn = true;
    if (actor->IsEnemy()) {
        HandleEnemyTurnStarted(actor);
    } else {
        HandlePlayerTurnStarted(actor);
    }
}

void FightManager::HandlePlayerTurnStarted(Ref<Combatant> actor) {
    PlayerTurnStarted.Raise(actor);
    // In `Auto` the turn ends once the handlers have returned, so what they do synchronously still
    // belongs to it.
    if (!IsBattleOver() && playerTurnAdvance == TurnAdvanceMode::Auto) EndTurn();
}

void FightManager::HandleEnemyTurnStarted(Ref<Combatant> actor) {
    if (logBattle) {
        base::LogInfo("[FightManager] 敌人回合开始：{}—— 抛 EnemyTurnStarted，等待方={}。", actor->Name(),
                      enemyTurnAdvance);
    }
    EnemyTurnStarted.Raise(actor);
    if (logBattle) {
        base::LogInfo("[FightManager] EnemyTurnStarted 已抛完：订阅者{}  仍在等结束回合={}",
                      EnemyTurnStarted.SubscriberCount() > 0 ? "存在" : "【为空！没有人接】", _waitingForEndTurn);
    }
    // `Auto` does not wait for work that a handler has put off to a later frame; such enemies need
    // `Manual`.
    if (!IsBattleOver() && enemyTurnAdvance == TurnAdvanceMode::Auto) EndTurn();
}

void FightManager::EndTurn() {
    const auto trace = BattleTrace::Call("FightManager.EndTurn()");
    if (!roundsManager || IsBattleOver()) return;
    if (!_waitingForEndTurn) {
        base::LogWarning(
            "[FightManager] 当前没有在等待结束回合（状态 {}），EndTurn 已忽略。"
            "重复调用结束回合会导致回合被跳过，所以这里不做转发。",
            State());
        return;
    }
    // Closed before the engine moves on, because the next turn starts inside
    // `roundsManager->EndTurn` and opens the gate again. Closing it afterwards would shut out that
    // new turn.
    CloseGate();
    if (!roundsManager->HasActiveTurn()) return;

    if (logBattle) {
        base::LogInfo("[FightManager] 结束回合：{} R{} 当前行动者={}", State(), RoundNumber(),
                      Describe(roundsManager->CurrentActor()));
    }
    // Enemy turns on `Auto` are ended from within this call. With one player on `Manual` and two
    // such enemies, the player's `EndTurn` passes both enemy turns and returns with the player's
    // gate open, unless the battle ends on the way.
    roundsManager->EndTurn();
    if (logBattle) {
        base::LogInfo("[FightManager] 回合已推进 → {} R{} 当前行动者={}  有活跃回合={}  行动顺序=[{}]", State(),
                      RoundNumber(), Describe(roundsManager->CurrentActor()), roundsManager->HasActiveTurn(),
                      DescribeOrder(roundsManager));
    }
}

void FightManager::CloseGate() {
    _waitingForEndTurn = false;
    // Dropping the last owner expires the weak pointers of waiting routines, which notice it at
    // their next check.
    _endTurnSource.reset();
}

engine::Routine FightManager::WaitForEndTurnAsync(std::stop_token cancellation) {
    // Made on the first wait of a turn and shared by later ones. With no turn waiting it stays
    // null, and the routine finishes at once.
    if (_waitingForEndTurn && !IsBattleOver() && !_endTurnSource) _endTurnSource = std::make_shared<std::monostate>();
    return WaitUntilExpired(_endTurnSource, std::move(cancellation));
}

void FightManager::EvaluateOutcome() {
    // Several units may die from one effect; once the battle is decided, the remaining deaths stop
    // here.
    if (_outcomeDecided) return;
    if (const std::optional<BattleState> outcome = _roster.Outcome()) FinishBattle(*outcome);
}

void FightManager::FinishBattle(BattleState result) {
    const auto trace = BattleTrace::Call("FightManager.FinishBattle()");
    if (_outcomeDecided || !roundsManager) return;
    if (!IsTerminal(result)) {
        base::LogError("[FightManager] 不能以 {} 结束战斗，只接受 Victory 或 Defeat。", result);
        return;
    }
    // Set before anything is raised, since the handlers below may kill units or call
    // `ForceEndBattle` and so come back here.
    _outcomeDecided = true;
    CloseGate();
    // The flag is cleared and announced ahead of the ending events, so listeners that stopped for
    // the pause are released first.
    if (ApplyPauseTransition(_paused, false)) {
        base::LogWarning("[FightManager] 战斗在**暂停中**结束 —— 已自动解除暂停（不允许把闸门留到下一场）。");
        PauseChanged.Raise(false);
    }
    _randomContext.End();
    // The engine takes the verdict before the events go out, because `State` and `IsBattleOver`
    // read from it.
    roundsManager->StopBattle(result);
    if (logBattle) base::LogInfo("[FightManager] " + DescribeVerdict(*this, result));

    OutcomeReached.Raise();
    // Taken after the `OutcomeReached` handlers have run. If the fourth card wins the battle, its
    // `CardPlayRecord` has committed by now and the result counts 4 cards, not 3.
    const BattleResult settled = _recorder->RecordBattleEnd(result, All());
    BattleEnded.Raise(result);
    BattleSettled.Raise(settled);
    // Comes last, so that entries logged by the handlers above still reach the file.
    _recorder->EndFileLog();
}

bool FightManager::PauseCombat() {
    // Pauses do not add up: after two requests a single `ResumeCombat` resumes the battle.
    if (!ApplyPauseTransition(_paused, true)) {
        if (logBattle) base::LogInfo("[FightManager] 已经在暂停中，重复的暂停请求被忽略（不会叠加）。");
        return false;
    }
    if (logBattle) {
        base::LogInfo(
            "[FightManager] 战斗已暂停：回合推进 / 敌人行动 / buff 计时 / 牌面动效全部停住"
            "（暂停不改游戏时钟的倍率，因为战斗内的计时全部走真实时间）。{}",
            DescribeBattleSeed());
    }
    PauseChanged.Raise(true);
    return true;
}

bool FightManager::ResumeCombat() {
    if (!ApplyPauseTransition(_paused, false)) return false;
    if (logBattle) base::LogInfo("[FightManager] 战斗已恢复：暂停期间没有推进任何计时，从原处继续。");
    PauseChanged.Raise(false);
    return true;
}

bool FightManager::AddCombatant(Ref<Combatant> unit, bool actThisRound) {
    if (!roundsManager || IsBattleOver() || !_roster.Add(unit)) return false;
    // Not by the state, which is still `NotStarted` while battle-start effects run and the rounds have their lists.
    if (!_started) return true;
    roundsManager->AddCombatant(unit, actThisRound);
    // Kept by instance id, apart from the starting units' subscriptions, so that `RemoveCombatant`
    // can drop this one alone.
    _latecomerDeaths[unit.InstanceId()] = WatchForDeath(*unit);
    return true;
}

bool FightManager::RemoveCombatant(Ref<Combatant> unit) {
    if (!roundsManager || !_roster.Remove(unit)) return false;
    // Erases nothing for a unit that was there from the start; its subscription stays in
    // `_subscriptions` until the fight is destroyed.
    _latecomerDeaths.erase(unit.InstanceId());
    roundsManager->RemoveCombatant(unit);
    return true;
}

BattleLog* FightManager::Log() const {
    return _recorder->Log();
}

void FightManager::RecordCardPlayed() {
    _recorder->Flow().RecordCardPlayed();
}

BattleResult FightManager::GetResult() const {
    return _recorder->Flow().BuildResult();
}

BattleDigest FightManager::GetDigest() const {
    // Before the end there is no digest, and the caller gets a default one.
    return _recorder->Digest().value_or(BattleDigest{});
}

std::string FightManager::DumpLog() const {
    return Log() ? Log()->Dump(true, GetResult(), All()) : "（战斗日志未启用，勾上 FightManager 的 logBattle）";
}

std::string FightManager::DescribeBattleSeed() const {
    return DescribeSeed(battleIndex);
}

void FightManager::VisitFields(engine::FieldVisitor& visit) {
    visit("roundsManager", roundsManager);
    visit("combatants", combatants);
    visit("autoStartOnPlay", autoStartOnPlay);
    visit("playerTurnAdvance", playerTurnAdvance);
    visit("enemyTurnAdvance", enemyTurnAdvance);
    visit("logBattle", logBattle);
    visit("logCapacity", logCapacity);
    visit("writeLogToFile", writeLogToFile);
    visit("battleIndex", battleIndex);
}

std::vector<engine::DebugCommand> FightManager::DebugCommands() {
    const auto endCurrentTurn = [this] {
        // While the scheduler runs the player's turn, the request goes through it and not past it;
        // in other cases the gate is used directly.
        if (_scheduler && _scheduler->Phase() == TurnPhase::PlayerTurn) {
            _scheduler->RequestEndPlayerTurn();
        } else {
            EndTurn();
        }
    };
    return {
        {"调试/打印战斗状态", [this] { base::LogInfo("[FightManager] " + DescribeFightState(*this)); }},
        {"调试/结束当前回合", endCurrentTurn},
        {"调试/打印战斗日志", [this] { base::LogInfo(DumpLog()); }},
    };
}

void FightManager::OnWake() {
    FindRoundsManager();
    // Makes the log available before `StartFight`, which asks again in case `logBattle` was
    // switched on in between.
    if (logBattle) _recorder->EnsureLog(logCapacity);
}

void FightManager::OnEnable() {
    // Phase changes are passed on while this component is enabled. The flow keeps its phase
    // meanwhile, but a change made while disabled is not raised later.
    _phaseRelay = _recorder->Flow().PhaseChanged.Subscribe([this](BattlePhase phase) { PhaseChanged.Raise(phase); });
}

void FightManager::OnStart() {
    if (autoStartOnPlay) StartFight();
}

void FightManager::OnDisable() {
    _phaseRelay.Reset();
}

void FightManager::OnDestroy() {
    // The handlers hold `this`, so they must be gone before the object is.
    _subscriptions.clear();
    _latecomerDeaths.clear();
    // Releases routines that still await the end of a turn.
    CloseGate();
    _recorder->Release();
}

void FightManager::FindRoundsManager() {
    // A manager set in the fields wins over the search.
    if (!roundsManager) roundsManager = Owner().GetInChildren<RoundsManager>();
}

}  // namespace battle
