#pragma once

#include <string>

#include "base/event.h"
#include "engine/scene/ref.h"
#include "run/fwd.h"

namespace run {

struct RunStateAssetResolver;
struct RunStateSnapshot;

/// The one record of the current run. It outlives scenes, and its operations hold its numbers in range.
/// The lists it hands out are the live ones: walk a copy wherever a hook may change the run.
class RunState {
public:
    static constexpr int StartingGold = 200;

    /// Raised by `AddGold` and `SpendGold`, but not by a reset or a restore.
    static inline base::Event<> GoldChanged;

    // The run's life.

    static bool HasRun();
    /// No run, starting gold, and every run-scoped mark forgotten.
    static void Reset();
    /// Without a setup the player has 1 health and nothing else.
    static void StartNewRun(const battle::BattleSetup* setup);
    /// Starts a run unless one is going on; answers the maximum health.
    static int EnsureRun(const battle::BattleSetup* setup);
    /// Also drops the subscribers of `GoldChanged`.
    static void ResetStaticsOnLoad();
    static std::string Describe();

    /// 0 stands for none.
    static int MasterSeed();
    static bool HasMasterSeed() { return MasterSeed() != 0; }
    static void SetMasterSeed(int seed);
    static void SyncMasterSeedFromRandomManager();

    static int Floor();
    static void SetFloor(int floor);
    static void AdvanceFloor();

    // Battles.

    /// The player's maximum health for a battle. A setup starts the run if need be; `requestMaxHealth` serves only a
    /// battle outside any run.
    static int PrepareForBattle(const battle::BattleSetup* setup, int requestMaxHealth);
    /// A player who ended the last battle at 0 starts the next with 1.
    static int HealthForNextBattle();
    static bool ShouldUseRunDeck();
    /// Health is all that comes back from a battle.
    static void CaptureFrom(engine::Ref<battle::Combatant> player);

    // Health.

    static int MaxHealth();
    static int CurrentHealth();
    static void Heal(int amount);
    static void SetHealth(int value);
    /// Answers the health before.
    static int FullHeal();
    /// Raises the current health by as much.
    static void IncreaseMaxHealth(int amount);

    // The deck, in the order acquired.

    static const DeckList& DeckInstances();
    static void AddCard(std::shared_ptr<rules::CardInstance> instance);
    static std::shared_ptr<rules::CardInstance> AddCardFromData(const rules::CardData* data);
    /// Removes this very instance, not another copy of the card.
    static bool RemoveCard(std::shared_ptr<rules::CardInstance> instance);

    // Cyber parts, in the order assembled.

    static const PartList& AssembledParts();
    static bool HasAssembly(rules::CyberPart part);
    /// The buff that the part gives once it is assembled; null when the setup wired none.
    static const rules::CyberAssemblyBuffData* AssemblyBuffOf(rules::CyberPart part);
    static void AddAssembly(rules::CyberPart part);
    /// A part won or bought. False when a boss relic paid `convertedGold` in its place.
    static bool AddAssemblyFromReward(rules::CyberPart part, int& convertedGold);
    /// The slots keep their buffs.
    static void ClearAssembly();

    // Gold.

    static int Gold();
    /// A negative amount takes gold away, down to 0.
    static void AddGold(int amount);
    /// False, with nothing spent, when there is not enough.
    static bool SpendGold(int amount);

    // Relics, in the order acquired.

    static const RelicList& OwnedRelics();
    static bool HasRelic(const rules::RelicData* relic);
    /// Runs the relic's `OnAcquired`. An owned relic and the error relic are ignored.
    static void AddRelic(const rules::RelicData* relic);

    /// The pity chance of a rare card in the next reward.
    static int RareChancePercent();
    static void SetRareChancePercent(int value);

    // Saving.

    static RunStateSnapshot Capture();
    /// Replaces the whole run without running any relic's hook. Wild numbers are clamped; the answer is the number of
    /// entries that were skipped because they could not be placed.
    static int RestoreFrom(const RunStateSnapshot& snapshot, const RunStateAssetResolver& resolver);
};

}  // namespace run
