/*
 * Keeps whether the visit's one free removal is spent, and spends it only after the run's deck has
 * given up the card.
 */
#include "encounters/shop/free_removal.h"

#include "base/log.h"
#include "encounters/shop/shop_texts.h"
#include "rules/cards/card_instance.h"
#include "run/state/run_state.h"

namespace encounters {

const char* FreeRemoval::RemoveLabelFor() const {
    return _used ? shop_text::RemoveLabelUsed : shop_text::RemoveLabelReady;
}

bool FreeRemoval::TryRemove(rules::CardPtr card, std::string_view failureEnding) {
    // A null card or a spent removal is refused silently, before the deck is touched.
    if (!card || _used) return false;
    if (!run::RunState::RemoveCard(card)) {
        base::LogWarning("[商店] 移除「{}」失败（牌组里没有这张实例？）{}", card->DisplayName(), failureEnding);
        return false;
    }
    _used = true;
    base::LogInfo("[商店] 免费移除了一张牌：「{}」→ 整局牌组 {} 张。", card->DisplayNameWithUpgrade(),
                  run::RunState::DeckInstances().size());
    return true;
}

}  // namespace encounters
