/*
 * Decides whether a newcomer may join a node, by asking its `Excludes` about the components there;
 * one without `IExclusive` is never refused.
 */
#include "engine/scene/one_per_node.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

bool IsPlaceTaken(const Node& node, const Component& newcomer) {
    const auto* exclusive = dynamic_cast<const IExclusive*>(&newcomer);
    return exclusive && std::ranges::any_of(node.GetAll<Component>(), [&](Ref<Component> present) {
               return !present->IsDoomed() && exclusive->Excludes(*present);
           });
}

}  // namespace engine
