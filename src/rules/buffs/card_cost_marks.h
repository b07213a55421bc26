#pragma once

#include <memory>
#include <vector>

namespace rules {

class BuffData;
class CardInstance;

/// A change that a buff has laid on one card's cost for the battle.
struct CardCostMark {
    std::shared_ptr<const CardInstance> Card;
    const BuffData* Source = nullptr;
    int Delta = 0;
};

/// A unit's cost marks, oldest first. Marks are never merged.
class CardCostMarks {
public:
    /// A missing card or a change of 0 leaves no mark.
    void Add(CardCostMark mark);
    int DeltaOf(const CardInstance* card) const;
    /// Newest first; answers how many went.
    int Consume(const CardInstance* card, int count);
    int ClearFrom(const BuffData* source);
    void Clear() { _marks.clear(); }
    const std::vector<CardCostMark>& All() const { return _marks; }

private:
    std::vector<CardCostMark> _marks;
};

}  // namespace rules
