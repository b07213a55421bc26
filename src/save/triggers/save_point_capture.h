#pragma once

#include "save/slot/slot_builder.h"

namespace battle {
struct BattleRequest;
}

namespace save {

/// The start of the latest battle. It waits in memory, and is written only if the player leaves that battle.
class PendingBattleSnapshot {
public:
    static void Arm(BattleStart start);
    static void Disarm();
    static bool IsArmed() { return Current() != nullptr; }
    /// Null while it is disarmed.
    static const BattleStart* Current();
};

/// Arms `PendingBattleSnapshot` as each battle is about to start.
class SavePointCapture {
public:
    static void CaptureForBattle(const battle::BattleRequest& request, int battleIndex);
    static void Clear() { PendingBattleSnapshot::Disarm(); }
    static void ResetOnPlay();
};

}  // namespace save
