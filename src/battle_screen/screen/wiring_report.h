#pragma once

#include <string>
#include <string_view>

#include "base/format.h"

namespace battle_screen {

class BattleHudScreen;

/// The self-check: what the template wires, what takes clicks, and what the art covers.
std::string DescribeWiring(const BattleHudScreen& screen);
std::string DescribeIntentGate(const BattleHudScreen& screen);
std::string DescribeBattleArtOverlaps(const BattleHudScreen& screen);

/// One `entry`, of the index and the description, for each item of a list that may have gaps.
template <class List, class Describe>
std::string DescribeEach(const List& items, base::FormatText<int, std::string> entry, std::string_view gap,
                         Describe describe) {
    std::string text;
    int index = 0;
    for (const auto& item : items)
        text += base::Format<int, std::string>(entry, index++, item ? describe(item) : std::string(gap));
    return text;
}

}  // namespace battle_screen
