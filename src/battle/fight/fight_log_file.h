#pragma once

#include <optional>

#include "base/event.h"

namespace battle {

class BattleLog;
class Roster;
struct BattleDigest;

/// One fight's use of the process-wide `BattleLogFile`: its header, its entries as they come, and its closing. Once a
/// later battle has begun the file, this one leaves it alone.
class FightLogFile {
public:
    void Begin(int battleIndex, const Roster& roster, BattleLog& log);
    /// Without a digest the file says that the battle was left unfinished. A second call does nothing.
    void End(const std::optional<BattleDigest>& digest);

private:
    bool OwnsFile() const;

    std::optional<int> _generation;
    base::Subscription _entryAdded;
};

}  // namespace battle
