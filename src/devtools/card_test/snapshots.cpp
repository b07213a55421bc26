/*
 * Copies the state of a running battle into plain structs and turns those structs into log text.
 * CaptureUnits and CaptureDeck read the live managers once, and the text functions for whole
 * snapshots then work on the copies alone. Buffs and number terms are already rendered to strings
 * at capture, so a later change in the battle doesn't alter a snapshot. DescribeHealth and
 * DescribeBuffs read a live unit directly.
 */
#include "devtools/card_test/snapshots.h"

#include "base/format.h"
#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/health.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/card_instance.h"
#include "rules/cyber/cyber_part_info.h"

namespace devtools {
namespace {

using base::Format;

// Collects up to three kinds of pieces and joins them. With nothing to tell the result is an empty
// string, which DescribeUnitLong takes as the sign to leave out its separator.
std::string DescribeNumbers(const rules::BuffContainer& buffs) {
    std::vector<std::string> pieces;
    const int bonus = buffs.GetDamageBonus();
    const float outgoing = buffs.GetOutgoingDamageMultiplier();
    const float incoming = buffs.GetIncomingDamageMultiplier();
    const int incomingBonus = buffs.GetIncomingDamageBonus();
    // Neutral is 0 for the two bonuses and 1 for the two multipliers. One term off neutral prints
    // all four, so a lone bonus of 3 appears as +3 beside the unchanged others.
    if (bonus != 0 || outgoing != 1 || incoming != 1 || incomingBonus != 0) {
        pieces.push_back(Format("义体加值：伤害 {:+}、出伤 ×{}、受伤 ×{}、受击加值 {:+}", bonus,
                                base::Decimals(outgoing, 2), base::Decimals(incoming, 2), incomingBonus));
    }
    if (buffs.LiberatedThisTurn()) pieces.emplace_back("本回合解放过义体");
    for (const rules::CyberPart part : rules::CyberPartInfo::All) {
        const int turns = buffs.PeekPendingOverheat(part);
        if (turns > 0) pieces.push_back(Format("{} 待过热 {}", rules::CyberPartInfo::NameOf(part), turns));
    }
    return base::Join(pieces, "；");
}

// The order number in an enemy's label tells apart enemies that share a name.
UnitState DescribeUnit(const battle::Combatant& unit) {
    UnitState state{
        .Id = unit.InstanceId(),
        .Label =
            unit.IsPlayer() ? Format("玩家「{}」", unit.Name()) : Format("敌人「{}」#{}", unit.Name(), unit.Order()),
        .Buffs = DescribeBuffs(unit),
    };
    // A unit without health keeps the zeros of UnitState, so its long line reads HP 0/0, while
    // DescribeHealth answers "HP ?" for it.
    if (const auto health = unit.Health()) {
        state.Health = health->CurrentHealth();
        state.MaxHealth = health->MaxHealth();
        state.Shield = health->CurrentShield();
    }
    if (unit.Buffs()) state.Numbers = DescribeNumbers(*unit.Buffs());
    return state;
}

// Sorting makes the result independent of the order in the pile, so two captures can be compared
// name by name. Duplicates stay: two copies of a card give two entries.
NameMultiset NamesOf(const rules::CardList& cards) {
    NameMultiset names;
    for (const rules::CardPtr& card : cards) names.push_back(card->DisplayNameWithUpgrade());
    std::ranges::sort(names, base::OrdinalLess{});
    return names;
}

}  // namespace

UnitStates CaptureUnits(const battle::FightManager& fight) {
    UnitStates units;
    for (const auto& unit : fight.All()) {
        if (unit) units.push_back(DescribeUnit(*unit));
    }
    return units;
}

// The draw pile is recorded by its count alone, while hand, discard and exhaust piles also get
// their names.
DeckState CaptureDeck(const battle::DeckManager& deck) {
    return {
        .Energy = deck.Energy(),
        .MaxEnergy = deck.MaxEnergy(),
        .Hand = deck.HandCount(),
        .Draw = deck.DrawPileCount(),
        .Discard = deck.DiscardPileCount(),
        .Exhaust = deck.ExhaustPileCount(),
        .ShuffleCount = deck.ShuffleCount(),
        .HandNames = NamesOf(deck.Hand()),
        .DiscardNames = NamesOf(deck.DiscardPile()),
        .ExhaustNames = NamesOf(deck.ExhaustPile()),
    };
}

std::string DescribeHealth(const battle::Combatant& unit) {
    const auto health = unit.Health();
    return health ? Format("HP {}/{}", health->CurrentHealth(), health->MaxHealth()) : "HP ?";
}

// A unit with no container and one whose container is empty give different texts.
std::string DescribeBuffs(const battle::Combatant& unit) {
    if (!unit.Buffs()) return "（没有 buff 容器）";
    std::vector<std::string> texts;
    for (const auto& buff : unit.Buffs()->Buffs()) texts.push_back(buff->ToString());
    return texts.empty() ? "无" : base::Join(texts, "、");
}

std::string DescribeUnitLong(const UnitState& state) {
    return Format("{}：HP {}/{} 盾 {} buff {}{}{}", state.Label, state.Health, state.MaxHealth, state.Shield,
                  state.Buffs, state.Numbers.empty() ? "" : " · ", state.Numbers);
}

std::string BuildUnitSnapshot(const UnitStates& units, std::string_view indent) {
    std::string text;
    for (const UnitState& unit : units) text += Format("{}{}\n", indent, DescribeUnitLong(unit));
    return text;
}

}  // namespace devtools
