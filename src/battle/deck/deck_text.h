#pragma once

#include <string>

#include "rules/cards/card_types.h"

// How the deck's refusals and log lines speak of cards.
namespace battle {

class DeckManager;

/// "攻击牌"
std::string KindName(rules::CardKind kind);
/// "打击×5 / 防御+×1（共 6 张）", grouped in order of first appearance.
std::string DescribeCards(const rules::CardList& cards);
/// Energy, counters, pile sizes and the hand, on several lines.
std::string DescribeDeckState(const DeckManager& deck);
std::string DescribePileCounts(const DeckManager& deck);

}  // namespace battle
