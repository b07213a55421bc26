/*
 * Follows body parts through their states: silent once assembled, liberated for some turns, then
 * overheated, then silent again. The states are buffs on the player, so tests set them with the
 * helpers Liberate and Overheat and read them back as text with StateOf. Covered are the effect of
 * each liberation, the refusal of states that do not fit, the length of the overheat after an
 * expiry, and the moment at which listeners are told.
 */
#include "rules/buffs/buff_support.h"
#include "rules/cyber/cyber_buffs.h"

namespace rules {
namespace {

using namespace test;
using enum CyberPart;
using testing::ElementsAre;

TEST(CyberParts, APartIsLiberatedThenOverheatedThenFreeAgain) {
    TestBattle battle({Enemy()}, WithParts({手部, 心脏}));
    Liberate(battle, 手部);
    EXPECT_TRUE(battle.Player()->Buffs()->LiberatedThisTurn());
    EXPECT_THAT(CyberPartInfo::CollectSilent(battle.Player()->Buffs()), ElementsAre(心脏));
    // Parts without an assembly count as well: of six parts only one is liberated, though just two
    // are assembled.
    EXPECT_EQ(CyberPartInfo::NotLiberatedCount(battle.Player()->Buffs()), 5);

    Names states;
    for (int turn = 0; turn < 5; ++turn) {
        states.push_back(StateOf(battle, 手部));
        battle.Play("敲键盘");
        battle.EndTurn();
    }
    EXPECT_THAT(states, ElementsAre("解放 2", "解放 1", "过热 2", "过热 1", "静默"));
    // The liberated hand adds 1 damage, so the first two plays deal 7 and the other three 6. An
    // overheat neither adds nor takes damage here.
    EXPECT_EQ(battle.EnemyHealth(), 100 - 7 - 7 - 6 - 6 - 6);
    EXPECT_FALSE(battle.Player()->Buffs()->LiberatedThisTurn());
}

TEST(CyberParts, EachLiberationGivesOnlyItsOwnEffect) {
    // Flat reduction, damage, block, cards and energy.
    const std::pair<CyberPart, std::array<int, 5>> cases[] = {{眼部, {0, 0, 0, 0, 3}}, {皮肤, {1, 0, 0, 0, 3}},
                                                              {手部, {0, 1, 0, 0, 3}}, {腿部, {0, 0, 1, 0, 3}},
                                                              {脊椎, {0, 0, 0, 1, 3}}, {心脏, {0, 0, 0, 0, 4}}};
    for (const auto& [part, expected] : cases) {
        TestBattle battle({Enemy().Attacks(5)}, WithAllParts());
        Liberate(battle, part);
        const auto buffs = battle.Player()->Buffs();
        EXPECT_EQ((std::array{buffs->GetIncomingDamageBonus(), buffs->GetDamageBonus(), buffs->GetBlockBonus(),
                              buffs->GetExtraDrawCount(), battle.Energy()}),
                  expected)
            << base::EnumName(part);
        // The liberation lasts 2 turns, so it is still active when the enemy attacks and when the
        // next hand is drawn.
        battle.EndTurn();
        EXPECT_EQ(battle.PlayerHealth(), part == 皮肤 ? 76 : 75);
        // The eye changes none of the five numbers above; it shows only here, with 10 cards in
        // hand instead of 5.
        EXPECT_EQ(battle.Hand().size(), part == 眼部 ? 10u : part == 脊椎 ? 6u : 5u);
    }
}

TEST(CyberParts, AStateThatDoesNotFitIsRefusedWithItsReason) {
    TestBattle battle({Enemy()}, WithParts({手部, 腿部}));
    Liberate(battle, 手部);
    Overheat(battle, 腿部, 1);
    // Overheats add up: 1 and 2 give the 3 turns named in the refusal below.
    Overheat(battle, 腿部, 2);

    const std::pair<const char*, const char*> cases[] = {
        {"义体/装配_手部", "手部已经装着义体了"},
        {"义体/解放_眼部", "眼部还没有义体（先用"},
        {"义体/解放_腿部", "腿部正在过热中（还剩 3 回合），无法解放。"},
        {"义体/解放_手部", "手部已经在解放中"},
        {"义体/过热_眼部", "眼部还没有义体，谈不上过热"},
        {"义体/过热_手部", "手部正在解放中，不会再过热。"}};
    // All rows share one battle, which works only because a refused buff leaves the states as they
    // were. A refusal shows twice: AddBuff returns null, and the log gives the reason.
    for (const auto& [buff, reason] : cases) {
        EXPECT_EQ(battle.Player()->Buffs()->AddBuff(LoadBuff(buff), 1), nullptr) << buff;
        EXPECT_TRUE(battle.log.Has(reason)) << reason;
    }
    battle.BuffEnemy(0, "义体/装配_手部");
    EXPECT_TRUE(battle.log.Has("义体只有玩家能装配：目标是敌人。"));
}

TEST(CyberParts, TheOverheatAfterALiberationFollowsStoredTurnsAndTheMark) {
    struct Case {
        bool wired;
        int overheatTurns, stored;
        bool marked;
        const char* state;
    };
    // Stored turns are put in twice and add up, so the second row gives 3+1+1 = 5. The mark
    // overrides everything and cuts that to 1. With no turns set, the overheat still lasts 1.
    // Without an overheat asset the part goes straight back to silent.
    for (const Case& expiry : {Case{true, 0, 0, false, "过热 1"},
                               {true, 3, 1, false, "过热 5"},
                               {true, 3, 1, true, "过热 1"},
                               {false, 2, 0, false, "静默"}}) {
        TestBattle battle({Enemy()}, WithParts({眼部}));
        const auto buffs = battle.Player()->Buffs();
        // No part is set on this asset, so the test relies on the class default being 眼部, the one
        // part assembled here.
        auto* liberation = MakeAsset<CyberLiberationBuffData>();
        liberation->overheatTurns = expiry.overheatTurns;
        if (expiry.wired) liberation->overheatBuff = MakeAsset<CyberOverheatBuffData>();
        buffs->StorePendingOverheat(眼部, expiry.stored);
        buffs->StorePendingOverheat(眼部, expiry.stored);
        if (expiry.marked) battle.BuffPlayer("义体/速冷_眼部");

        buffs->AddBuff(liberation, 1);
        battle.EndTurn();
        EXPECT_EQ(StateOf(battle, 眼部), expiry.state);
        // Stored turns and the mark serve one overheat only. They must be gone afterwards even
        // when the mark kept the stored turns from counting.
        EXPECT_EQ(buffs->PeekPendingOverheat(眼部), 0);
        EXPECT_EQ(NextOverheatOneTurnBuffData::FindOn(buffs, 眼部), nullptr);
    }
}

TEST(CyberParts, ListenersSeeALiberationWithItsBonusTurnsAndAfterTheBuffsHaveReacted) {
    TestBattle battle({Enemy()}, WithParts({手部}));
    battle.BuffPlayer("能力/超长待机");
    battle.BuffPlayer("能力/应激护甲", 2);
    const auto buffs = battle.Player()->Buffs();
    // Both handlers write to one list, so it shows their order too. The change event already sees
    // 2+1 = 3 turns, and CyberLiberated comes last, when the armour buff has already given its 2
    // block.
    Names seen;
    const auto onChange = buffs->BuffChanged.Subscribe([&](const auto&) { seen.push_back(StateOf(battle, 手部)); });
    const auto onLiberation = buffs->CyberLiberated.Subscribe(
        [&](CyberPart part) { seen.push_back(base::Format("{} 格挡 {}", part, battle.PlayerShield())); });

    Liberate(battle, 手部);
    EXPECT_THAT(seen, ElementsAre("解放 3", "手部 格挡 2"));
}

TEST(CyberParts, AValueThatIsNoPartIsHarmless) {
    // The six parts do not include the value 7. Lookups must answer with the bare number, an empty
    // text or null instead of reading past a table.
    const auto none = static_cast<CyberPart>(7);
    EXPECT_EQ(CyberPartInfo::ShortOf(none), "7");
    EXPECT_EQ(CyberPartInfo::EffectOf(none), "");
    EXPECT_EQ(EntryFor(PerPart<BuffData>{}, none), nullptr);
    // With no buffs at all, none of the six parts is liberated.
    EXPECT_EQ(CyberPartInfo::NotLiberatedCount({}), 6);
}

}  // namespace
}  // namespace rules
