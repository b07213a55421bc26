#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace encounters {

/// Implemented by a component on a floor that the player uses with the interact key or button.
class IMapInteractable {
public:
    virtual ~IMapInteractable() = default;

    virtual bool CanInteract() const = 0;
    /// Shown above the player's head.
    virtual std::string InteractPrompt() const = 0;
    /// A higher one wins over any distance.
    virtual int InteractPriority() const = 0;
    /// The point in the world whose distance to the player decides between equal priorities.
    virtual engine::Vec2 InteractAnchor() const = 0;
    /// False when the object refused.
    virtual bool TryInteract() = 0;
};

/// The usable objects in whose zones the player stands, in the order they registered.
class MapInteractables {
public:
    static constexpr int PriorityPointsOfInterest = 30;
    static constexpr int PriorityFloorExit = 10;

    static void Register(engine::Ref<IMapInteractable> target);
    static void Unregister(engine::Ref<IMapInteractable> target);
    static bool Contains(engine::Ref<IMapInteractable> target);
    /// Usable or not.
    static int Count();
    static void Clear();
    static void ResetForNewSession() { Clear(); }

    /// The usable entry of the highest priority; among equals the nearest, and then the first to register.
    static engine::Ref<IMapInteractable> PickBest(engine::Vec2 playerPosition);
};

}  // namespace encounters
