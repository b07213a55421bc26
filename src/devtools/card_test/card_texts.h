#pragma once

#include <string>

#include "rules/cards/card_types.h"

// How the card test panel and its log speak of a card.
namespace devtools {

/// "打击（已升级）"
std::string CardTitle(const rules::CardPtr& card);
/// "1 费 · Attack · SingleEnemy · 基础值 6 × 1 段 · 消耗"
std::string CardStats(const rules::CardPtr& card);
/// On one line.
std::string CardDescription(const rules::CardPtr& card);

}  // namespace devtools
