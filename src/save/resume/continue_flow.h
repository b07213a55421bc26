#pragma once

#include <functional>

#include "save/resume/continue_plan.h"

namespace save {

/// The first half of a continue: checks the record, restores its run and hands the plan to `beginLanding`, which
/// starts the scene load or throws. On false the game is as it was before, and `error` is for the player.
bool TryBeginContinue(const SaveSlotData& data, const std::function<void(const ContinuePlan&)>& beginLanding,
                      std::string& error);

}  // namespace save
