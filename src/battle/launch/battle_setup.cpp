/*
 * Describes the player's starting set-up for the logs, presents its fields to a visitor and keeps
 * the health it hands out above zero. The two free functions accept null and answer with a
 * placeholder text.
 */
#include "battle/launch/battle_setup.h"

#include "base/format.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"
#include "rules/cards/deck_config.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/relics/relic_data.h"

namespace battle {

// The stored field is left as it is: 80 gives 80, while 0 or -5 gives 1. `Describe` shows this
// value, not the raw one.
int BattleSetup::PlayerMaxHealth() const {
    return std::max(1, playerMaxHealth);
}

std::string BattleSetup::Describe() const {
    return base::Format("战斗配置「{}」：玩家 {} 血　牌组={}　背景={}　初始遗物 {} 个", Name(), PlayerMaxHealth(),
                        DescribeDeckAsset(deck), DescribeBackground(battleBackground), startingRelics.size());
}

void BattleSetup::VisitFields(engine::FieldVisitor& visit) {
    visit("playerMaxHealth", playerMaxHealth);
    visit("deck", deck);
    visit("battleBackground", battleBackground);
    visit("assemblyBuffs", assemblyBuffs);
    visit("fallbackBackgroundColor", fallbackBackgroundColor);
    visit("startingRelics", startingRelics);
}

std::string DescribeDeckAsset(const rules::DeckConfig* deck) {
    return deck ? deck->Name() : "【未配置】";
}

std::string DescribeBackground(const engine::Sprite* picture) {
    return picture ? picture->Name() : "自动生成纯色";
}

}  // namespace battle
