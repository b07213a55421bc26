#pragma once

#include <string>
#include <vector>

namespace encounters {

/// Which cards of a list may be picked, which have been, and how many more are wanted.
class CardPickState {
public:
    /// A card beyond the end of `eligible` is eligible.
    explicit CardPickState(int cardCount = 0, int wanted = 0, std::vector<bool> eligible = {});

    int CardCount() const { return static_cast<int>(_eligible.size()); }
    int RequestedWanted() const { return _requestedWanted; }
    int SelectableCount() const;
    /// No more than can be picked.
    int Wanted() const;
    int SelectedCount() const;
    bool IsDone() const { return SelectedCount() >= Wanted(); }

    // False for an index out of range.
    bool IsEligible(int index) const;
    bool IsSelected(int index) const;
    bool CanSelect(int index) const;
    bool Select(int index);

    std::string Summary() const;
    /// What the button that ends the picking reads.
    std::string DoneLabel() const;

private:
    int _requestedWanted;
    std::vector<bool> _eligible;
    std::vector<bool> _selected;
};

}  // namespace encounters
