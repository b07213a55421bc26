/*
 * Decides who fights and fills a BattleRig with what a battle needs, without starting it.
 * ChooseLineUp turns the request into a line-up in which null means a plain enemy; Build then
 * makes controllers, units, deck, turn scheduler, screen switch and background in a fixed order.
 * The steps hand their results on through the rig: the deck sits on the player's node, and the
 * scheduler needs both the fight and the deck. Where a run is under way, its state can override
 * parts of the request, such as the player's health and the deck.
 */
#include "battle/launch/battle_builder.h"

#include "base/log.h"
#include "base/scope.h"
#include "battle/deck/deck_manager.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/monster_pool.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/fight/turn_scheduler.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/launch_hooks.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "run/random/random_manager.h"
#include "run/state/run_state.h"

namespace battle {
namespace {

bool warnedBrokenBackground = false;

// Null entries are dropped here because a null in the line-up would later be built as a plain
// enemy. A list of {A, null, B} gives {A, B} and logs entry 2; a list of nulls alone gives an
// empty line-up, which stops the launch.
EnemyLineUp ListedEnemies(const BattleRequest& request) {
    EnemyLineUp lineUp;
    for (size_t i = 0; i < request.enemies.size(); ++i) {
        if (request.enemies[i]) {
            lineUp.push_back(request.enemies[i]);
        } else {
            base::LogError("{}：出怪清单第 {} 个是空引用，已跳过（组合「{}」——检查成员资产是不是被删了）。",
                           request.source, i + 1, request.group ? request.group->DisplayName() : "?");
        }
    }
    if (lineUp.empty()) base::LogError("{}：出怪清单里全是空引用，不开战（去修那个组合）。", request.source);
    return lineUp;
}

}  // namespace

EnemyLineUp ChooseLineUp(const BattleRequest& request) {
    if (request.HasEnemies()) return ListedEnemies(request);
    // CreateEnemy turns each null into one plain enemy, so a count of 3 gives three of them.
    if (request.fallbackEnemyCount > 0) return EnemyLineUp(request.fallbackEnemyCount, nullptr);
    base::LogError(
        "{}：这场战斗没有任何敌人（enemies 为空且 fallbackEnemyCount = 0）。"
        "不开战 —— 没有敌人的战斗看起来像「敌人不出现」，是查不出原因的那类现象。",
        request.source);
    return {};
}

void BattleBuilder::ResetStatics() {
    warnedBrokenBackground = false;
}

void BattleBuilder::Build(const EnemyLineUp& lineUp) {
    // The deck and then the scheduler subscribe to the fight as they are made, and must hear its events in that order.
    EnsureRandomManager();
    CreateFight();
    CreatePlayer();
    CreateDeck();
    ApplyRunAssembly();
    for (int i = 0; i < base::Count(lineUp); ++i) CreateEnemy(lineUp[i], i + 1);
    AssignMoveSets();
    CreateScheduler();
    EnsureScreenManager();
    EnsureHud();
    EnsureBackground();
}

void BattleBuilder::EnsureRandomManager() const {
    engine::Ref<run::RandomManager> random = run::RandomManager::Instance();
    if (random) {
        Note(base::Format("复用场景里的 RandomManager（{}）。", random->Name()));
    } else {
        // It serves the rest of the run, so it is no part of the rig.
        random = engine::Node::Create("随机数（整局，不随战斗销毁）")->Add<run::RandomManager>();
        base::LogWarning(
            "[launcher] 场景里没有 RandomManager，临时新建了一个（{}）。"
            "建议在地图场景里自己摆一个（可以勾 useFixedSeed 固定种子），否则这一局不可复现。",
            random->Name());
    }
    // Seed 0 leaves the manager as it is; another value restarts it, even when it was found in the
    // scene.
    if (_request.randomSeed == 0) return;
    random->StartRun(_request.randomSeed);
    Note(base::Format("按请求重设随机种子 = {}。", _request.randomSeed));
}

void BattleBuilder::CreateFight() {
    _rig.root = _rig.CreateObject("战斗根");
    _rig.root->Add<RoundsManager>();
    _rig.fight = _rig.root->Add<FightManager>();
    // The launcher subscribes to the fight only after Build has returned and then calls StartFight
    // itself, so the fight must not start on its own.
    _rig.fight->SetAutoStartOnPlay(false);
    _rig.fight->SetPlayerTurnAdvance(TurnAdvanceMode::Manual);
    _rig.fight->SetBattleIndex(_settings.battleIndex);
}

// The order is 0 for the player and counts from 1 for the enemies. The shield cap is derived from
// the maximum health, so callers settle that number before they come here.
engine::Ref<Combatant> BattleBuilder::CreateUnit(std::string name, Faction faction, int order, int maxHealth) {
    const engine::Ref<engine::Node> node = _rig.CreateObject(std::move(name), _rig.root);
    const engine::Ref<Health> health = node->Add<Health>();
    node->GetOrAdd<rules::BuffContainer>();
    const engine::Ref<Combatant> unit = node->GetOrAdd<Combatant>();
    health->SetMaxHealth(maxHealth, true);
    health->SetMaxShield(BattleLauncher::ShieldCapFor(maxHealth), false);
    unit->Configure(faction, order);
    return unit;
}

void BattleBuilder::CreatePlayer() {
    const int maxHealth = run::RunState::PrepareForBattle(_request.setup, _request.playerMaxHealth);
    // A maximum of 0 or less is raised to 1, so that the player is not made with an empty health
    // bar.
    _rig.player = CreateUnit("你", Faction::Player, 0, std::max(1, maxHealth));
    // A run carries health from battle to battle, so its value replaces the one CreateUnit left.
    if (run::RunState::HasRun()) _rig.player->Health()->SetHealth(run::RunState::HealthForNextBattle());
}

void BattleBuilder::CreateDeck() {
    _rig.deck = _rig.player->Owner().Add<DeckManager>();
    // The run's own deck wins over the one in the request, which is then not looked at.
    if (run::RunState::ShouldUseRunDeck()) return _rig.deck->SetDeckInstances(run::RunState::DeckInstances());

    _rig.deck->SetDeck(_request.deck);
    // A missing deck is reported below but does not stop the build.
    if (_request.deck) return;
    base::LogError("{}：没有配置牌组（deck 为空）—— 这场战斗不会有任何手牌。", _request.source);
    if (run::RunState::HasRun()) {
        base::LogWarning(
            "[launcher] 整局已经开始了，但整局牌组是空的 —— 这一场不会有手牌。"
            "检查第一场的 BattleSetup 有没有配 deck（或者放一个 RunStarter 开局）。");
    }
}

// Needs the player and its buff container, so it runs after CreatePlayer. A part without a buff
// asset costs a warning only; the remaining parts are still applied.
void BattleBuilder::ApplyRunAssembly() const {
    if (!run::RunState::HasRun()) return;
    for (const rules::CyberPart part : rules::CyberPartInfo::All) {
        if (!run::RunState::HasAssembly(part)) continue;
        if (const rules::BuffData* buff = run::RunState::AssemblyBuffOf(part)) {
            _rig.player->Buffs()->AddBuff(buff, 1, rules::PermanentDuration);
        } else {
            base::LogWarning(
                "[launcher] 整局状态里记着「{}」已装配，但 BattleSetup 的 assemblyBuffs 里没有这个部位的资产 —— "
                "本次挂不上去。请在 Setups 下的战斗配置里补上它。",
                rules::CyberPartInfo::NameOf(part));
        }
    }
}

// The number is the one-based place in the line-up. It becomes the unit's order and, without data,
// the end of its name: prefix "X" in second place gives "X 2".
void BattleBuilder::CreateEnemy(const EnemyData* data, int number) {
    std::string name = data ? data->DisplayName() : base::Format("{} {}", _request.fallbackEnemyNamePrefix, number);
    const int maxHealth = data ? data->MaxHealth() : std::max(1, _request.fallbackEnemyHealth);
    const engine::Ref<Combatant> enemy = CreateUnit(std::move(name), Faction::Enemy, number, maxHealth);
    // Without data no brain is attached here; a move set override adds one later through GetOrAdd.
    if (data) {
        enemy->Owner().GetOrAdd<EnemyBrain>();
        data->ApplyTo(enemy);
    }
    // The callback gets a configured enemy that is not yet in the rig's list; move set overrides
    // are applied after it.
    if (_request.onEnemyCreated) _request.onEnemyCreated(enemy);
    _rig.enemies.push_back(enemy);
}

void BattleBuilder::AssignMoveSets() const {
    const std::vector<const EnemyMoveSet*>& sets = _request.moveSetOverride;
    if (sets.empty()) return Note(base::Format("没有招式表覆盖，{} 个敌人用各自的规划器。", _rig.enemies.size()));

    for (size_t i = 0; i < _rig.enemies.size(); ++i) {
        const engine::Ref<Combatant> enemy = _rig.enemies[i];
        // The sets are dealt in turn: 3 enemies and 2 sets use slots 0, 1, 0. An empty slot still
        // takes its turn, so it does not shift the sets of the enemies behind it.
        const size_t slot = i % sets.size();
        const EnemyMoveSet* set = sets[slot];
        if (!set || set->IsEmpty()) {
            base::LogWarning("[launcher] 招式表槽位 {} 是空资产（第 {} 个敌人「{}」），它继续用原规划器。", slot, i + 1,
                             enemy->Name());
            continue;
        }
        enemy->Owner().GetOrAdd<EnemyBrain>()->SetMoveSet(set);
        Note(base::Format("招式表分配：{} → {}（{} 招）", enemy->Name(), set->DisplayName(), set->MoveCount()));
    }
}

void BattleBuilder::CreateScheduler() {
    _rig.scheduler = _rig.root->Add<TurnScheduler>();
    // The counter holds its own reference to the deck and not to the builder, because the
    // launcher's builder is a temporary that is gone once Build has returned. An empty reference
    // counts as 0 cards.
    _rig.scheduler->SetHandCounter([deck = _rig.deck] { return deck ? deck->HandCount() : 0; });
    _rig.scheduler->Begin(_rig.fight);
}

void BattleBuilder::EnsureScreenManager() const {
    // A missing hook is passed over silently and a failing one is logged; the build goes on in
    // both cases.
    const auto& ensure = LaunchHooks::Current().ensureScreenManager;
    if (!ensure) return;
    if (!ensure(_settings.logUiActivity)) {
        base::LogError("[launcher] 拿不到 UIManager（自举也失败了）—— 战斗界面不可能被打开。");
    } else if (_settings.logUiActivity) {
        Note("已打开 UI 框架的活动日志（[UI] 开头）。");
    }
}

void BattleBuilder::EnsureHud() {
    const LaunchHooks& hooks = LaunchHooks::Current();
    // A switch already in the scene is preferred. A new one is added only when the rebind hook is
    // absent or returns null, and with neither hook the battle gets no switch.
    if (const auto existing = hooks.rebindScreenSwitch ? hooks.rebindScreenSwitch(_rig.fight) : nullptr) {
        Note(base::Format("复用场景里的战斗界面开关（{}）并重绑到这一场。", existing->Name()));
    } else if (hooks.addScreenSwitch) {
        hooks.addScreenSwitch(*_rig.CreateObject("战斗界面开关", _rig.root));
        Note("场景里没有战斗界面开关，自动加了一个（它会自己接管这场战斗的界面）。");
    }
}

void BattleBuilder::EnsureBackground() {
    // The expiry test comes first, so that a sound picture does not use up the single warning,
    // which stays spent until ResetStatics.
    if (_request.battleBackground.IsExpired() && base::FirstTime(warnedBrokenBackground)) {
        base::LogWarning(
            "{}：battleBackground 是个「假 null」（引用存在、对象已销毁或未加载）—— "
            "已按「没有背景图」处理（自动纯色）。本条只提示一次。请把资产里的这个字段清空。",
            _request.source);
    }

    BattleBackdrop backdrop{.sortingOrder = _settings.backgroundSortingOrder, .picture = _request.battleBackground};
    // White leaves the picture untinted; the request's tint serves as the plain colour when there
    // is no picture.
    backdrop.color = backdrop.picture ? engine::Color::White() : _request.battleBackgroundTint;
    // The canvas is made without the battle root as its parent. Both objects exist before the hook
    // runs, and without a hook they stay unpainted.
    backdrop.canvas = _rig.CreateObject("战斗背景");
    backdrop.image = _rig.CreateObject("底图", backdrop.canvas);
    if (const auto& paint = LaunchHooks::Current().paintBackdrop) paint(backdrop);
    Note(base::Format("战斗背景：{}（sortingOrder={}）", DescribeBackground(backdrop.picture), backdrop.sortingOrder));
}

void BattleBuilder::Note(std::string_view message) const {
    if (_settings.logSteps) base::LogInfo("[launcher] {}", message);
}

}  // namespace battle
