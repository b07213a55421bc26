/*
 * Checks enemy data from asset to battle: limits on its values, applying it to a unit, and the
 * pools that group enemies for a fight. Applying data sets a unit's name, health, shield and
 * starting buffs, either directly through ApplyTo or through an EnemyIdentity in a loaded scene.
 * The pool tests cover gaps in a hand-written file and then fight every group found under
 * Pools/Monsters.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "battle/enemies/monster_pool.h"
#include "engine/assets/assets.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using battle::EnemyData;
using engine::Assets;
using testing::IsEmpty;

TEST(EnemyData, TheBattleScaleStaysUsable) {
    // Zero, negative and NaN scales become 1, and the rest are held between 0.6 and 3. NaN needs
    // its own check, since comparisons with it are false and a plain range test would let it
    // through.
    for (const auto& [raw, scale] :
         {std::pair{0.f, 1.f}, {-2.f, 1.f}, {NAN, 1.f}, {.3f, .6f}, {7.f, 3.f}, {2.f, 2.f}}) {
        EXPECT_EQ(EnemyData::ClampBattleScale(raw), scale) << raw;
    }
}

TEST(EnemyData, ApplyingItCapsTheShieldAndPassesOverRefusedBuffs) {
    TestBattle battle({Enemy().Health(500).Shield(1200).With("义体/装配_眼部").With("力量", 0)});
    // The shield of 1200 is cut to the default cap of 999. A buff given with 0 stacks still counts
    // as 1, and the refused one is logged without stopping those after it.
    EXPECT_EQ(battle.EnemyShield(), 999);
    EXPECT_EQ(battle.EnemyStacks("力量"), 1);
    EXPECT_EQ(battle.log.Count("[EnemyData] 开局 buff「"), 1);

    auto* bare = Assets::Create<EnemyData>("无甲");
    bare->maxShield = 0;
    bare->startShield = 5;
    // Applied over a unit already in use, it replaces the earlier values: the shield drops from
    // 999 to 0, because a cap of 0 leaves no room for the starting 5, and health goes to the
    // default of 20.
    bare->ApplyTo(battle.EnemyAt());
    EXPECT_EQ(battle.EnemyShield(), 0);
    EXPECT_EQ(battle.EnemyHealth(), 20);
    EXPECT_EQ(battle.EnemyAt()->Name(), "无甲");
    EXPECT_EQ(EnemyData::ResolveFor(battle.EnemyAt()), bare);
    EXPECT_EQ(EnemyData::ResolveFor(battle.Player()), nullptr);
}

TEST(EnemyData, AUnitPlacedByHandTakesItsIdentityAsItStarts) {
    // The unit lists nothing but an EnemyIdentity, so the Health and EnemyBrain read below have to
    // come with it. Its node also takes the data's name, which is how it is found after one step.
    TestCore core;
    core.LoadScene("Arena", R"([{"name": "单位", "components": [{"class": "EnemyIdentity", "data": "Enemies/便签蝠"}],
                                 "children": [{"name": "图", "components": [{"class": "SpriteRenderer"}]}]}])");
    core.Step();

    const auto* bat = Assets::Load<EnemyData>("Enemies/便签蝠");
    const engine::Ref<engine::Node> unit = engine::Scenes::Find("便签蝠");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->Get<battle::Health>()->CurrentHealth(), bat->maxHealth);
    EXPECT_EQ(unit->Get<battle::EnemyBrain>()->MoveSet(), Assets::Load<battle::EnemyMoveSet>("MoveSets/便签蝠"));
    EXPECT_EQ(unit->GetInChildren<engine::SpriteRenderer>()->sprite.Get(), bat->sprite);
}

TEST(MonsterPool, GapsAreNamedAndNeverHandedOut) {
    TestCore core;
    core.WriteAsset("Gaps.json", R"({"class": "MonsterPool", "groups": [
        {"displayName": "蝠群", "members": ["Enemies/便签蝠", null]}, null, {"members": [null]}]})");
    const auto* pool = Assets::Load<battle::MonsterPool>("Gaps");

    EXPECT_EQ(pool->Describe(),
              "池「Gaps」共 3 个组合\n    [0] 蝠群[便签蝠 + 【空引用】]\n    [1] 【空槽位】\n"
              "    [2] （未命名组合）[【空引用】]");
    // One real member is enough to make a group usable. Group 2 holds just a null, yet it is still
    // returned, so a caller has to ask IsUsable; an empty slot or an index out of range gives
    // nullptr.
    EXPECT_TRUE(pool->GetGroup(0)->IsUsable());
    EXPECT_FALSE(pool->GetGroup(2)->IsUsable());
    for (const int index : {-1, 1, 3}) EXPECT_EQ(pool->GetGroup(index), nullptr);
}

TEST(MonsterPool, EveryShippedGroupFightsWithoutAComplaint) {
    // The large health pool lets the player last through eight enemy turns.
    TestBattle battle({Enemy()}, {.maxHealth = 5000});
    const auto pools = Assets::LoadAll<battle::MonsterPool>("Pools/Monsters");
    // A pool file that fails to load would otherwise go unnoticed, so the loaded pools are counted
    // against the files.
    ASSERT_EQ(pools.size(), Assets::List("Pools/Monsters", ".json").size());

    for (const battle::MonsterPool* pool : pools) {
        for (const auto& group : pool->groups) {
            SCOPED_TRACE(group->ToString());
            // The previous battle has to be cleared away before Begin can start the next group.
            battle.Launcher().CleanupNow();
            ASSERT_TRUE(battle.Begin({.group = &*group, .enemies = group->members}));
            battle.EndTurn(8);
            EXPECT_EQ(battle.Round(), 9);
            EXPECT_LT(battle.PlayerHealth(), 5000);
            // The loop does not clear the log, so one complaint would fail the later groups too;
            // ASSERT stops at the group that caused it.
            ASSERT_THAT(battle.log.Problems(), IsEmpty());
        }
    }
}

}  // namespace
}  // namespace test
