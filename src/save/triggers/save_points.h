#pragma once

#include "base/enum_names.h"

// Writing the two kinds of save point. Each function answers whether the slot was written, and logs why not.
namespace save {

class SlotFile;

BASE_ENUM(SaveWriteKind, None, Scene, Battle);

constexpr SaveWriteKind DecideWriteKind(bool hasRun, bool battleRunning) {
    if (!hasRun) return SaveWriteKind::None;
    return battleRunning ? SaveWriteKind::Battle : SaveWriteKind::Scene;
}

/// The live run; a continue lands in the active scene.
bool WriteScenePoint(const SlotFile& slot);
/// The run as it was when the battle started; a continue fights that battle again. A battle that could not be
/// replayed is saved as a scene point.
bool WriteBattlePoint(const SlotFile& slot);

}  // namespace save
