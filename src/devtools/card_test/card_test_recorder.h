#pragma once

#include <optional>

#include "base/event.h"
#include "battle/fight/battle_state.h"
#include "devtools/card_test/changes.h"
#include "rules/cards/card_types.h"

namespace devtools {

class CardTestLog;
struct TestBench;

/// Keeps the running account of a battle. Each record tells what differs from a baseline and then becomes the
/// baseline; the plays of one frame share one comparison.
class CardTestRecorder {
public:
    CardTestRecorder(const TestBench& bench, CardTestLog& log) : _bench(bench), _log(log) {}

    /// Listens to the bench's battle.
    void Attach();
    /// Stops listening, and writes out the plays that were waiting.
    void Detach();

    /// Once a frame, after everything else: the plays, then the battle's end or whatever else has changed.
    void ReportFrame();
    /// Records a refused play, unless the one before was refused for the same reason.
    void PollPlayRejection();
    void WriteBattleStart();
    void WriteCurrentState(std::string_view reason);

    void RefreshBaseline();
    // These keep a change that has a record of its own from being reported again. The energy steps stay.
    void RetakeSnapshots() { _before = Capture(); }
    void RetakeDeckSnapshot();

private:
    struct PendingPlay {
        rules::CardPtr card;
        int round;
    };

    BattleSnapshot Capture() const;
    /// Makes the present the baseline.
    Changes TakeChanges(int costDeductions);
    void FlushPendingPlays();
    void WriteIdleDiff();
    void WriteTurnStart(engine::Ref<battle::Combatant> actor);
    void WriteBattleEnd(battle::BattleState result);

    const TestBench& _bench;
    CardTestLog& _log;
    std::vector<base::Subscription> _subscriptions;
    BattleSnapshot _before;
    EnergyTrail _energy;
    std::vector<PendingPlay> _pending;
    std::optional<battle::BattleState> _unreportedEnd;
    std::string _lastRejection;
    int _playCounter = 0;
    int _autoCounter = 0;
};

}  // namespace devtools
