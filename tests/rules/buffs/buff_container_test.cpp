/*
 * Checks a unit's BuffContainer from the outside: the order of its hooks and events, how stacks
 * and durations merge, what decays when, and how card cost marks are kept. The hooks of
 * WitnessBuff and the subscriptions made by NoteEvents write into one shared list, calls, so a
 * test can compare the exact order across both. A test that compares the list empties it just
 * before the step it measures. The last tests leave the list alone and check the damage and block
 * formulas with real buffs, and that the shipped assets load.
 */
#include "battle/log/battle_log_scope.h"
#include "rules/buffs/buff_support.h"
#include "rules/buffs/common_buffs.h"
#include "rules/buffs/damage_calculator.h"
#include "rules/relics/relic_data.h"

namespace rules {
namespace {

using test::MakeAsset;
using testing::ElementsAre;
using testing::IsEmpty;

// Stands outside the buffs because their hooks are const, and because several buffs and the event
// handlers must share one order.
std::vector<std::string> calls;

// Emptying the list while handing it over makes each expectation cover just the calls since the
// previous one.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

/// Notes its hooks, and runs whatever the test hung on one.
class WitnessBuff final : public BuffData {
public:
    // Keyed by the exact text given to Note, without the buff's name: "start" is enough for a turn
    // start, while a stack change needs its number, as in "was 1".
    std::map<std::string, std::function<void()>> on;

    void OnApplied(BuffInstance&) const override { Note("applied"); }
    void OnRemoved(BuffInstance&) const override { Note("removed"); }
    void OnStacksChanged(BuffInstance&, int old) const override { Note(base::Format("was {}", old)); }
    void OnTurnStart(BuffInstance&) const override { Note("start"); }
    void OnCardPlayed(BuffInstance&, const CardContext&) const override { Note("card"); }
    void OnAttackPlayed(BuffInstance&, const CardContext&) const override { Note("attack"); }
    void OnSkillPlayed(BuffInstance&, const CardContext&) const override { Note("skill"); }
    void OnPowerPlayed(BuffInstance&, const CardContext&) const override { Note("power"); }
    void OnAttacked(BuffInstance&, const battle::DamageContext&) const override { Note("attacked"); }
    void OnTakeDamage(BuffInstance&, const battle::DamageContext& hit) const override {
        Note(base::Format("took {}={}+{}", hit.RawDamage, hit.ShieldAbsorbed, hit.HealthDamage));
    }
    void OnHeal(BuffInstance&, int amount) const override { Note(base::Format("healed {}", amount)); }
    void OnDeath(BuffInstance&) const override { Note("died"); }

private:
    // The line is written before the hung function runs, so whatever that function causes stands
    // after its trigger: "a start", then "a removed".
    void Note(const std::string& moment) const {
        calls.push_back(Name() + " " + moment);
        if (on.contains(moment)) on.at(moment)();
    }
};

class BuffContainerTest : public testing::Test {
protected:
    BuffContainerTest() { calls.clear(); }

    static engine::Ref<BuffContainer> NewUnit() {
        return engine::Node::Create("单位")->Add<battle::Combatant>()->Buffs();
    }

    // Until a test calls this, the list holds hook lines only. A removal notes just the id, the
    // other two events the instance's text with its stacks and duration.
    void NoteEvents() {
        buffs->BuffAdded.Subscribe([](const auto& buff) { calls.push_back("+ " + buff->ToString()); }).Detach();
        buffs->BuffChanged.Subscribe([](const auto& buff) { calls.push_back("~ " + buff->ToString()); }).Detach();
        buffs->BuffRemoved.Subscribe([](const auto& buff) { calls.push_back("- " + buff->Data()->Id()); }).Detach();
    }

