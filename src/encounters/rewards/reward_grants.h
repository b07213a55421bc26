#pragma once

#include <string>
#include <vector>

#include "run/rewards/reward_roll.h"

// What a rolled reward does to the run. Each function answers what there is to log about it.
namespace encounters {

struct RewardClaim;

/// The part of a reward that needs no choice: its gold, and the new chance of a rare card.
std::vector<std::string> GrantGoldAndPity(const run::RewardRoll& roll);

std::string GrantClaim(const run::RewardRoll& roll, const RewardClaim& claim);

}  // namespace encounters
