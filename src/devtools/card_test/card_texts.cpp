/*
 * Puts a card into words for the panel and the log. Each function first checks for a null or empty
 * card and answers with a placeholder, so callers may pass one without a check of their own.
 */
#include "devtools/card_test/card_texts.h"

#include "base/format.h"
#include "base/text.h"
#include "rules/cards/card_instance.h"

namespace devtools {
namespace {

constexpr const char* NoData = "（没有数据）";

bool IsKnown(const rules::CardPtr& card) {
    return card && !card->IsEmpty();
}

}  // namespace

std::string CardTitle(const rules::CardPtr& card) {
    if (!IsKnown(card)) return "（未知卡牌）";
    return card->DisplayName() + (card->IsUpgraded() ? "（已升级）" : "");
}

std::string CardStats(const rules::CardPtr& card) {
    if (!IsKnown(card)) return NoData;
    // The cost, kind, target, base value and hit count are present for any known card; the traits
    // after them appear only when set.
    std::string text = base::Format("{} 费 · {} · {} · 基础值 {} × {} 段", card->Cost(), card->Kind(),
                                    card->Targeting(), card->BaseValue(), card->HitCount());
    if (card->Exhaust()) text += " · 消耗";
    if (card->IsRetained()) text += " · 保留";
    if (card->IsInnate()) text += " · 先天";
    return text;
}

std::string CardDescription(const rules::CardPtr& card) {
    if (!IsKnown(card)) return NoData;
    if (card->Description().empty()) return "（卡面没有写描述）";
    // The pair \r\n is replaced first. The other order would leave a stray \r before the slash.
    return base::ReplaceAll(base::ReplaceAll(card->Description(), "\r\n", " / "), "\n", " / ");
}

}  // namespace devtools
