/*
 * Caps how many cards of one kind may be played each turn, with an expiry round that is checked
 * only when a play is asked about.
 */
#include "battle/deck/play_limit.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "battle/deck/deck_text.h"

namespace battle {

void PlayLimit::Set(rules::CardKind kind, int limit, int turns, int round) {
    _playLimitCount = std::max(0, limit);
    if (_playLimitCount == 0) return;
    turns = std::max(1, turns);
    _playLimitKind = kind;
    // Set in round 3 for 2 turns, this gives 5: rounds 3 to 5 are limited, and a query in round 6
    // lifts it.
    _playLimitUntilRound = base::SaturatingAdd(round, turns);
    base::LogInfo("[DeckManager] 出牌限制生效：接下来 {} 个玩家回合，每回合最多打出 {} 张{}。", turns, limit,
                  KindName(kind));
}

bool PlayLimit::Forbids(rules::CardKind kind, std::optional<int> round) {
    const bool concerned = _playLimitCount > 0 && kind == _playLimitKind;
    if (!round || (concerned && *round > _playLimitUntilRound)) {
        Clear();
        return false;
    }
    return concerned && _limitedCardsPlayedThisTurn >= _playLimitCount;
}

}  // namespace battle
