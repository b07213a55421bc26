#include "rules/buffs/card_cost_marks.h"

#include "base/numbers.h"

namespace rules {

void CardCostMarks::Add(CardCostMark mark) {
    if (mark.Card && mark.Delta != 0) _marks.push_back(std::move(mark));
}

int CardCostMarks::DeltaOf(const CardInstance* card) const {
    int delta = 0;
    for (const CardCostMark& mark : _marks) {
        if (mark.Card.get() == card) delta = base::SaturatingAdd(delta, mark.Delta);
    }
    return delta;
}

int CardCostMarks::Consume(const CardInstance* card, int count) {
    int removed = 0;
    for (auto mark = _marks.end(); mark != _marks.begin() && removed < count;) {
        if ((--mark)->Card.get() != card) continue;
        mark = _marks.erase(mark);
        ++removed;
    }
    return removed;
}

int CardCostMarks::ClearFrom(const BuffData* source) {
    if (!source) return 0;
    return static_cast<int>(std::erase_if(_marks, [&](const CardCostMark& mark) { return mark.Source == source; }));
}

}  // namespace rules
