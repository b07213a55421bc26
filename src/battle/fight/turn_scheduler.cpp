/*
 * Takes over the turns of a fight and drives them as a phase machine. The fight's turn events set
 * the phase, and `Advance` steps on from there: enemies plan, the player's turn begins, and the
 * loop rests until `RequestEndPlayerTurn`. Each enemy turn then carries out the planned intent and
 * hands over. Ending a turn raises the next turn's event before the call returns, so handlers
 * often run inside a step; `_advancing` keeps a single loop at work. A pause or a pending delay
 * halts the loop between steps.
 */
#include "battle/fight/turn_scheduler.h"

#include "base/guarded.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/log/battle_log_file.h"
#include "engine/assets/field_visitor.h"
#include "engine/clock.h"
#include "engine/scene/node.h"

namespace battle {

using engine::Ref;

namespace {

constexpr const char* DoingNothing = "什么都不做";

std::string DescribePlan(const EnemyIntent& intent) {
    return intent.IsEmpty() ? DoingNothing : intent.Describe();
}

/// The intent as it is about to be carried out, and at whom.
std::string DescribeExecution(const EnemyIntent& intent, const Combatant& enemy, Ref<Combatant> player) {
    if (intent.IsEmpty()) return DoingNothing;
    const std::string action = intent.DescribeResolved(enemy.Buffs(), player ? player->Buffs() : nullptr, true);
    switch (intent.Kind) {
        case EnemyIntentKind::Attack:
        case EnemyIntentKind::Debuff: return action + " → " + FightManager::Describe(player);
        case EnemyIntentKind::Block: return action + " → " + enemy.Name() + "（自己）";
        default: return action;
    }
}

// Takes a list of both sides, such as the round's turn order.
int CountLivingEnemies(const CombatantList& units) {
    const auto isLivingEnemy = [](Ref<Combatant> unit) { return IsLiving(unit) && unit->IsEnemy(); };
    return static_cast<int>(std::ranges::count_if(units, isLivingEnemy));
}

}  // namespace

template <class... Args>
void TurnScheduler::Trace(base::FormatText<Args...> text, const Args&... args) const {
    // The text is not even formatted when neither the file nor the console would get it.
    if (!logActivity && !BattleLogFile::IsOpen()) return;
    const std::string line = "[scheduler] " + base::Format<Args...>(text, args...);
    BattleLogFile::WriteLine(line);
    if (logActivity) base::LogInfo(line);
}

Ref<EnemyBrain> TurnScheduler::DefaultBrainResolver(Ref<Combatant> enemy) {
    return enemy ? enemy->Owner().Get<EnemyBrain>() : nullptr;
}

Ref<Combatant> TurnScheduler::CurrentActor() const {
    return fight && fight->Rounds() ? fight->Rounds()->CurrentActor() : nullptr;
}

int TurnScheduler::RoundNumber() const {
    return fight ? fight->RoundNumber() : 0;
}

void TurnScheduler::Begin(Ref<FightManager> target) {
    if (!target) {
        base::LogError("[scheduler] Begin() 收到 null 的 FightManager，回合调度没有接管。");
        return;
    }
    if (_phase != TurnPhase::NotStarted) {
        // Asking again for the same fight is harmless and stays silent; another fight is refused
        // with a warning.
        if (target == fight) return;
        base::LogWarning("[scheduler] 已经接管过一场战斗（当前阶段 {}），不能再接管另一场。", _phase);
        return;
    }
    fight = target;
    // Starting up asks again for a fight that was taken over but has not begun.
    if (target == _subscribedFight) return;
    // Lets go of an earlier fight that was taken over but had not begun.
    Unsubscribe();
    Subscribe();
    ClaimTurns();
    // Comes last, because the event of a turn already under way was raised before the
    // subscriptions existed.
    CatchUpWithFight();
}

void TurnScheduler::Subscribe() {
    // Kept apart from `fight`, which can be set from outside, so that unsubscribing reaches the
    // fight that was really subscribed to.
    _subscribedFight = fight;
    fight->SetScheduler(this);
    _subscriptions.push_back(fight->PlayerTurnStarted.Subscribe([this](Ref<Combatant>) { HandlePlayerTurnStarted(); }));
    _subscriptions.push_back(
        fight->EnemyTurnStarted.Subscribe([this](Ref<Combatant> actor) { HandleEnemyTurnStarted(actor); }));
    _subscriptions.push_back(fight->BattleEnded.Subscribe([this](BattleState) { HandleBattleEnded(); }));
}

void TurnScheduler::Unsubscribe() {
    _subscriptions.clear();
    const Ref<FightManager> former = std::exchange(_subscribedFight, nullptr);
    // Another scheduler may have registered with that fight since; its entry is left alone.
    if (former && former->Scheduler() == this) former->SetScheduler(nullptr);
}

void TurnScheduler::ClaimTurns() {
    // Both modes are read before they are overwritten, for the warning and for the trace.
    const TurnAdvanceMode playerMode = fight->PlayerTurnAdvance();
    const TurnAdvanceMode enemyMode = fight->EnemyTurnAdvance();
    if (enemyMode == TurnAdvanceMode::Manual) {
        base::LogWarning(
            "[scheduler] 敌人回合在接管前就已经是 Manual —— 说明这场战斗里已经有别的回合所有者。"
            "两个所有者会各推进一次回合，结果是回合被跳过或敌人行动两次，而且不会报任何错。只能由一个所有者接管。");
    }
    fight->SetPlayerTurnAdvance(TurnAdvanceMode::Manual);
    fight->SetEnemyTurnAdvance(TurnAdvanceMode::Manual);
    Trace("接管回合调度：玩家推进 {} → {}，敌人推进 {} → {}", playerMode, fight->PlayerTurnAdvance(), enemyMode,
          fight->EnemyTurnAdvance());
}

void TurnScheduler::CatchUpWithFight() {
    // With no actor yet the phase stays `NotStarted`, and the first turn event sets things going.
    const Ref<Combatant> actor = CurrentActor();
    if (fight->IsBattleOver()) {
        SetPhase(TurnPhase::BattleOver);
    } else if (actor && actor->IsEnemy()) {
        HandleEnemyTurnStarted(actor);
    } else if (actor) {
        HandlePlayerTurnStarted();
    }
}

void TurnScheduler::HandlePlayerTurnStarted() {
    if (_phase == TurnPhase::BattleOver) return;
    SetPhase(TurnPhase::PrepareRound);
    Advance();
}

void TurnScheduler::HandleEnemyTurnStarted(Ref<Combatant> actor) {
    if (!actor || !actor->IsEnemy() || _phase == TurnPhase::BattleOver) return;
    // Counts from 1 within a round, since planning sets it to 0: the second of three enemies shows
    // as 2/3.
    ++_enemyIndex;
    SetPhase(TurnPhase::EnemyTurn, actor);
    Advance();
}

void TurnScheduler::HandleBattleEnded() {
    // Without this the countdown would run on and call `Advance` for a finished battle.
    _pendingDelay.reset();
    SetPhase(TurnPhase::BattleOver);
}

void TurnScheduler::SetPhase(TurnPhase phase, Ref<Combatant> enemy) {
    _phase = phase;
    // Set before the trace and the event, as `DescribePhase` names the current enemy. Leaving the
    // enemy phase forgets it.
    _currentEnemy = phase == TurnPhase::EnemyTurn ? enemy : nullptr;
    Trace("阶段 → {}", DescribePhase());
    PhaseChanged.Raise(phase);
}

bool TurnScheduler::RequestEndPlayerTurn() {
    if (!fight) return false;
    if (FightManager::IsBlockedByPause(fight->IsPaused())) {
        base::LogWarning("[scheduler] 战斗在暂停中，结束回合的请求已忽略（恢复后再点一次）。");
        return false;
    }
    if (_phase != TurnPhase::PlayerTurn) {
        base::LogWarning("[scheduler] 现在不是玩家回合（阶段 {}），结束回合的请求已忽略。重复请求不会把回合推进两次。",
                         DescribePhase());
        return false;
    }
    Trace("  玩家结束回合（R{}，{}）", RoundNumber(), DescribeHandCount());
    const int stallsBefore = _stalls;
    if (!HandOverTurn()) return false;
    // The enemies' turns ran inside the hand-over. If one stalled, going on would let that enemy act again.
    if (_stalls == stallsBefore) Advance();
    return true;
}

void TurnScheduler::Advance() {
    if (!fight) return;
    if (FightManager::IsBlockedByPause(fight->IsPaused())) {
        Trace("  暂停中：Advance 被挡住（不推进任何阶段 / 不递减任何计时）");
        return;
    }
    // Called from inside a step, the running loop carries on from the phase that was just set.
    if (_advancing) return;
    const base::ScopedFlag advancing(_advancing);
    // A step that answers false ends the loop too, either because the phase waits for outside
    // input or because the hand-over stalled.
    while (!fight->IsBattleOver()) {
        if (!StepPhase()) return;
        // Without a delay all steps up to the next wait run in this one call. With 0.5 each step
        // is followed by a return, and `OnUpdate` calls again after half a second.
        if (phaseDelay > 0) {
            _pendingDelay = phaseDelay;
            return;
        }
    }
    // An intent that decides the battle sets `BattleOver` in the middle of a step, and
    // `FinishEnemyTurn` then overwrites it with `RoundEnd`. This puts the final phase back.
    if (_phase != TurnPhase::BattleOver) SetPhase(TurnPhase::BattleOver);
}

bool TurnScheduler::StepPhase() {
    switch (_phase) {
        case TurnPhase::PrepareRound: BeginPlanning(); return true;
        case TurnPhase::EnemyPlanning: BeginPlayerTurn(); return true;
        case TurnPhase::EnemyTurn: return FinishEnemyTurn();
        case TurnPhase::RoundEnd: return EndRound();
        // The player's turn lands here as well, which is how the loop comes to wait for the
        // player.
        default: return false;
    }
}

void TurnScheduler::BeginPlanning() {
    _enemyIndex = 0;
    // Counts those in this round's order, so an enemy that joins without a turn this round is left
    // out.
    _enemyCount = CountLivingEnemies(fight->Rounds()->TurnOrder());
    CollectBrains();
    SetPhase(TurnPhase::EnemyPlanning);

    const int round = RoundNumber();
    // Walks a copy, since planning and announcing run other code that could lead to a change of
    // the list.
    for (const Ref<EnemyBrain>& brain : std::vector(_brains)) {
        if (!brain || !IsLiving(brain->Self())) continue;
        const EnemyIntent intent = brain->PlanIntent(round);
        brain->AnnounceIntent();
        Trace("  规划：{} → {}（第 {} 回合）", brain->Self()->Name(), DescribePlan(intent), round);
    }
    if (base::Count(_brains) < _enemyCount) {
        Trace(
            "  ⚠ 本轮有 {} 个敌人，但只有 {} 个有 EnemyBrain —— "
            "没有脑子的敌人整场都不会行动（不会报错，只会一直不动）。请确认它们在生成时就挂好了 EnemyBrain。",
            _enemyCount, _brains.size());
    }
}

void TurnScheduler::CollectBrains() {
    // The list is rebuilt at each planning. An enemy that joins afterwards has no entry until the
    // next one, and its turn passes without action.
    _brains.clear();
    for (const Ref<Combatant>& enemy : CombatantList(fight->Enemies())) {
        const Ref<EnemyBrain> brain = IsLiving(enemy) ? ResolveBrain(enemy) : nullptr;
        if (!brain) continue;
        // The brain gets its fight before it is asked for a plan.
        brain->Bind(fight);
        _brains.push_back(brain);
    }
}

Ref<EnemyBrain> TurnScheduler::ResolveBrain(Ref<Combatant> enemy) {
    // A brain from the resolver wins. The fallbacks below apply when it gives none and
    // `autoAttachBrains` is on.
    const Ref<EnemyBrain> own = _brainResolver ? _brainResolver(enemy) : nullptr;
    if (own || !autoAttachBrains) return own;
    // A resolver that overlooks the brain we gave last round must not pile up another.
    if (const Ref<EnemyBrain> attached = DefaultBrainResolver(enemy)) return attached;
    Trace("  给 {} 补挂了一个 EnemyBrain（它身上本来没有）", enemy->Name());
    return enemy->Owner().Add<EnemyBrain>();
}

bool TurnScheduler::FinishEnemyTurn() {
    ExecuteIntentOf(_currentEnemy);
    // With E1 and E2, E1 hands over here: the event for E2 sets the enemy phase again and the loop
    // steps once more. E2 finds no later enemy and moves on to `RoundEnd`. The actor is checked
    // because the intent may have ended the battle and cleared the turn.
    if (CurrentActor() && fight->Rounds()->HasLaterActor(Faction::Enemy)) return HandOverTurn();
    SetPhase(TurnPhase::RoundEnd);
    return true;
}

void TurnScheduler::ExecuteIntentOf(Ref<Combatant> enemy) {
    // Poison may have killed it as its turn began.
    if (!IsLiving(enemy)) {
        Trace("  敌人回合：{} 已阵亡 —— {}", FightManager::Describe(enemy), DoingNothing);
        return;
    }
    // Looks among the brains collected at planning, so what is carried out is what was planned.
    const auto found =
        std::ranges::find_if(_brains, [&](Ref<EnemyBrain> kept) { return kept && kept->Self() == enemy; });
    if (found == _brains.end()) {
        Trace("  敌人回合：{} 没有 EnemyBrain —— {}", enemy->Name(), DoingNothing);
        return;
    }
    const Ref<EnemyBrain> brain = *found;
    const Ref<Combatant> player = fight->Player();
    Trace("  执行：{}", DescribeExecution(brain->CurrentIntent(), *enemy, player));
    brain->ExecuteIntent(player);
}

bool TurnScheduler::HandOverTurn() {
    if (!fight) return false;
    const Ref<Combatant> actor = CurrentActor();
    const int round = RoundNumber();
    fight->EndTurn();
    // The actor alone would not do as a test: a sole survivor follows itself, but with the round
    // gone from 3 to 4.
    if (fight->IsBattleOver() || CurrentActor() != actor || RoundNumber() != round) return true;

    // `RequestEndPlayerTurn` compares this count to notice a stall deep inside its own hand-over,
    // where the false result does not reach it.
    ++_stalls;
    const std::string actorName = FightManager::Describe(actor);
    base::LogError(
        "[scheduler] 交出回合后局面没有任何变化（仍是 {} R{}）——FightManager.EndTurn() 这次没有推进回合。"
        "已停在阶段 {}，不再往下推（继续推就是空转死循环）。请检查「等待结束回合」标志和当前行动者是否一致。",
        actorName, round, DescribePhase());
    Trace("【卡住】交出回合失败：阶段 {}，局面仍是 {} R{}", _phase, actorName, round);
    return false;
}

std::string TurnScheduler::DescribePhase() const {
    switch (_phase) {
        case TurnPhase::NotStarted:
        case TurnPhase::BattleOver: return base::EnumName(_phase);
        case TurnPhase::EnemyTurn:
            return base::Format("EnemyTurn({}/{}) {}", _enemyIndex, _enemyCount, FightManager::Describe(_currentEnemy));
        default: return base::Format("{}(R{})", _phase, RoundNumber());
    }
}

std::string TurnScheduler::DescribeHandCount() const {
    if (!_handCounter) return "手牌未接入";
    int count = 0;
    // The counter comes from outside; if it fails, the failure goes into the text and the player's
    // turn can still end.
    const std::optional<base::Failure> failure = base::Attempt([&] { count = _handCounter(); });
    return failure ? "手牌读取失败（" + failure->typeName + "）" : base::Format("手牌 {} 张", count);
}

void TurnScheduler::VisitFields(engine::FieldVisitor& visit) {
    visit("fight", fight);
    visit("phaseDelay", phaseDelay);
    visit("autoAttachBrains", autoAttachBrains);
    visit("logActivity", logActivity);
}

std::vector<engine::DebugCommand> TurnScheduler::DebugCommands() {
    const auto printState = [this] {
        base::LogInfo("[scheduler] {}  阶段={}  停滞={}  敌人进度={}/{}  节奏={}s  战斗={}", Name(), DescribePhase(),
                      IsStalled(), _enemyIndex, _enemyCount, phaseDelay, fight ? fight->Name() : "无");
    };
    const auto advance = [this] {
        base::LogInfo("[scheduler] 手动 Advance：进入前阶段=" + DescribePhase());
        // With no `phaseDelay` this runs on to the next wait, not just through one step.
        Advance();
        base::LogInfo("[scheduler] 手动 Advance：出来后阶段=" + DescribePhase());
    };
    return {
        {"调试/打印调度状态", printState},
        {"调试/结束玩家回合", [this] { RequestEndPlayerTurn(); }},
        {"调试/推进一步", advance},
    };
}

void TurnScheduler::OnWake() {
    FindFight();
}

void TurnScheduler::OnStart() {
    // Looks again for a fight that was not to be found on waking.
    FindFight();
    if (fight && _phase == TurnPhase::NotStarted) Begin(fight);
}

void TurnScheduler::OnUpdate() {
    // During a pause the countdown stands still and later goes on with what was left.
    if (!_pendingDelay || (fight && FightManager::IsBlockedByPause(fight->IsPaused()))) return;
    // Real time, because the battle screen holds the game clock at 0.
    *_pendingDelay -= engine::Clock::RealDelta();
    if (*_pendingDelay > 0) return;
    // Cleared before the call, because `Advance` may set the next delay, which a later reset would
    // wipe out.
    _pendingDelay.reset();
    Advance();
}

void TurnScheduler::OnDestroy() {
    // The handlers hold a bare `this`, so they must be gone before the object is.
    Unsubscribe();
    _pendingDelay.reset();
}

void TurnScheduler::FindFight() {
    // A fight that was assigned beforehand is kept.
    if (!fight) fight = FightManager::FindFor(&Owner());
}

}  // namespace battle
