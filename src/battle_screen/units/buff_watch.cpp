/*
 * Subscribes one callback to a container's three buff events and keeps the subscriptions, dropping
 * those of an earlier watch before the new container is looked at.
 */
#include "battle_screen/units/buff_watch.h"

#include "rules/buffs/buff_container.h"

namespace battle_screen {

void BuffWatch::Start(engine::Ref<rules::BuffContainer> container, const std::function<void()>& changed) {
    Stop();
    if (!container) return;
    for (auto* event : {&container->BuffAdded, &container->BuffRemoved, &container->BuffChanged}) {
        _subscriptions.push_back(event->Subscribe([changed](const auto&) { changed(); }));
    }
}

}  // namespace battle_screen
