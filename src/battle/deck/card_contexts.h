#pragma once

#include "rules/buffs/card_context.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_play_context.h"

// The records through which a card, and the buffs that listen for cards, learn what is going on.
namespace battle {

/// What every question to a card, and every play of it, starts from.
inline rules::CardPlayContext::Facts FactsOf(engine::Ref<engine::Node> caster, const rules::CardInstance& card) {
    return {.caster = caster, .kind = card.Kind(), .cardId = card.Id(), .isUpgraded = card.IsUpgraded()};
}

/// A card that is drawn or exhausted has neither target nor value.
inline rules::CardContext HookContextOf(engine::Ref<engine::Node> owner, const rules::CardInstance& card,
                                        engine::Ref<engine::Node> target = {}, int value = 0) {
    return {owner, target, card.Kind(), card.Id(), value};
}

}  // namespace battle
