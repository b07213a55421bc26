/*
 * Keeps one shared list of the objects in the player's reach and picks the one that an interaction
 * should go to. Objects add and remove themselves; the list only holds references, so PickBest
 * passes over entries that are gone or not usable now.
 */
#include "encounters/map/map_interactables.h"

#include <vector>

#include "base/lists.h"
#include "base/numbers.h"

namespace encounters {
namespace {

using Entry = engine::Ref<IMapInteractable>;

std::vector<Entry>& InRange() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void MapInteractables::Register(Entry target) {
    // A repeated registration adds no second entry.
    if (target) base::AddOnce(InRange(), target);
}

void MapInteractables::Unregister(Entry target) {
    std::erase(InRange(), target);
}

bool MapInteractables::Contains(Entry target) {
    return target && base::Contains(InRange(), target);
}

int MapInteractables::Count() {
    return base::Count(InRange());
}

void MapInteractables::Clear() {
    InRange().clear();
}

Entry MapInteractables::PickBest(engine::Vec2 playerPosition) {
    Entry best;
    int bestPriority = 0;
    float bestSquaredDistance = 0;
    for (const Entry& entry : InRange()) {
        if (!entry || !entry->CanInteract()) continue;
        const int priority = entry->InteractPriority();
        const engine::Vec2 gap = entry->InteractAnchor() - playerPosition;
        const float squaredDistance = gap.x * gap.x + gap.y * gap.y;
        // Priority 30 at distance 5 beats priority 10 at distance 1. Squared distances order the
        // same as real ones, and the strict comparisons leave a full tie with the earlier entry.
        if (!best || priority > bestPriority || (priority == bestPriority && squaredDistance < bestSquaredDistance)) {
            best = entry;
            bestPriority = priority;
            bestSquaredDistance = squaredDistance;
        }
    }
    return best;
}

}  // namespace encounters
