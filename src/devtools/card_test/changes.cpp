/*
 * Compares two snapshots and words the differences. Pieces collects the parts of one line and
 * yields nothing when there are none, which is how unchanged values drop out of the text. Units
 * are matched by Id, piles by size and by sorted names, while EnergyTrail keeps the steps between
 * the snapshots that a plain comparison would miss. Changes joins these texts into the details of
 * a record or picks one line as its summary.
 */
#include "devtools/card_test/changes.h"

#include <algorithm>
#include <iterator>

#include "base/format.h"
#include "base/text.h"

namespace devtools {
namespace {

using base::Format;

/// The differences that make up one line.
class Pieces {
public:
    void Add(std::string piece) { _pieces.push_back(std::move(piece)); }

    /// "HP 45→39（-6）"
    void AddSigned(std::string_view label, int from, int to) {
        // The subtraction is done in 64 bits, so values far apart cannot overflow int.
        if (from != to) Add(Format("{} {}→{}（{:+}）", label, from, to, int64_t{to} - from));
    }

    void AddPlain(std::string_view label, int from, int to, std::string_view remark = {}) {
        if (from != to) Add(Format("{} {}→{}{}", label, from, to, remark));
    }

    std::string Text() const { return base::Join(_pieces, "；"); }
    std::string Line(std::string_view label) const {
        return _pieces.empty() ? "" : Format("{}{}：{}\n", Bullet, label, Text());
    }

private:
    std::vector<std::string> _pieces;
};

std::string OrNone(const std::string& text) {
    return text.empty() ? "（默认）" : text;
}

// Returns a pointer into the given list, or null when no unit has that Id; it is valid only as
// long as the list is left unchanged.
const UnitState* FindSame(const UnitStates& units, const UnitState& unit) {
    const auto found = std::ranges::find(units, unit.Id, &UnitState::Id);
    return found == units.end() ? nullptr : &*found;
}

std::string UnitLine(const UnitState& before, const UnitState& after) {
    Pieces pieces;
    pieces.AddSigned("HP", before.Health, after.Health);
    pieces.AddSigned("盾", before.Shield, after.Shield);
    pieces.AddPlain("血量上限", before.MaxHealth, after.MaxHealth);
    if (before.Buffs != after.Buffs) pieces.Add(Format("buff {} → {}", before.Buffs, after.Buffs));
    if (before.Numbers != after.Numbers) {
        pieces.Add(Format("义体/状态数值 {} → {}", OrNone(before.Numbers), OrNone(after.Numbers)));
    }
    return pieces.Line(after.Label);
}

// Both lists must be sorted by OrdinalLess, as set_difference requires. Duplicates count: from {A,
// A, B} to {A, C}, one A and B have left and C has joined. A card that left and came back by the
// same name does not show.
std::string MultisetLine(std::string_view label, const NameMultiset& before, const NameMultiset& after) {
    Pieces pieces;
    const auto addSurplus = [&](std::string_view verb, const NameMultiset& names, const NameMultiset& others) {
        NameMultiset surplus;
        std::ranges::set_difference(names, others, std::back_inserter(surplus), base::OrdinalLess{});
        if (!surplus.empty()) pieces.Add(Format("{} 「{}」", verb, base::Join(surplus, "」「")));
    };
    addSurplus("离开", before, after);
    addSurplus("加入", after, before);
    return pieces.Line(Format("{}身份变化", label));
}

std::string FirstDiffLine(std::string_view diff) {
    // The text must begin with Bullet, which is cut off here. Without a line feed, find gives npos
    // and the whole text is taken.
    return std::string(diff.substr(0, diff.find('\n')).substr(Bullet.size()));
}

std::string_view StepLabel(int step, bool isCost) {
    if (step > 0) return "增加（回能 / 回合开始重置）";
    if (step == 0) return "同值重设";
    return isCost ? "费用" : "效果（扣能量）";
}

}  // namespace

void EnergyTrail::Add(int energy) {
    // The first 24 values are kept and later ones are dropped; the flag makes the detail line say
    // so. The closing figures stay right, since they come from the snapshot.
    if (_values.size() < Capacity) {
        _values.push_back(energy);
    } else {
        _dropped = true;
    }
}

std::string EnergyTrail::BuildEnergyDetail(int energyBefore, int costDeductions, const DeckState& now) const {
    if (_values.empty()) return {};
    std::string steps;
    // The walk runs backwards so that the last falls use up the cost count. From 3 with the values
    // 1, 2, 1 and one cost, the final -1 is the cost, +1 is a gain and the first -2 is an effect.
    // Steps are inserted at the front, which restores their order in time.
    for (size_t i = _values.size(); i-- > 0;) {
        const int step = _values[i] - (i > 0 ? _values[i - 1] : energyBefore);
        // The count goes down only on a fall, because the right side is not evaluated for a rise
        // or an equal value.
        const bool isCost = step < 0 && costDeductions-- > 0;
        steps.insert(0, Format(" →({:+} {})→ {}", step, StepLabel(step, isCost), _values[i]));
    }
    if (_dropped) steps += Format(" …（能量变动超过 {} 次，中间已截断）", Capacity);
    return Format("能量明细：{}{}（净 {:+}，现在 {}/{}）", energyBefore, steps, now.Energy - energyBefore, now.Energy,
                  now.MaxEnergy);
}

std::string BuildUnitDiff(const UnitStates& before, const UnitStates& after) {
    std::string text;
    for (const UnitState& unit : after) {
        const UnitState* earlier = FindSame(before, unit);
        text += earlier ? UnitLine(*earlier, unit) : Format("{}{}：出现在战斗中\n", Bullet, DescribeUnitLong(unit));
    }
    // The first loop covers units that stayed or came; those that went are found only by looking
    // through the old list.
    for (const UnitState& unit : before) {
        if (!FindSame(after, unit)) text += Format("{}{}：从战斗中消失\n", Bullet, unit.Label);
    }
    return text;
}

std::string BuildDeckDiff(const DeckState& before, const DeckState& after) {
    Pieces pieces;
    pieces.AddSigned("能量", before.Energy, after.Energy);
    pieces.AddPlain("能量上限", before.MaxEnergy, after.MaxEnergy);
    pieces.AddSigned("手牌", before.Hand, after.Hand);
    pieces.AddSigned("抽牌堆", before.Draw, after.Draw);
    pieces.AddSigned("弃牌堆", before.Discard, after.Discard);
    pieces.AddSigned("消耗堆", before.Exhaust, after.Exhaust);
    pieces.AddPlain("洗牌", before.ShuffleCount, after.ShuffleCount, "（弃牌堆被打乱后回抽牌堆）");
    return pieces.Text();
}

// The draw pile's names are not compared here; its changes are told by size in BuildDeckDiff.
std::string BuildIdentityDiff(const DeckState& before, const DeckState& after) {
    return MultisetLine("手牌", before.HandNames, after.HandNames) +
           MultisetLine("弃牌堆", before.DiscardNames, after.DiscardNames) +
           MultisetLine("消耗堆", before.ExhaustNames, after.ExhaustNames);
}

std::string Changes::PileAndEnergyLines() const {
    if (piles.empty() && energy.empty()) return {};
    // Sizes can agree while the trail has steps: energy going 3, 2, 3 gives an unchanged pile line
    // followed by the energy line.
    std::string text = Format("{}牌堆：{}\n", Bullet, piles.empty() ? "无变化" : piles);
    if (!energy.empty()) text += Format("{}{}\n", Bullet, energy);
    return text;
}

// Unit changes outrank card identities, and those outrank pile sizes. For the first two only the
// first line is used, since the summary must fit on one console line.
std::string Changes::Summary(std::string_view otherwise) const {
    if (!units.empty()) return FirstDiffLine(units);
    if (!identities.empty()) return FirstDiffLine(identities);
    return piles.empty() ? std::string(otherwise) : piles;
}

}  // namespace devtools
