/*
 * Checks the shipped game data against the rules that the code expects of it, such as the links
 * between buffs, the targets of cards and the make-up of pools. The fixture gathers the data for
 * each test, and helpers bring differing classes to one form: MovesOf for the enemy planners,
 * IsFullyWired and PartListCheck for lists with one buff for each part, ValuesOf for the distinct
 * values of a field. Most tests read the data without a fight; NoEnemyEverPlansNothing starts a
 * battle for each enemy. The helpers tell classes apart by their type, so a new class of card or
 * planner can need a change there.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "battle/enemies/cycle_planner.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/monster_pool.h"
#include "battle/enemies/move_set_planner.h"
#include "battle/enemies/simple_planner.h"
#include "battle/launch/battle_setup.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "rules/buffs/common_buffs.h"
#include "rules/buffs/enemy_buffs.h"
#include "rules/cards/card_reward_pool.h"
#include "rules/cards/deck_config.h"
#include "rules/cards/mechanics/attack_cards.h"
#include "rules/cards/mechanics/buff_cards.h"
#include "rules/cards/mechanics/conditional_cards.h"
#include "rules/cards/mechanics/cyber_cards.h"
#include "rules/cards/mechanics/part_op_card.h"
#include "rules/cards/mechanics/scaling_cards.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/cyber/cyber_part_info.h"
#include "rules/relics/boss_relic_data.h"
#include "rules/relics/simple_relic_data.h"
#include "run/rewards/relic_pool.h"
#include "support/core/test_battle.h"

namespace test {
namespace {

using namespace battle;
using namespace rules;
using engine::Assets;
using engine::IsA;
using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::NotNull;

/// Where the data of cards, buffs, relics, enemies and their pools lives.
constexpr const char* DataFolders[] = {"Cards", "Buffs", "Relics", "Enemies", "MoveSets", "Pools", "Setups"};

/// The values that a field takes over a list.
template <class List, class Field>
auto ValuesOf(const List& items, Field field) {
    // std::invoke lets the field be a data member, a member function or a lambda. The set drops
    // duplicates, so its size is the number of different values and not of items: rarities common,
    // common and rare give 2.
    std::set<std::decay_t<std::invoke_result_t<Field, typename List::value_type>>> values;
    for (const auto& item : items) values.insert(std::invoke(field, item));
    return values;
}

/// Those in a folder, and those that the code loads by name.
template <class Pool>
std::vector<const Pool*> PoolsIn(std::string_view folder, std::initializer_list<const char*> fixedNames) {
    // Nothing is filtered here, so a null entry would reach the tests, which is why they check
    // these lists with NotNull before use.
    std::vector<const Pool*> pools = Assets::LoadAll<Pool>(folder);
    for (const char* name : fixedNames) pools.push_back(Assets::Load<Pool>(name));
    return pools;
}

/// Within each list, and across them all.
template <class... Lists>
void ExpectUniqueIds(const Lists&... lists) {
    // One set serves all the lists, so a card and a relic may not share an id either. Ids are
    // compared without regard to case: "Abc" and "abc" clash. The failure names the asset that
    // came second. The items are dereferenced, so none may be null.
    std::set<std::string> ids;
    const auto claim = [&](const auto& items) {
        for (const auto* item : items) EXPECT_TRUE(ids.insert(base::FoldCase(item->Id())).second) << item->AssetPath();
    };
    (claim(lists), ...);
}

// Works for any type that has a displayName and a description; the caller passes the member that
// holds its picture. Both texts must have something in them besides blanks.
template <class Item, class Picture>
void ExpectPresentable(const std::vector<const Item*>& items, Picture picture) {
    for (const Item* item : items) {
        EXPECT_THAT(std::invoke(picture, item), NotNull()) << item->AssetPath();
        EXPECT_FALSE(base::IsBlank(item->displayName) || base::IsBlank(item->description)) << item->AssetPath();
    }
}

/// These would never wear off without a duration.
bool NeedsDuration(const BuffData* buff) {
    return IsA<WeakBuffData>(buff) || IsA<VulnerableBuffData>(buff) || IsA<FragileBuffData>(buff);
}

// For a part operation the scope decides, as other scopes do not leave the choice to the player.
// The other classes listed here count whatever their fields say. NoCardKeepsADefaultThatBreaksIt
// holds this answer against the card's targeting.
bool AsksForAPart(const CardData* card) {
    if (const auto* operation = dynamic_cast<const PartOpCardData*>(card))
        return operation->scope == CyberPartScope::Chosen;
    return IsA<CyberAssembleCardData>(card) || IsA<CyberLiberateCardData>(card) || IsA<WormSpreadCardData>(card);
}

// Besides being present, each entry must name the part whose slot it fills: a buff for the eyes in
// the slot of the hands makes the list fail, even though no slot is empty.
template <class Buff>
bool IsFullyWired(const PerPart<Buff>& buffs) {
    return std::ranges::all_of(CyberPartInfo::All, [&](CyberPart part) {
        const Buff* buff = EntryFor(buffs, part);
        return buff && buff->part == part;
    });
}

/// A card that cools parts applies no liberation, but words its refusal by whether it has them.
bool IsFullyWired(const PartOpCardData& card) {
    // Which of the three lists matters depends on the operation. An operation without a case of
    // its own is held to the liberation list, so a new one that uses another list needs its own
    // case here.
    switch (card.op) {
        case CyberPartOp::Assemble: return IsFullyWired(card.assemblyByPart);
        case CyberPartOp::Overheat:
        case CyberPartOp::OverheatLiberated: return IsFullyWired(card.overheatByPart);
        default: return IsFullyWired(card.liberationByPart);
    }
}

/// What an enemy can do, in one form for all three planners.
std::vector<EnemyMove> MovesOf(const EnemyData& enemy) {
    // A planner with a move set already has its moves in this form. One without a move set gives
    // an empty list, and so does an enemy without a planner, as each cast then yields null.
    if (const auto* planner = dynamic_cast<const MoveSetIntentPlanner*>(enemy.Planner())) {
        return planner->moveSet ? planner->moveSet->moves : std::vector<EnemyMove>();
    }
    std::vector<EnemyMove> moves;
    // For the other two planners, only debuffs are turned into moves; their other intents do not
    // appear. Tests that go through MovesOf therefore see the full range of moves for move sets
    // alone.
    const auto debuff = [&](const BuffData* buff, int duration) {
        moves.push_back({.kind = EnemyMoveKind::Debuff, .buff = buff, .buffDuration = duration});
    };
    if (const auto* cycle = dynamic_cast<const CycleEnemyIntentPlanner*>(enemy.Planner())) {
        for (const auto& step : cycle->steps) {
            if (step.kind == EnemyIntentKind::Debuff) debuff(step.debuff, step.duration);
        }
    }
    if (const auto* simple = dynamic_cast<const SimpleEnemyIntentPlanner*>(enemy.Planner())) {
        // With a chance of 0 the debuff is not used, so its buff and duration are not held to any
        // rule.
        if (simple->debuffChance > 0) debuff(simple->debuffBuff, simple->debuffDuration);
    }
    return moves;
}

/// Resonance works only as a lone boss's start buff and inspection only on the player: no card or relic hands them out.
bool BelongsToEnemies(const BuffData* buff) {
    return IsA<ResonanceBuffData>(buff) || IsA<InspectionBuffData>(buff);
}

/// The card may offer a liberation besides what it does to its target.
bool MayLiberate(const CardData* card) {
    // A cast to the wrong class gives null, so for cards of other classes both halves are false.
    const auto* attack = dynamic_cast<const ConditionalAttackCardData*>(card);
    const auto* block = dynamic_cast<const ConditionalBlockCardData*>(card);
    return (attack && attack->liberationEnabled) || (block && block->liberationEnabled);
}

/// Walks every field of an asset to its lists of one buff for each part. Such a list goes by position, so an entry
/// that is missing or in the wrong slot quietly acts on the wrong part, or on none.
class PartListCheck final : public engine::FieldVisitor {
public:
    // Counts the lists with at least one entry over all walks of this object; Walk does not reset
    // it.
    int lists = 0;
    // Also grows from walk to walk, so a caller that wants the faults of one asset has to clear it
    // first.
    std::vector<std::string> faults;

    void Walk(const engine::Asset& asset) {
        // The walk writes back only what it has read.
        const_cast<engine::Asset&>(asset).VisitFields(*this);
    }

private:
    // One step of the path to the current value: either a field, which has a name, or an element
    // of a list, which has an index. While an element is being visited, its frame is on top and
    // that of the list's field lies right below. perPart and wired are used on the field's frame.
    struct Frame {
        std::string name;
        size_t index = 0;
        bool perPart = false;
        int wired = 0;
    };

    // Each call of this or of EnterElement must be followed by one of Leave, which pops the top
    // frame without asking which kind it is.
    bool EnterField(std::string_view name) override {
        _frames.push_back({.name = std::string(name)});
        return true;
    }
    void EnterElement(size_t index) override { _frames.push_back({.index = index}); }
    void Leave() override {
        const Frame frame = _frames.back();
        _frames.pop_back();
        // A list is judged on leaving it, when all its entries have been counted. One that is
        // wholly empty is taken as not in use and is neither counted nor faulted, whereas five
        // entries for six parts give a fault.
        if (!frame.perPart || frame.wired == 0) return;
        ++lists;
        if (frame.wired != CyberPartCount)
            faults.push_back(base::Format("{} 只接了 {} 个部位", frame.name, frame.wired));
    }
    std::optional<size_t> VisitListSize(size_t size, size_t limit) override {
        // Takes a list for one with a buff for each part when its size and its limit both equal
        // the number of parts. A list that could hold more is passed over, even if it has that
        // many entries just now.
        if (size == limit && size == CyberPartCount && !_frames.empty()) _frames.back().perPart = true;
        return size;
    }
    void VisitAsset(const engine::Asset*& asset, const engine::AssetType&) override {
        // Acts only on assets that are direct elements of such a list. An asset in a field of an
        // element has the element's frame below its own, and there perPart is false. Empty slots
        // are left for Leave to notice through the count.
        if (!asset || _frames.size() < 2 || !_frames[_frames.size() - 2].perPart) return;
        Frame& list = _frames[_frames.size() - 2];
        // Counted before the entry is checked, so a buff in the wrong slot is reported once, for
        // its place, and not again as a missing part.
        ++list.wired;
        const auto* buff = dynamic_cast<const CyberPartBuffData*>(asset);
        const size_t slot = _frames.back().index;
        if (!buff || static_cast<size_t>(buff->part) != slot) {
            // Slots count from 0, while the message counts from 1. An asset that is no part buff
            // at all is reported the same way.
            faults.push_back(base::Format("{} 的第 {} 项是 {}", list.name, slot + 1, asset->AssetPath()));
        }
    }
    void VisitPlain(Plain) override {}
    void VisitObject(engine::SceneObject*&, ObjectTest) override {}
    // Presence is handed back as it was, like the size of a list, so that the walk leaves the
    // asset unchanged.
    bool VisitPresence(bool present) override { return present; }

    std::vector<Frame> _frames;
};

template <class Buff>
bool StartsWith(const EnemyData* enemy) {
    return std::ranges::any_of(enemy->startBuffs, [](const auto& start) { return IsA<Buff>(start.buff); });
}

class CombatContent : public testing::Test {
protected:
    // Declared before the lists because members are built in this order: the battle and its log
    // exist by the time the data is loaded.
    TestBattle game;
    const std::vector<const CardData*> cards = Assets::LoadAll<CardData>("Cards");
    const std::vector<const BuffData*> buffs = Assets::LoadAll<BuffData>("Buffs");
    const std::vector<const RelicData*> relics = Assets::LoadAll<RelicData>("Relics");
    const std::vector<const EnemyData*> enemies = Assets::LoadAll<EnemyData>("Enemies");
    const std::vector<const MonsterPool*> monsterPools = Assets::LoadAll<MonsterPool>("Pools/Monsters");
    const std::vector<const CardRewardPool*> cardPools =
        PoolsIn<CardRewardPool>("Pools/Cards", {"BossRelicFallbackCardPool", "ShopFallbackCardPool"});
    const std::vector<const run::RelicPool*> relicPools =
        PoolsIn<run::RelicPool>("Pools/Relics", {"BossRelicPool", "ShopFallbackRelicPool"});
};

TEST_F(CombatContent, EverythingLoadsCleanlyWithAnIdATextAndAPicture) {
    for (const char* folder : DataFolders) {
        // Compares what was loaded with the files on disk, so a file that drops out while loading
        // shows up as a difference in number.
        EXPECT_EQ(Assets::LoadAll<engine::Asset>(folder).size(), Assets::List(folder, ".json").size()) << folder;
    }
    EXPECT_THAT(game.log.Problems(), IsEmpty());
    ExpectPresentable(cards, &CardData::icon);
    ExpectPresentable(buffs, &BuffData::icon);
    ExpectPresentable(relics, &RelicData::icon);
    ExpectPresentable(enemies, &EnemyData::sprite);
    // Must come before ExpectUniqueIds, which dereferences each pool.
    ASSERT_THAT(relicPools, Each(NotNull()));
    ExpectUniqueIds(cards, buffs, relics, enemies, monsterPools, relicPools);
}

TEST_F(CombatContent, EveryMechanicIsInUse) {
    EXPECT_GE(cards.size(), 50u);
    // The numbers of classes are lower bounds, so new ones may be added freely, but when the last
    // asset of a class goes, the count can fall below the bound. The checks against enums below
    // are exact: a new value fails until some data uses it.
    EXPECT_GE(ValuesOf(cards, &CardData::ClassName).size(), 31u);
    EXPECT_GE(ValuesOf(buffs, &BuffData::ClassName).size(), 33u);
    EXPECT_EQ(ValuesOf(cards, &CardData::rarity).size(), base::EnumValues<CardRarity>().size());
    EXPECT_EQ(ValuesOf(cards, &CardData::targeting).size(), base::EnumValues<TargetMode>().size());
    for (const auto keyword : {&CardData::innate, &CardData::retain, &CardData::ethereal, &CardData::exhaust}) {
        EXPECT_THAT(ValuesOf(cards, keyword), Contains(true));
    }

    auto effects = ValuesOf(Assets::LoadAll<SimpleRelicData>("Relics"), &SimpleRelicData::effect);
    // No relic may have the effect None, so inserting it must succeed. With it added, the set has
    // to be as large as the whole enum, which means that each other effect is used by some relic.
    EXPECT_TRUE(effects.insert(RelicEffect::None).second);
    EXPECT_EQ(effects.size(), base::EnumValues<RelicEffect>().size());

    std::set<EnemyMoveKind> moveKinds;
    // Merged over all enemies, since no single one has to know each kind of move. Kinds other than
    // debuffs can come only from move sets here.
    for (const EnemyData* enemy : enemies) moveKinds.merge(ValuesOf(MovesOf(*enemy), &EnemyMove::kind));
    EXPECT_EQ(moveKinds.size(), base::EnumValues<EnemyMoveKind>().size());
    EXPECT_THAT(ValuesOf(enemies, [](auto* enemy) { return enemy->planner ? enemy->planner->ClassName() : ""; }),
                testing::IsSupersetOf({"CycleEnemyIntentPlanner", "MoveSetIntentPlanner", "SimpleEnemyIntentPlanner"}));
    // The flag and the buff must be found on the same enemy; one with only the flag does not
    // count.
    EXPECT_THAT(ValuesOf(enemies, [](auto* enemy) { return enemy->stunWhenFullyBlocked && enemy->stunBuff; }),
                Contains(true));
    EXPECT_THAT(ValuesOf(enemies, [](auto* enemy) { return enemy->startShield > 0; }), Contains(true));
}

TEST_F(CombatContent, EverythingCanBeMetInARun) {
    // The text of all data files in one string, so that a mention anywhere in these folders counts
    // as a use.
    std::string allData;
    for (const char* folder : DataFolders) {
        for (const std::string& path : Assets::List(folder, ".json"))
            allData += base::ReadFile(engine::Application::DataFolder() / (path + ".json"));
    }
    for (const char* folder : {"Cards", "Buffs", "MoveSets"}) {
        for (const engine::Asset* asset : Assets::LoadAll<engine::Asset>(folder)) {
            // The path is searched for with its quotation marks, so that a card is not taken as
            // used merely because a longer path begins or ends like its own.
            EXPECT_NE(allData.find('"' + asset->AssetPath() + '"'), std::string::npos) << asset->AssetPath();
        }
    }
}

TEST_F(CombatContent, NoCardKeepsADefaultThatBreaksIt) {
    for (const CardData* card : cards) {
        SCOPED_TRACE(card->Name());
        // EXPECT_EQ on two conditions works both ways: each attack card must be of the attack
        // class, and each card of that class must be an attack. Checks written as !a || b bind one
        // way only, so a power need not be an AbilityCardData.
        EXPECT_EQ(card->kind == CardKind::Attack, IsA<AttackCardData>(card));
        EXPECT_EQ(card->kind == CardKind::Status, IsA<StatusCardData>(card));
        EXPECT_EQ(card->unplayable, IsA<StatusCardData>(card));
        EXPECT_EQ(card->targeting == TargetMode::Part, AsksForAPart(card));
        EXPECT_TRUE(!IsA<AbilityCardData>(card) || card->kind == CardKind::Power);

        const auto* applier = dynamic_cast<const ApplyBuffCardData*>(card);
        // A card is hostile if it attacks or applies a debuff. Hostile cards must target enemies,
        // and the others must not, so a card that buffs the player and is aimed at an enemy fails.
        const bool hostile = IsA<AttackCardData>(card) || (applier && applier->buff && applier->buff->IsDebuff());
        EXPECT_EQ(card->targeting == TargetMode::SingleEnemy || card->targeting == TargetMode::AllEnemies, hostile);
        EXPECT_TRUE(!applier || !NeedsDuration(applier->buff) || applier->duration > 0);
        EXPECT_FALSE(applier && BelongsToEnemies(applier->buff));
        const auto* debuffing = dynamic_cast<const AttackDebuffCardData*>(card);
        // The debuff must be set, be a real debuff and last at least one turn, whichever debuff it
        // is.
        EXPECT_TRUE(!debuffing || (debuffing->debuff && debuffing->debuff->IsDebuff() && debuffing->turns > 0));
        EXPECT_TRUE(!MayLiberate(card) || card->targeting == TargetMode::SingleEnemy ||
                    card->targeting == TargetMode::Self);

        // These classes must aim at a single enemy; even AllEnemies fails for them.
        const bool reachesOneEnemy = IsA<AttackDebuffCardData>(card) || IsA<ConditionalHitAttackCardData>(card) ||
                                     IsA<ScalingHitAttackCardData>(card);
        EXPECT_TRUE(!reachesOneEnemy || card->targeting == TargetMode::SingleEnemy);

        const auto* operation = dynamic_cast<const PartOpCardData*>(card);
        EXPECT_TRUE(!operation || IsFullyWired(*operation));
    }
}

TEST_F(CombatContent, BuffsWearOffAsTheyShould) {
    for (const BuffData* buff : buffs) {
        SCOPED_TRACE(buff->Name());
        const bool decaysAtTurnEnd = buff->decayTiming == BuffDecayTiming::OwnerTurnEnd;
        // Weak, vulnerable and fragile buffs must be debuffs and must lose their turns at the end
        // of their owner's turn. The next check forbids that same timing for stuns and delayed
        // block.
        EXPECT_TRUE(!NeedsDuration(buff) || (buff->IsDebuff() && decaysAtTurnEnd));
        EXPECT_FALSE(decaysAtTurnEnd && (IsA<StunBuffData>(buff) || IsA<DelayedBlockBuffData>(buff)));
    }
}

TEST_F(CombatContent, EachCyberPartHasItsFourLinkedBuffs) {
    const auto* setup = Assets::Load<BattleSetup>("Setups/实习生");
    const auto liberations = Assets::LoadAll<CyberLiberationBuffData>("Buffs");
    // Six parts with four buffs each make 24: assembly, liberation, overheat and the one for the
    // next overheat. The checks on distinct parts below make sure that no part has two of a kind
    // in place of another's.
    EXPECT_EQ(Assets::LoadAll<CyberPartBuffData>("Buffs").size(), 24u);
    EXPECT_EQ(ValuesOf(liberations, &CyberPartBuffData::part).size(), 6u);
    EXPECT_EQ(ValuesOf(Assets::LoadAll<NextOverheatOneTurnBuffData>("Buffs"), &CyberPartBuffData::part).size(), 6u);
    for (const CyberLiberationBuffData* liberation : liberations) {
        SCOPED_TRACE(liberation->Name());
        const CyberAssemblyBuffData* assembly = EntryFor(setup->assemblyBuffs, liberation->part);
        // Stops the test here, because the lines below follow both pointers.
        ASSERT_TRUE(assembly && liberation->overheatBuff);
        EXPECT_EQ(assembly->part, liberation->part);
        EXPECT_EQ(liberation->overheatBuff->part, liberation->part);
        // The link must run in a circle: from the liberation to its overheat and back to the very
        // same liberation. A copy with the same part would not do.
        EXPECT_EQ(liberation->overheatBuff->liberationBuff, liberation);
        // Checked for each part, so the eyes must retain the hand and the others must not.
        EXPECT_EQ(liberation->RetainsHandOnLiberationTurn(), liberation->part == CyberPart::眼部);
    }
}

TEST_F(CombatContent, EveryPartListGivesEachPartItsOwnBuff) {
    PartListCheck check;
    for (const char* folder : DataFolders) {
        for (const engine::Asset* asset : Assets::LoadAll<engine::Asset>(folder)) {
            // Cleared for each asset so that a fault is reported under the right path. The number
            // of lists keeps adding up across all folders for the check at the end.
            check.faults.clear();
            check.Walk(*asset);
            EXPECT_THAT(check.faults, IsEmpty()) << asset->AssetPath();
        }
    }
    // Keeps the test from passing idly: if the walk no longer recognised such lists, there would
    // be no faults and no lists either.
    EXPECT_GE(check.lists, 20);
}

TEST_F(CombatContent, ANewRunCanAssembleAndLiberate) {
    const auto* setup = Assets::Load<BattleSetup>("Setups/实习生");
    // The setup and its deck are followed by the lines below, so the test stops if either is
    // missing.
    ASSERT_TRUE(setup && setup->deck);
    ASSERT_THAT(setup->deck->cards, Each(NotNull()));
    EXPECT_EQ(setup->playerMaxHealth, 80);
    // The starting deck needs both kinds of card, as a player with only one of them could not
    // assemble a part and then liberate it.
    EXPECT_THAT(ValuesOf(setup->deck->cards, &CardData::ClassName),
                testing::IsSupersetOf({"CyberAssembleCardData", "CyberLiberateCardData"}));
    EXPECT_THAT(setup->startingRelics, testing::ElementsAre(LoadRelic("实习工牌")));
}

TEST_F(CombatContent, RelicsHaveWhatTheirEffectsNeed) {
    const auto bossRelics = Assets::LoadAll<BossRelicData>("Relics");
    // Counts the different boss ids, so two relics that share one leave the total short.
    EXPECT_EQ(base::Count(ValuesOf(bossRelics, &BossRelicData::bossId)), BossRelicData::Count);
    // The pool must hold exactly the boss relics found in the folder, in any order: a new one has
    // to be entered in the pool as well.
    EXPECT_THAT(Assets::Load<run::RelicPool>("BossRelicPool")->relics, testing::UnorderedElementsAreArray(bossRelics));
    for (const RelicData* relic : relics) EXPECT_EQ(relic->bossRelic, IsA<BossRelicData>(relic)) << relic->Name();
    for (const BossRelicData* relic : bossRelics) {
        EXPECT_EQ(base::EnumName(relic->bossId), relic->Name());
        const bool needsBuff = relic->bossId == BossRelicId::强化加速器 || relic->bossId == BossRelicId::冷却剂;
        // Holds both ways: the two relics named above must have a battle buff, and any other boss
        // relic must have none. The same goes for BattleStartBuff and the buff of simple relics
        // below.
        EXPECT_EQ(relic->battleBuff != nullptr, needsBuff) << relic->Name();
    }
    for (const SimpleRelicData* relic : Assets::LoadAll<SimpleRelicData>("Relics")) {
        EXPECT_EQ(relic->buff != nullptr, relic->effect == RelicEffect::BattleStartBuff) << relic->Name();
        EXPECT_FALSE(BelongsToEnemies(relic->buff)) << relic->Name();
    }
}

TEST_F(CombatContent, PoolsHaveNoGapsAndEnoughToOffer) {
    ASSERT_THAT(cardPools, Each(NotNull()));
    for (const CardRewardPool* pool : cardPools) {
        SCOPED_TRACE(pool->AssetPath());
        for (const CardRarity rarity : {CardRarity::Common, CardRarity::Uncommon, CardRarity::Rare}) {
            ASSERT_THAT(pool->OfTier(rarity), Each(NotNull()));
            // Ids are counted once each, so a tier that lists one card twice and another once has
            // 2 and fails.
            EXPECT_GE(ValuesOf(pool->OfTier(rarity), &CardData::Id).size(), 3u);
            // The set of rarities must consist of this one value, so a single card of another
            // rarity in the tier is enough to fail.
            EXPECT_THAT(ValuesOf(pool->OfTier(rarity), &CardData::rarity), testing::ElementsAre(rarity));
        }
    }
    // The random streams restart on each floor, so equal pools would give equal rewards.
    const auto byFloor = Assets::LoadAll<CardRewardPool>("Pools/Cards");
    // Two floors with the same common tier fall together into one value and make the set smaller
    // than the list. Only this tier is compared, so pools that differ solely in the others still
    // fail.
    EXPECT_EQ(ValuesOf(byFloor, &CardRewardPool::common).size(), byFloor.size());

    for (const run::RelicPool* pool : relicPools) {
        EXPECT_THAT(pool->relics, testing::AllOf(testing::Not(IsEmpty()), Each(NotNull()))) << pool->AssetPath();
    }
}

TEST_F(CombatContent, EveryGroupCanBeFoughtAndFitsTheScreen) {
    // Collects the enemies of all groups. At the end it must be as large as the list of enemies,
    // so a new enemy has to be put into some group.
    std::set<const EnemyData*> met;
    std::set<int> groupSizes;
    for (const MonsterPool* pool : monsterPools) {
        EXPECT_FALSE(pool->IsEmpty()) << pool->Name();
        for (const auto& group : pool->groups) {
            ASSERT_TRUE(group) << pool->Name();
            SCOPED_TRACE(group->ToString());
            ASSERT_THAT(group->members, Each(NotNull()));
            EXPECT_FALSE(group->HasBattleScene());
            // The scales of a group add up to the width it takes. Four enemies at 1.1 make 4.4 and
            // fit within 4.5; four at 1.25 make 5 and do not.
            float width = 0;
            for (const EnemyData* member : group->members) width += member->battleScale;
            EXPECT_LE(width, 4.5f);
            // An enemy may start with resonance only if it stands alone in a pool of the boss
            // tier. In any other group none of the members may have it.
            const bool loneBoss = pool->rewardTier == RewardTier::Boss && group->MemberCount() == 1;
            EXPECT_TRUE(loneBoss || std::ranges::none_of(group->members, StartsWith<ResonanceBuffData>));
            met.insert(group->members.begin(), group->members.end());
            groupSizes.insert(group->MemberCount());
        }
    }
    EXPECT_EQ(met.size(), enemies.size());
    // Exact: each size from one to four must occur in some group, and no other size may.
    EXPECT_THAT(groupSizes, testing::ElementsAre(1, 2, 3, 4));
}

TEST_F(CombatContent, TheLobbysFirstFightIsNoHeavierThanTheLobbysFightsWereWhenItsMonstersSharedOnePool) {
    // The punch clock teaches the first battle of a run.
    const auto groupHealths = [](const MonsterPool& pool) {
        // One number for each group, the health of its members added up, so that a group of weak
        // enemies weighs as much as a single strong one.
        std::vector<int> healths;
        for (const auto& group : pool.groups) {
            int health = 0;
            for (const EnemyData* member : group->members) health += member->MaxHealth();
            healths.push_back(health);
        }
        return healths;
    };
    const std::vector<int> former = groupHealths(*Assets::Load<MonsterPool>("Pools/Monsters/Floor1"));
    const std::vector<int> first = groupHealths(*Assets::Load<MonsterPool>("Pools/Monsters/Floor1/打卡机"));
    const auto mean = [](const std::vector<int>& values) {
        return static_cast<float>(std::accumulate(values.begin(), values.end(), 0)) / static_cast<float>(values.size());
    };
    // The average may rise by up to 2, but the heaviest group may not rise at all. With former
    // groups of 40 and 60, the new ones may average 52, yet none may go above 60.
    EXPECT_LE(mean(first), mean(former) + 2) << testing::PrintToString(first);
    EXPECT_LE(std::ranges::max(first), std::ranges::max(former)) << testing::PrintToString(first);
}

TEST_F(CombatContent, EnemiesPutTheirBuffsWhereTheyWork) {
    for (const EnemyData* enemy : enemies) {
        SCOPED_TRACE(enemy->Name());
        EXPECT_FALSE(StartsWith<InspectionBuffData>(enemy));
        for (const auto& start : enemy->startBuffs) EXPECT_TRUE(!NeedsDuration(start.buff) || start.duration > 0);
        // Counts how many moves in a row share one turn. Flags of false, true, true, false give 1,
        // 2, 3, 1, so the most is 3. That maximum starts at 1 for enemies whose list of moves is
        // empty.
        int lines = 0;
        int mostLines = 1;
        for (const EnemyMove& move : MovesOf(*enemy)) {
            lines = move.sameTurnAsPrevious ? lines + 1 : 1;
            mostLines = std::max(mostLines, lines);
            EXPECT_TRUE(!NeedsDuration(move.buff) || move.buffDuration > 0);
            // The player's turn ends, and takes one turn off it, before the enemy can strike again.
            EXPECT_TRUE(!IsA<VulnerableBuffData>(move.buff) || move.buffDuration >= 2);
            // Inspection may come only through a move that debuffs, and resonance may be named
            // only by a move that removes the enemy's own buff.
            EXPECT_TRUE(!IsA<InspectionBuffData>(move.buff) || move.kind == EnemyMoveKind::Debuff);
            EXPECT_TRUE(!IsA<ResonanceBuffData>(move.buff) || move.kind == EnemyMoveKind::RemoveSelfBuff);
        }
        EXPECT_LE(mostLines, 3);
        // An enemy with three moves in one turn must be drawn smaller than others, at no more than
        // 1.1 instead of 1.25.
        EXPECT_LE(enemy->battleScale, mostLines == 3 ? 1.1f : 1.25f);
    }
}

TEST_F(CombatContent, NoEnemyEverPlansNothing) {
    for (const EnemyData* enemy : enemies) {
        SCOPED_TRACE(enemy->Name());
        // The large maximum health is there so that the player can outlast twelve rounds without
        // defending.
        game.Start({Enemy::Shipped(enemy->Name())}, {.maxHealth = 9999});
        // The turn ends in the loop's step, after the check, so the intent is read once at the
        // start of each round, the first included.
        for (int round = 1; round <= 12; ++round, game.EndTurn()) {
            EXPECT_NE(game.Brain().CurrentIntent().Kind, EnemyIntentKind::Unknown) << "in round " << round;
        }
        // Finishes this battle before the next enemy's begins on the same TestBattle. The log is
        // not cleared in between, so the check after the loop covers all the battles.
        game.Win();
        game.Wait(1);
    }
    EXPECT_THAT(game.log.Problems(), IsEmpty());
}

}  // namespace
}  // namespace test
