/*
 * Holds the player's energy and a list of callbacks whose results add up to a turn's bonus. The
 * pool owns the list and handles hold weak pointers, so a handle used after the pool is gone does
 * nothing.
 */
#include "battle/deck/energy_pool.h"

#include <algorithm>
#include <utility>

#include "base/guarded.h"
#include "base/numbers.h"

namespace battle {

void RegenHandle::Dispose() {
    // Both pointers are emptied as they are read, so a second call finds no list and does nothing.
    const auto providers = std::exchange(_providers, {}).lock();
    const auto provider = std::exchange(_provider, {}).lock();
    if (providers) std::erase(*providers, provider);
}

base::Subscription TurnStartRegenEvent::Subscribe(std::function<void(DeckManager&)> handler) {
    return _event.Subscribe([handler = std::move(handler)](DeckManager& deck) {
        base::Guarded("[DeckManager] TurnStartRegen 的一个订阅者抛异常：", [&] { handler(deck); });
    });
}

void EnergyPool::Set(int value) {
    value = std::max(0, value);
    // The new value is stored before the event goes out, so a listener that reads `Current()` sees
    // it.
    if (std::exchange(_energy, value) != value) _changed.Raise(value);
}

void EnergyPool::Gain(int amount) {
    // A negative amount drains: 3 with -5 gives -2, which `Set` raises to 0.
    Set(base::SaturatingAdd(_energy, amount));
}

void EnergyPool::Refill(int maximum) {
    _maxEnergy = maximum;
    Set(maximum);
}

RegenHandle EnergyPool::AddBonus(EnergyProvider provider) {
    if (!provider) {
        base::LogWarning("[DeckManager] AddTurnEnergyBonus 收到了 null，已忽略。");
        return {};
    }
    _regenSubscribers->push_back(std::make_shared<EnergyProvider>(std::move(provider)));
    return {_regenSubscribers, _regenSubscribers->back()};
}

int EnergyPool::Bonus() const {
    int bonus = 0;
    const EnergyProviderList providers = *_regenSubscribers;  // A provider may dispose of itself.
    for (const auto& provider : providers) {
        base::Guarded("[DeckManager] 每回合能量加成的一个订阅者抛异常，已跳过它：",
                      [&] { bonus = base::SaturatingAdd(bonus, (*provider)()); });
    }
    return bonus;
}

}  // namespace battle