    // Must stay the first member: members are built in order of declaration, and the initialisers
    // below already create a node and assets.
    test::TestCore game;
    engine::Ref<BuffContainer> buffs = NewUnit();
    WitnessBuff* a = MakeAsset<WitnessBuff>("a");
    WitnessBuff* b = MakeAsset<WitnessBuff>("b");
    WitnessBuff* c = MakeAsset<WitnessBuff>("c");
};

TEST_F(BuffContainerTest, StacksMergeUpToTheCapAndComeOffAgain) {
    NoteEvents();
    a->maxStacks = 5;
    EXPECT_EQ(buffs->AddBuff(nullptr, 1), nullptr);

    // Zero stacks still give one, and a duration of zero means permanent. When a buff is added,
    // the event comes before the hook.
    const auto instance = buffs->AddBuff(a, 0, 0);
    EXPECT_THAT(TakeCalls(), ElementsAre("+ a x1 (永久)", "a applied"));
    EXPECT_EQ(buffs->AddBuff(a, 5), instance);
    EXPECT_THAT(TakeCalls(), ElementsAre("~ a x5 (永久)", "a was 1"));
    EXPECT_TRUE(game.log.Has("想加 6 层，实际 5 层（MaxStacks = 5）"));
    // At the cap the event still fires, but OnStacksChanged does not, since 5 stacks stay 5.
    buffs->AddBuff(a, 3);
    EXPECT_THAT(TakeCalls(), ElementsAre("~ a x5 (永久)"));

    EXPECT_FALSE(buffs->RemoveBuff(a, 0));
    EXPECT_TRUE(buffs->RemoveBuff(a, 3));
    EXPECT_THAT(TakeCalls(), ElementsAre("~ a x2 (永久)", "a was 5"));
    // Taking 3 from the 2 that are left removes the whole buff. Here the order is reversed: the
    // hook runs first, then the event.
    EXPECT_TRUE(buffs->RemoveBuff(a, 3));
    EXPECT_THAT(TakeCalls(), ElementsAre("a removed", "- a"));
    EXPECT_FALSE(instance->IsActive());
    EXPECT_FALSE(buffs->RemoveBuff(a));
}

TEST_F(BuffContainerTest, ApplyingAgainKeepsTheLongerDuration) {
    a->stackable = false;
    // Permanent counts as the longest duration and is reported as -1, whether it was given as 0 or
    // -1, so {2, 0} and {-1, 3} both end there. The second call asks for 3 stacks, yet a buff that
    // is not stackable stays at 1.
    for (const auto& [first, second, kept] : {std::array{2, 4, 4}, {4, 2, 4}, {2, 0, -1}, {-1, 3, -1}}) {
        buffs->AddBuff(a, 1, first);
        buffs->AddBuff(a, 3, second);
        EXPECT_EQ(buffs->GetDuration(a), kept) << first << " then " << second;
        EXPECT_EQ(buffs->GetStacks(a), 1);
        buffs->ClearAllBuffs();
    }
}

// Three buffs tell the rules apart: a has 2 turns and decays at the turn end, b has the same
// timing but is permanent, and c has 1 turn left but keeps its default timing. Only a goes; c
// outlives one turn start and two turn ends. The duration falls while the 3 stacks stay.
TEST_F(BuffContainerTest, ADurationRunsOutAtItsOwnMomentOnly) {
    a->decayTiming = b->decayTiming = BuffDecayTiming::OwnerTurnEnd;
    buffs->AddBuff(a, 3, 2);
    buffs->AddBuff(b, 1);
    buffs->AddBuff(c, 1, 1);
    buffs->TriggerTurnStart();
    NoteEvents();
    calls.clear();

    buffs->TriggerTurnEnd();
    EXPECT_THAT(TakeCalls(), ElementsAre("~ a x3 (1回合)"));
    buffs->TriggerTurnEnd();
    EXPECT_THAT(TakeCalls(), ElementsAre("a removed", "- a"));
    EXPECT_EQ(buffs->Count(), 2);
}

// A lower priority number runs first, which puts c in front. Age counts from the latest
// application: a was removed and added again, so it now comes after b.
TEST_F(BuffContainerTest, HooksRunByPriorityThenByAge) {
    c->priority = -1;
    for (const BuffData* buff : {a, b, c}) buffs->AddBuff(buff, 1);
    buffs->RemoveBuff(a);
    buffs->AddBuff(a, 1);
    calls.clear();
    buffs->TriggerTurnStart();
    EXPECT_THAT(calls, ElementsAre("c start", "b start", "a start"));
}

// The dispatch must cope with both kinds of change. b is removed before its turn comes and gets no
// "start", and c, added during the dispatch, has to wait for the next one.
TEST_F(BuffContainerTest, AHookMayChangeTheContainerWhileItDispatches) {
    a->on["start"] = [&] {
        buffs->ClearAllBuffs();
        buffs->AddBuff(c, 1);
    };
    buffs->AddBuff(a, 1);
    buffs->AddBuff(b, 1);
    calls.clear();
    buffs->TriggerTurnStart();
    EXPECT_THAT(calls, ElementsAre("a start", "a removed", "b removed", "c applied"));
}

TEST_F(BuffContainerTest, AThrowingTurnStartHookClosesTheAttributionAndSkipsTheDecay) {
    a->decayTiming = BuffDecayTiming::OwnerTurnStart;
    a->on["start"] = [&] {
        EXPECT_EQ(battle::BattleLogScope::CurrentAttacker(), buffs->Combatant());
        throw std::runtime_error("hook");
    };
    // With one turn left and a decay at the turn start, the buff would be gone if the decay still
    // ran after the throw. Its presence below shows that it was skipped.
    buffs->AddBuff(a, 1, 1);
    EXPECT_THROW(buffs->TriggerTurnStart(), std::runtime_error);
    EXPECT_FALSE(battle::BattleLogScope::CurrentAttacker());
    EXPECT_TRUE(buffs->HasBuff(a));
}

// One buff gets both hooks of a pair before the next buff gets its first. b removes itself in the
// first hook, so neither "b attack" nor "b took" may follow. A status card has no second hook,
// which is why the list ends with a lone "a card".
TEST_F(BuffContainerTest, TheSecondHookOfAPairNeedsTheBuffToBeStillThere) {
    b->on["card"] = b->on["attacked"] = [&] { buffs->RemoveBuff(b); };
    buffs->AddBuff(a, 1);
    buffs->AddBuff(b, 1);
    calls.clear();
    for (const CardKind kind : {CardKind::Attack, CardKind::Skill, CardKind::Power, CardKind::Status}) {
        buffs->TriggerCardPlayed({.Kind = kind});
    }
    EXPECT_THAT(calls, ElementsAre("a card", "a attack", "b card", "b removed", "a card", "a skill", "a card",
                                   "a power", "a card"));

    buffs->AddBuff(b, 1);
    calls.clear();
    const auto health = buffs->Health();
    health->SetMaxShield(2, true);
    // The shield takes 2 of the 5 and health the other 3. The heal then reports those 3 and not
    // the 9 asked for, because health is full again.
    health->TakeDamage(5);
    health->Heal(9);
    EXPECT_THAT(TakeCalls(), ElementsAre("a attacked", "a took 5=2+3", "b attacked", "b removed", "a healed 3"));
    health->Kill();
    EXPECT_THAT(calls, testing::Contains("a died"));
}

TEST_F(BuffContainerTest, CleansingTakesOnlyDebuffs) {
    a->kind = c->kind = BuffKind::Debuff;
    for (const BuffData* buff : {a, b, c}) buffs->AddBuff(buff, 1);
    EXPECT_EQ(buffs->RemoveAllDebuffs(), 2);
    EXPECT_TRUE(buffs->HasBuff(b));
}

TEST_F(BuffContainerTest, CostMarksGoNewestFirstOrBySource) {
    const CardPtr card = MakeCard(nullptr);
    const CardPtr other = MakeCard(nullptr);
    // The amounts are distinct enough that a sum tells which marks are left. The zero mark is not
    // kept: consuming one mark takes the 100, leaving 1 + 10 = 11. Clearing by source a then drops
    // the 1 here and the -2 on the other card, so the last call finds only b's 10, although it
    // asks for 5.
    buffs->MarkCardCost(card, a, 1);
    buffs->MarkCardCost(card, b, 10);
    buffs->MarkCardCost(card, a, 100);
    buffs->MarkCardCost(card, a, 0);
    buffs->MarkCardCost(other, a, -2);

    EXPECT_EQ(buffs->ConsumeCardCostMarks(card.get(), 1), 1);
    EXPECT_EQ(buffs->GetCardCostDelta(card.get()), 11);
    EXPECT_EQ(buffs->ClearCardCostMarks(a), 2);
    EXPECT_EQ(buffs->GetCardCostDelta(other.get()), 0);
    EXPECT_EQ(buffs->ConsumeCardCostMarks(card.get(), 5), 1);
}

TEST_F(BuffContainerTest, DamageIsFlooredOnceAndThenReduced) {
    struct Case {
        int base, strength;
        float outgoing, incoming;
        const char* explained;
    };
    auto* strength = MakeAsset<StrengthBuffData>();
    auto* weak = MakeAsset<WeakBuffData>();
    auto* vulnerable = MakeAsset<VulnerableBuffData>();
    const auto defender = NewUnit();
    buffs->AddBuff(strength, 1);
    buffs->AddBuff(weak, 3);
    defender->AddBuff(vulnerable, 2);

    // Rounding down happens once, at the end: 10×0.75×1.5 is 11.25, so 11, where rounding after
    // each factor would give 10. Terms that change nothing are left out of the text. The stacks of
    // weak and vulnerable do not repeat their multiplier. 0.9f lies just below 0.9, so the exact
    // product is just under 9 and must still give 9. Results stay between 0 and INT_MAX.
    for (const Case& hit : {Case{-3, 0, 1, 1, "0 = 0"},
                            {6, 2, 0.75f, 1, "6+2×0.75(攻) = 6"},
                            {7, 0, 1, 1.5f, "7×1.5(防) = 10"},
                            {10, 0, 0.75f, 1.5f, "10×0.75(攻)×1.5(防) = 11"},
                            {10, 0, 1, 0.9f, "10×0.9(防) = 9"},
                            {3, -5, 1, 1, "3-5 = 0"},
                            {INT_MAX, 9, 1, 2, "2147483647+9×2(防) = 2147483647"}}) {
        strength->bonusPerStack = hit.strength;
        weak->multiplier = hit.outgoing;
        vulnerable->multiplier = hit.incoming;
        EXPECT_EQ(DamageCalculator::ExplainDamage(hit.base, buffs, defender).ToString(), hit.explained);
    }
    // The flat reduction comes after the multipliers: 8×0.75×1.5 = 9, less 1 is 8.
    EXPECT_EQ((DamageBreakdown{6, 2, 0.75f, 1.5f, 1, 8}.ToString()), "6+2×0.75(攻)×1.5(防)-1(平减) = 8");
    EXPECT_EQ(DamageCalculator::ResolveDamage(7, {}, {}), 7);
    EXPECT_TRUE(DamageCalculator::PreviewDamage(100, {}, defender->Health(), {}).WillDie);
    // No hits count as one.
    EXPECT_EQ(DamageCalculator::MultiHitTotal(4, 0), 4);
}

// The bonus of 2 is added to the raw value first, so -1 becomes 1, whereas clamping first would
// give 2. -4 becomes -2 and only then 0.
TEST_F(BuffContainerTest, BlockTakesItsBonusBeforeAnyClamp) {
    buffs->AddBuff(MakeAsset<DexterityBuffData>(), 2);
    EXPECT_EQ(DamageCalculator::ResolveBlock(-1, buffs), 1);
    EXPECT_EQ(DamageCalculator::ResolveBlock(-4, buffs), 0);
    buffs->AddBuff(MakeAsset<FragileBuffData>(), 2);
    EXPECT_EQ(DamageCalculator::ResolveBlock(5, buffs), 5);
    // A second asset of the same class and name is still a buff of its own, so its multiplier
    // applies on top of the first: 5+2 = 7 falls to 5 with one and to 3 with both.
    buffs->AddBuff(MakeAsset<FragileBuffData>(), 1);
    EXPECT_EQ(DamageCalculator::ResolveBlock(5, buffs), 3);
}

TEST_F(BuffContainerTest, EveryShippedBuffAndRelicLoads) {
    using engine::Assets;
    // A file that yields no asset would make the counts differ.
    EXPECT_EQ(Assets::LoadAll<BuffData>("Buffs").size(), Assets::List("Buffs", ".json").size());
    EXPECT_EQ(Assets::LoadAll<RelicData>("Relics").size(), Assets::List("Relics", ".json").size());
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace rules
