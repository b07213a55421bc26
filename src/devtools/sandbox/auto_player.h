#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "rules/cards/card_types.h"

namespace engine {
class Node;
}

namespace battle {
class DeckManager;
class FightManager;
class RoundsManager;
}  // namespace battle

namespace devtools {

/// Plays a battle for the sandbox: each turn the hand from its last card to its first, at the weakest enemy, with no
/// choice of parts or cards. It waits on the real clock, because the battle screen stops the game's.
class AutoPlayer {
public:
    struct Options {
        float stepDelay;
        float actionTimeout;
        bool logTurns;
    };

    static constexpr int MaxSteps = 500;
    static constexpr int MaxTriesPerTurn = 200;

    AutoPlayer(engine::Ref<battle::FightManager> fight, engine::Ref<battle::DeckManager> deck, Options options)
        : _fight(fight), _deck(deck), _options(options) {}

    /// Until the battle is over or gone, stands still or has taken `MaxSteps`. The player must outlive the routine.
    engine::Routine AutoPlayRoutine();

    /// The first living enemy with the least health; none for a card that needs no target.
    engine::Ref<engine::Node> PickTarget(const rules::CardPtr& card) const;
    static std::string DescribeActor(engine::Ref<battle::RoundsManager> rounds);

private:
    engine::Routine WaitUntilActionable();
    engine::Routine PlayPlayerTurn();
    engine::Routine WaitForEnemyTurn();
    engine::Routine Pause() const;

    bool TryPlay(rules::CardPtr card);
    /// The battle can be cleared away during any wait.
    bool IsGone() const { return !_fight || !_deck; }
    bool IsOver() const;
    bool IsEnemyActing() const;
    void LogStep(int step) const;
    void LogTurnStart() const;
    void LogTurnEnd(int played) const;
    void ReportEnemyTimeout() const;

    engine::Ref<battle::FightManager> _fight;
    engine::Ref<battle::DeckManager> _deck;
    Options _options;
    bool _waitTimedOut = false;
};

}  // namespace devtools
