/*
 * Prepares an encounter for battle in two separate ways. `BuildRequest` merges the chosen group
 * with the optional set-up into one request each time a battle starts. `DiagnoseSetup` only reads
 * and logs: the pool, the collider, the position points and the battle set-up each get their own
 * check. A failed check neither ends the others nor blocks the encounter, so one start shows all
 * that they find.
 */
#include "world/encounter/encounter_setup.h"

#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_setup.h"
#include "engine/scene/node.h"
#include "world/encounter/monster_encounter.h"
#include "world/map_geometry.h"

namespace world {
namespace {

void DiagnosePool(const battle::MonsterPool* pool, const EncounterLog& log) {
    if (!pool) {
        log.Error("没有配置怪物池（pool）—— 碰到它也不会开战。");
    } else if (pool->IsEmpty()) {
        log.Error("怪物池「{}」是空的 —— 抽不出任何组合，碰到它不会开战。", pool->Id());
    }
}

void DiagnoseCollider(const engine::Node& node, const EncounterLog& log) {
    const auto collider = node.Get<engine::Collider>();
    if (!collider) {
        log.Error("「{}」上没有 2D 碰撞体 —— 玩家永远碰不到它。", node.Name());
    } else if (!collider->isTrigger) {
        log.Warn("「{}」的碰撞体不是触发器（isTrigger = false）—— 只有进入触发区才会开战。", node.Name());
    }
}

void DiagnosePoints(const MonsterEncounter& encounter, const EncounterLog& log) {
    if (!encounter.pointA || !encounter.pointB) {
        log.Warn("两个位置点（pointA / pointB）没填全 —— 启动时不会随机撒位置，实体停在原地。");
    }
    // An unset point counts as not moving along; the warning above has already covered it.
    const auto movesAlong = [&](engine::Ref<engine::Node> point) {
        return point && point->IsWithin(encounter.Owner());
    };
    if (movesAlong(encounter.pointA) || movesAlong(encounter.pointB)) {
        log.Warn("位置点是遭遇实体的子物体 —— 随机位置用的是启动时的快照，不会漂移，但位置点最好放在场景根下。");
    }
}

void DiagnoseBattleSetup(const battle::BattleSetup* setup, const EncounterLog& log) {
    if (!setup) {
        log.Warn(
            "没有配置 BattleSetup（玩家血量/牌组/背景）—— 会用默认值：80 血、没有牌组（也就是没有手牌）、自动生成的纯色背景。");
    } else if (!setup->HasDeck()) {
        log.Error("BattleSetup「{}」没有配置牌组 —— 这场战斗不会有任何手牌。", setup->Name());
    }
}

// Follows the rule by which `FinishEncounter` grants: the encounter's own switch is asked first,
// and a missing pool counts as one that grants.
std::string DescribeRewardGate(bool encounterGrants, const battle::MonsterPool* pool) {
    if (!encounterGrants) return "无（这个遭遇点的 grantsReward = false）";
    if (!pool) return "有（仅胜利；未配置池，池级开关无从判断，按「发」处理）";
    return pool->GrantsReward() ? "有（仅胜利）" : base::Format("无（池「{}」的 grantsReward = false）", pool->Id());
}

}  // namespace

battle::BattleRequest BuildRequest(const battle::MonsterGroup& group, const battle::BattleSetup* setup,
                                   const std::string& encounterName) {
    battle::BattleRequest request;
    // The request keeps the group's address, so the pool that owns the group has to outlive the
    // battle.
    request.group = &group;
    request.enemies = group.Members();
    request.source = "遭遇「" + encounterName + "」";
    // Without a set-up these fields keep the defaults of `BattleRequest`.
    if (setup) {
        request.setup = setup;
        request.playerMaxHealth = setup->PlayerMaxHealth();
        request.deck = setup->Deck();
        request.battleBackground = setup->BattleBackground();
        request.battleBackgroundTint = setup->FallbackBackgroundColor();
    }
    // Has to follow the set-up, so that a group's own background replaces the general one. The
    // tint still comes from the set-up.
    if (group.BattleBackground()) request.battleBackground = group.BattleBackground();
    return request;
}

void DiagnoseSetup(const MonsterEncounter& encounter, const EncounterLog& log) {
    const battle::MonsterPool* pool = encounter.pool;
    DiagnosePool(pool, log);
    DiagnoseCollider(encounter.Owner(), log);
    DiagnosePoints(encounter, log);
    DiagnoseBattleSetup(encounter.battleSetup, log);

    log.Info("遭遇「{}」就绪：位置={}　池={}　奖励={}　战斗配置={}", encounter.Name(),
             PointText(encounter.Owner().WorldPosition()),
             pool ? base::Format("「{}」{} 个组合", pool->Id(), pool->GroupCount()) : "【未配置】",
             DescribeRewardGate(encounter.grantsReward, pool),
             encounter.battleSetup ? encounter.battleSetup->Name() : "【未配置，用默认值】");
    if (pool) log.Info("{}", DescribeMarks(*pool));
}

}  // namespace world
