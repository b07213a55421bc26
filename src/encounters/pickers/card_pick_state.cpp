/*
 * Keeps the count behind a card pick: one flag for whether a card may be picked and one for
 * whether it has been. Select is what changes the state after construction, and the counts, target
 * and texts are worked out from the flags on each call.
 */
#include "encounters/pickers/card_pick_state.h"

#include <algorithm>

#include "base/format.h"

namespace encounters {

CardPickState::CardPickState(int cardCount, int wanted, std::vector<bool> eligible)
    : _requestedWanted(std::max(wanted, 0)), _eligible(std::move(eligible)), _selected(std::max(cardCount, 0)) {
    // Surplus flags are cut off and lacking ones become true, so both lists have one length and an
    // index checked against one fits the other.
    _eligible.resize(_selected.size(), true);
}

int CardPickState::SelectableCount() const {
    return static_cast<int>(std::ranges::count(_eligible, true));
}

int CardPickState::Wanted() const {
    // With 3 wanted and 2 eligible this gives 2, so the picking can still finish. Picks leave
    // eligibility alone, so the target stays put.
    return std::min(_requestedWanted, SelectableCount());
}

int CardPickState::SelectedCount() const {
    return static_cast<int>(std::ranges::count(_selected, true));
}

bool CardPickState::IsEligible(int index) const {
    return index >= 0 && index < CardCount() && _eligible[index];
}

bool CardPickState::IsSelected(int index) const {
    return IsEligible(index) && _selected[index];
}

bool CardPickState::CanSelect(int index) const {
    return !IsDone() && IsEligible(index) && !IsSelected(index);
}

bool CardPickState::Select(int index) {
    if (!CanSelect(index)) return false;
    _selected[index] = true;
    return true;
}

std::string CardPickState::Summary() const {
    if (CardCount() == 0) return "牌组是空的 —— 没有可以选的牌";
    if (SelectableCount() == 0) return "没有可以选的牌（全部都已经是升级后的了）";
    if (Wanted() == _requestedWanted) return base::Format("已选 {0}/{1}", SelectedCount(), Wanted());
    return base::Format("已选 {0}/{1}（可选的只有 {2} 张，凑不满 {3} 张）", SelectedCount(), Wanted(),
                        SelectableCount(), _requestedWanted);
}

std::string CardPickState::DoneLabel() const {
    return IsDone() ? "完成" : base::Format("完成（已选 {0}/{1}，剩下的不要了）", SelectedCount(), Wanted());
}

}  // namespace encounters
