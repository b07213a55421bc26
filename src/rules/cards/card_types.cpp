/*
 * Turns the card enums into display text, colours and one targeting rule. Each switch ends in a
 * default that also serves the plainest value, None or Basic, so an enumerator added later shows
 * as untargeted or basic until it gets a case of its own.
 */
#include "rules/cards/card_types.h"

namespace rules {

// An explicit list: a mode added to the enum counts as needing no choice until it is named here.
bool TargetModeExtensions::NeedsPlayerChoice(TargetMode mode) {
    return mode == TargetMode::SingleEnemy || mode == TargetMode::Part || mode == TargetMode::HandCard ||
           mode == TargetMode::DiscardCard;
}

std::string TargetModeExtensions::Describe(TargetMode mode) {
    switch (mode) {
        case TargetMode::SingleEnemy: return "单体敌人";
        case TargetMode::AllEnemies: return "所有敌人";
        case TargetMode::Self: return "自己";
        case TargetMode::Part: return "义体部位";
        case TargetMode::HandCard: return "一张手牌";
        case TargetMode::DiscardCard: return "弃牌堆里的一张牌";
        default: return "无目标";
    }
}

std::string CardRarityInfo::NameOf(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common: return "普通";
        case CardRarity::Uncommon: return "罕见";
        case CardRarity::Rare: return "稀有";
        default: return "基础";
    }
}

engine::Color CardRarityInfo::ColorOf(CardRarity rarity) {
    switch (rarity) {
        case CardRarity::Common: return CommonColor;
        case CardRarity::Uncommon: return UncommonColor;
        case CardRarity::Rare: return RareColor;
        default: return BasicColor;
    }
}

}  // namespace rules
