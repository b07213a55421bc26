#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/event.h"

namespace battle {

class DeckManager;

/// Answers how much extra energy the coming turn gets.
using EnergyProvider = std::function<int()>;
using EnergyProviderList = std::vector<std::shared_ptr<EnergyProvider>>;

/// Takes a per-turn energy bonus away again. Merely dropping the handle leaves the bonus; it may outlive the battle.
class RegenHandle {
public:
    RegenHandle() = default;
    RegenHandle(std::weak_ptr<EnergyProviderList> providers, std::weak_ptr<EnergyProvider> provider)
        : _providers(std::move(providers)), _provider(std::move(provider)) {}

    void Dispose();

private:
    std::weak_ptr<EnergyProviderList> _providers;
    std::weak_ptr<EnergyProvider> _provider;
};

/// An event whose subscribers fail one by one: each failure is logged, and the rest are still called.
class TurnStartRegenEvent {
public:
    base::Subscription Subscribe(std::function<void(DeckManager&)> handler);
    void Raise(DeckManager& deck) const { _event.Raise(deck); }

private:
    base::Event<DeckManager&> _event;
};

/// The player's energy, which is never negative and has no cap, and the bonuses that raise each turn's refill.
class EnergyPool {
public:
    explicit EnergyPool(const base::Event<int>& changed) : _changed(changed) {}

    int Current() const { return _energy; }
    /// What the last refill gave.
    int Maximum() const { return _maxEnergy; }

    void Set(int value);
    void Gain(int amount);
    /// Whatever was left does not carry over.
    void Refill(int maximum);
    /// Back to nothing, without an event.
    void Reset() { _energy = _maxEnergy = 0; }

    RegenHandle AddBonus(EnergyProvider provider);
    void ClearBonuses() { _regenSubscribers->clear(); }
    /// Asks every provider anew.
    int Bonus() const;

private:
    const base::Event<int>& _changed;
    int _energy = 0;
    int _maxEnergy = 0;
    std::shared_ptr<EnergyProviderList> _regenSubscribers = std::make_shared<EnergyProviderList>();
};

}  // namespace battle
