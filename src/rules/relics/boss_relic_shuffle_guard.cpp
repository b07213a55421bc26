/*
 * Counts the shuffles of one player turn against a limit taken from the relics. BeginTurn sets the
 * limit and zeroes the count, and TryConsumeShuffle then spends from it. Both numbers are globals,
 * so they last until the next BeginTurn or Clear.
 */
#include "rules/relics/boss_relic_shuffle_guard.h"

#include "rules/relics/boss_relic_data.h"
#include "run/rewards/boss_relic_rules.h"

namespace rules {
namespace {

int shufflesThisTurn = 0;
int limit = 0;

}  // namespace

int BossRelicShuffleGuard::Limit() {
    return limit;
}

int BossRelicShuffleGuard::ShufflesThisTurn() {
    return shufflesThisTurn;
}

bool BossRelicShuffleGuard::IsShuffleBlocked() {
    return limit > 0 && shufflesThisTurn >= limit;
}

void BossRelicShuffleGuard::BeginTurn(const std::vector<const RelicData*>& relics) {
    shufflesThisTurn = 0;
    limit = run::BossRelicRules::ShuffleLimitPerTurn(relics);
}

bool BossRelicShuffleGuard::TryConsumeShuffle() {
    if (IsShuffleBlocked()) return false;
    // With a limit of 1, the first call counts to 1 and passes; the second is refused.
    if (limit > 0) ++shufflesThisTurn;
    return true;
}

void BossRelicShuffleGuard::LogSkipped() {
    base::LogWarning(BossRelicLogLine(
        BossRelicId::褪黑素,
        "本回合已经洗过 {0} 次牌了 —— 这一次洗牌被跳过（牌不会被清掉：抽牌堆里已有的牌照常抽，只是这次不做随机重排）。",
        limit));
}

void BossRelicShuffleGuard::Clear() {
    shufflesThisTurn = 0;
    limit = 0;
}

}  // namespace rules
