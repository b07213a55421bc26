#pragma once

#include <optional>
#include <string>

namespace battle {

/// The run's master seed, while the scene's random manager is running.
std::optional<int> RunningSeed();
/// Tells a person what it takes to replay this battle.
std::string DescribeSeed(int battleIndex);

/// Gives one fight its own random streams, so that its index always replays the same draws.
class BattleRandomContext {
public:
    /// Without a random manager the battle goes on with shared streams, and says so once.
    void Begin(int battleIndex);
    void End();

private:
    bool _warnedNoRandomManager = false;
};

}  // namespace battle
