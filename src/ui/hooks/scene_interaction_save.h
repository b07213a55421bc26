#pragma once

#include <functional>

#include "base/enum_names.h"

namespace ui {

/// The events of a floor that may ask for a save.
/// `OfferStep` is a step taken in an open reward or shop: a claim, a purchase, a removal.
BASE_ENUM(SceneInteractionKind, Unknown, ShopOpen, ShopClose, ShopBuy, CampfireEnter, CampfireExit, CampfireRest,
          CampfireForge, BattleWrapUp, RewardFlowEnd, FloorExitUsed, DialogueConsumed, OfferStep);

/// How shops, campfires and encounters ask for a save. Whether the event is worth one is the save system's decision.
class SceneInteractionSave {
public:
    /// The save system's side. It is emptied when the game starts, and nothing is saved until it is plugged in.
    static inline std::function<bool(SceneInteractionKind)> Handler;

    /// Whether a scene point was written.
    static bool Request(SceneInteractionKind kind) { return Handler && Handler(kind); }
};

}  // namespace ui
