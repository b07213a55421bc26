#pragma once

#include "base/enum_names.h"

namespace ui {

/// What the battle's pause page can do.
BASE_ENUM(RewardExitAction, OpenPausePage, ResumeBattle, RestartBattle, ReturnToMainMenu);

/// Raised by the reward panel while it is open, so that the pause page cannot lead away from unclaimed rewards.
class RewardGate {
public:
    static bool IsActive();
    static void Activate();
    static void Deactivate();
    static bool Blocks(RewardExitAction action);
};

}  // namespace ui
