/*
 * Turns cards, piles and the deck's state into text for messages and logs. The functions only
 * read, and build on one another: `DescribeDeckState` includes the line from `DescribePileCounts`,
 * and both card listings take their names from `NamesOf`.
 */
#include "battle/deck/deck_text.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "rules/cards/card_instance.h"

namespace battle {
namespace {

std::vector<std::string> NamesOf(const CardList& cards) {
    std::vector<std::string> names;
    for (const CardPtr& card : cards) names.push_back(card ? card->DisplayNameWithUpgrade() : "(空牌)");
    return names;
}

}  // namespace

std::string KindName(rules::CardKind kind) {
    switch (kind) {
        case rules::CardKind::Attack: return "攻击牌";
        case rules::CardKind::Skill: return "技能牌";
        case rules::CardKind::Power: return "能力牌";
        case rules::CardKind::Status: return "状态牌";
        default: return "牌";
    }
}

std::string DescribeCards(const CardList& cards) {
    if (cards.empty()) return "（空）";
    std::vector<std::string> names = NamesOf(cards);
    std::vector<std::string> groups;
    // Each pass takes the first remaining name and erases all its equals; `std::erase` returns how
    // many went, which is the group's size. A, B, A gives "A×2 / B×1（共 3 张）". The name is copied
    // because erasing would overwrite a reference to the front.
    while (!names.empty()) {
        const std::string name = names.front();
        groups.push_back(base::Format("{}×{}", name, std::erase(names, name)));
    }
    return base::Format("{}（共 {} 张）", base::Join(groups, " / "), cards.size());
}

std::string DescribePileCounts(const DeckManager& deck) {
    return base::Format("抽牌堆 {} / 手牌 {} / 弃牌堆 {} / 消耗堆 {}", deck.DrawPileCount(), deck.HandCount(),
                        deck.DiscardPileCount(), deck.ExhaustPileCount());
}

std::string DescribeDeckState(const DeckManager& deck) {
    return base::Format("[DeckManager] {}\n能量 {}/{}  洗牌 {} 次  出牌 {} 张\n{}\n手牌：{}", deck.Name(),
                        deck.Energy(), deck.MaxEnergy(), deck.ShuffleCount(), deck.CardsPlayedThisBattle(),
                        DescribePileCounts(deck), base::Join(NamesOf(deck.Hand()), "、"));
}

}  // namespace battle
