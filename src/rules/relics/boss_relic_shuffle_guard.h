#pragma once

#include <vector>

namespace rules {

class RelicData;

/// 褪黑素's limit on shuffles. A turn's window runs from one player turn start to the next.
class BossRelicShuffleGuard {
public:
    /// 0 means unlimited.
    static int Limit();
    /// Counted only while there is a limit.
    static int ShufflesThisTurn();
    static bool IsShuffleBlocked();

    static void BeginTurn(const std::vector<const RelicData*>& relics);
    /// False when the shuffle must be skipped.
    static bool TryConsumeShuffle();
    static void LogSkipped();
    static void Clear();
};

}  // namespace rules
