/*
 * Sets up a battle from the component's fields as its scene starts and, if asked, lets an
 * AutoPlayer fight it. BuildBattle reports the deck, seeds the random streams, starts the battle
 * through an in-place starter on the same node, and then takes the fight and deck from its
 * launcher. OnStart reads an empty `_fight` as a failed start. The event subscriptions and the
 * auto player live in members, and OnDestroy ends the subscriptions and the routines.
 */
#include "devtools/sandbox/combat_playground.h"

#include "base/log.h"
#include "base/scope.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/enemy_move_set.h"
#include "battle/fight/fight_manager.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_starter.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/common_buffs.h"
#include "rules/cards/deck_config.h"
#include "run/random/random_manager.h"

namespace devtools {
namespace {

using base::LogInfo;
using engine::Ref;

constexpr int PoisonStacks = 3;

const rules::BuffData* MakePoison() {
    auto* poison = engine::Assets::Create<rules::PoisonBuffData>("中毒");
    // Both the id and the display name are taken from the asset's name, so all three agree.
    poison->id = poison->displayName = poison->Name();
    poison->kind = rules::BuffKind::Debuff;
    return poison;
}

void HandleBattleEnded(battle::BattleState state) {
    LogInfo("[CombatPlayground] 战斗结束：{}。", state);
}

}  // namespace

void CombatPlayground::VisitFields(engine::FieldVisitor& visit) {
    visit("playerHealth", playerHealth);
    visit("enemyCount", enemyCount);
    visit("enemyHealth", enemyHealth);
    visit("encounter", encounter);
    visit("enemyMoveSets", enemyMoveSets);
    visit("deckOverride", deckOverride);
    visit("randomSeed", randomSeed);
    visit("autoPlay", autoPlay);
    visit("stepDelay", stepDelay);
    visit("actionTimeout", actionTimeout);
    visit("logTurns", logTurns);
    visit("logResult", logResult);
}

void CombatPlayground::OnStart() {
    BuildBattle();
    if (!_fight) return;
    if (!autoPlay) {
        LogInfo(
            "[CombatPlayground] 战斗已开始，autoPlay 关闭 —— 战斗会停在玩家回合。"
            "调 Deck.PlayCard(card, target) 出牌，调 Deck.EndPlayerTurn() 结束回合。");
        return;
    }
    // Held in a member because the routine works on this object across frames. A timeout below one
    // second is raised to one, so a field left at 0 doesn't abort the first wait.
    _autoPlayer = std::make_unique<AutoPlayer>(_fight, _deck,
                                               AutoPlayer::Options{stepDelay, std::max(1.0f, actionTimeout), logTurns});
    StartRoutine(_autoPlayer->AutoPlayRoutine());
}

void CombatPlayground::OnDestroy() {
    // The settlement handler captures `this`, so it must be unsubscribed before the component
    // goes.
    _fightEvents.clear();
    StopAllRoutines();
    // Set only when SeedRandomStreams made the node itself; a manager found in the scene is left
    // alone.
    if (_createdRandomNode) _createdRandomNode->Destroy();
}

void CombatPlayground::BuildBattle() {
    // The flag is used up by the first call, even if the battle then fails to start.
    if (!base::FirstTime(_built)) {
        base::LogWarning("[CombatPlayground] 已经搭过一次场了，忽略这次调用。想重开请重新进入 Play 模式。");
        return;
    }
    ReportDeck();
    // Comes before the start, so that random draws made while the battle is being built already
    // follow the seed.
    SeedRandomStreams();

    const auto starter = Owner().GetOrAdd<battle::InPlaceBattleStarter>();
    const battle::BattleRequest request = MakeRequest();
    if (!starter->Begin(&request, {})) {
        base::LogError(
            "[CombatPlayground] 战斗没开起来 —— 原因见上面 [战斗启动] / [launcher] 打出来的报错。"
            "本方法到此结束，不会再往下走。");
        return;
    }
    const Ref<battle::BattleLauncher> launcher = starter->CurrentLauncher();
    _fight = launcher->Fight();
    _deck = launcher->Deck();
    if (logTurns) {
        LogInfo(
            "[CombatPlayground] 回合调度 = TurnScheduler（由 BattleLauncher 搭建）。"
            "玩家回合一开始就会规划并公告所有敌人的意图，阶段序列写进日志和 Console。");
    }
    // The fight exists only after Begin, so events raised during the start itself are not heard
    // here.
    _fightEvents.push_back(
        _fight->BattleSettled.Subscribe([this](const auto& result) { HandleBattleSettled(result); }));
    _fightEvents.push_back(_fight->BattleEnded.Subscribe(HandleBattleEnded));
    LogInfo(
        "[CombatPlayground] 搭场完成：玩家 {} 血（不带初始力量），{} 个敌人，牌组 {} 张（种子 {}）。阶段={} 状态={}",
        request.playerMaxHealth, launcher->Enemies().size(), DeckSize(), randomSeed, _fight->Phase(), _fight->State());
}

int CombatPlayground::DeckSize() const {
    return deckOverride ? deckOverride->Count() : 0;
}

void CombatPlayground::ReportDeck() const {
    if (!deckOverride) {
        // Reported but not fatal: the battle is still started, with a deck size of 0 in the logs.
        base::LogError(
            "[CombatPlayground] 没有配置 deckOverride（牌组资产）—— 这场战斗不会有任何手牌。"
            "请把一个 DeckConfig 拖到本组件的 deckOverride 上。");
    }
    if (logTurns) {
        LogInfo("[CombatPlayground] 牌组=「{}」共 {} 张",
                deckOverride ? deckOverride->Name() : "【未配置 deckOverride】", DeckSize());
    }
}

void CombatPlayground::SeedRandomStreams() {
    Ref<run::RandomManager> random = run::RandomManager::Instance();
    if (!random) {
        // Without a manager in the scene, one is created on a node of its own, and the node is
        // remembered for OnDestroy.
        _createdRandomNode = engine::Node::Create("随机数");
        random = _createdRandomNode->Add<run::RandomManager>();
    } else if (logTurns) {
        LogInfo(
            "[CombatPlayground] 场景里已经有 RandomManager（「{}」），复用它，"
            "并按本调试台的 randomSeed={} 重设种子（不再新建第二个）。",
            random->Name(), randomSeed);
    }
    // Zero stands for no fixed seed and starts a new run; any other value goes to StartRun, which
    // makes the streams repeatable.
    if (randomSeed != 0) {
        random->StartRun(randomSeed);
    } else {
        random->StartNewRun();
    }
}

battle::BattleRequest CombatPlayground::MakeRequest() const {
    // Counts and healths are raised to at least 1, so an enemy count of 0 or a health of -5 both
    // become 1. The fallback values describe the enemies to use when `encounter` is empty.
    battle::BattleRequest request{
        .enemies = encounter,
        .fallbackEnemyCount = std::max(1, enemyCount),
        .fallbackEnemyHealth = std::max(1, enemyHealth),
        .fallbackEnemyNamePrefix = "哥布林",
        .playerMaxHealth = std::max(1, playerHealth),
        .deck = deckOverride,
        .moveSetOverride = enemyMoveSets,
        .autoCleanup = false,
        .battleIndex = 0,
        .source = "调试台 CombatPlayground",
    };
    if (encounter.empty()) {
        // The poison is created once, as the callback is built, and shared by its later calls.
        // Only the enemy whose order is 1 receives it, with 3 stacks; an authored encounter gets
        // no such callback.
        request.onEnemyCreated = [poison = MakePoison()](Ref<battle::Combatant> enemy) {
            if (enemy->Order() == 1) enemy->Buffs()->AddBuff(poison, PoisonStacks);
        };
    }
    return request;
}

void CombatPlayground::HandleBattleSettled(const battle::BattleResult& result) const {
    if (!logResult) return;
    LogInfo(
        "[CombatPlayground] === 结算 ===  结果={}  轮数={}  行动次数={}  出牌={}  造成伤害={}  "
        "承受伤害={}  阵亡（玩家/敌人）={}/{}",
        result.Outcome, result.Rounds, result.TurnsTaken, result.CardsPlayed, result.TotalDamageDealt,
        result.TotalDamageTaken, result.PlayerDeaths, result.EnemyDeaths);
    // After the summary line come the fight's digest and its whole log, so one settled battle can
    // fill many lines; `logResult` turns all three off.
    LogInfo(_fight->GetDigest().Dump());
    LogInfo(_fight->DumpLog());
}

}  // namespace devtools
