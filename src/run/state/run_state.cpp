/*
 * Holds the current run in one file-wide record, which the static methods read and change. A run
 * begins with a reset and is then filled from the battle setup; battles take their health from it
 * and write the remainder back through CaptureFrom. Capture and RestoreFrom join the record with
 * the state kept elsewhere, such as pool progress, scene marks and open offers, so that a save
 * covers them together.
 */
#include "run/state/run_state.h"

#include "base/format.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "battle/enemies/monster_pool.h"
#include "battle/launch/battle_setup.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/card_upgrades.h"
#include "rules/cards/deck_config.h"
#include "rules/relics/relic_data.h"
#include "run/marks/boss_relic_offers.h"
#include "run/marks/scene_marks.h"
#include "run/random/random_manager.h"
#include "run/rewards/boss_relic_rules.h"
#include "run/rewards/relic_pool.h"
#include "run/rewards/reward_roller.h"
#include "run/state/open_offers.h"
#include "run/state/run_record.h"
#include "run/state/run_snapshot.h"

namespace run {
namespace {

RunRecord record;

}  // namespace

bool RunState::HasRun() {
    return record.hasRun;
}

void RunState::Reset() {
    // Puts every value back to its default, including the starting gold and floor 1, without
    // raising GoldChanged.
    record = {};
    // These stores live outside the record, so each must be cleared here or it would carry over
    // into the next run.
    RelicPoolProgress::BeginRun();
    MonsterPoolProgress::BeginRun();
    rules::TempCardUpgrades::Clear();
    SceneMarks::Clear();
    OpenOffers::Clear();
}

void RunState::StartNewRun(const battle::BattleSetup* setup) {
    Reset();
    record.hasRun = true;
    // Without a setup the run still exists, with 1 of 1 health and an empty deck.
    record.maxHealth = record.currentHealth = setup ? setup->PlayerMaxHealth() : 1;
    if (setup) {
        if (setup->HasDeck()) record.deck = setup->Deck()->BuildInstances();
        record.assemblyBuffs = setup->AssemblyBuffs();
        // Goes through AddRelic so that OnAcquired runs. Health, deck and buffs are already set,
        // so nothing a relic changes in them is overwritten.
        for (const rules::RelicData* relic : setup->StartingRelics()) AddRelic(relic);
    }
    SyncMasterSeedFromRandomManager();
}

int RunState::EnsureRun(const battle::BattleSetup* setup) {
    // An existing run is kept as it is, and the setup is then ignored.
    if (!HasRun()) StartNewRun(setup);
    return MaxHealth();
}

void RunState::ResetStaticsOnLoad() {
    GoldChanged.Clear();
    Reset();
}

std::string RunState::Describe() {
    if (!HasRun()) return "整局状态：还没开始（第一场战斗会用 BattleSetup 初始化）";
    const auto upgraded = std::ranges::count_if(record.deck, &rules::CardInstance::IsUpgraded);
    return base::Format("整局状态：第 {0} 层　血量 {1}/{2}　金币 {3}　", Floor(), CurrentHealth(), MaxHealth(),
                        Gold()) +
           base::Format("牌组 {0} 张（其中已敲 {1} 张）　", record.deck.size(), upgraded) +
           base::Format("已装配义体 {0}/{1} 个　遗物 {2} 个　", record.assembledParts.size(), rules::CyberPartCount,
                        record.relics.size()) +
           base::Format("稀有保底 {0}%　", RareChancePercent()) + "本局种子 " +
           (HasMasterSeed() ? std::to_string(MasterSeed()) : "未定");
}

int RunState::MasterSeed() {
    return record.masterSeed;
}

void RunState::SetMasterSeed(int seed) {
    record.masterSeed = seed;
}

void RunState::SyncMasterSeedFromRandomManager() {
    const engine::Ref<RandomManager> manager = RandomManager::Instance();
    // With no manager, or one without a run, the seed stays as it was.
    if (manager && manager->HasRun()) SetMasterSeed(manager->Seed());
}

int RunState::Floor() {
    return record.floor;
}

void RunState::SetFloor(int floor) {
    record.floor = std::max(1, floor);
}

void RunState::AdvanceFloor() {
    // Saturates, so the highest int stays put instead of overflowing to a negative floor.
    SetFloor(base::SaturatingAdd(Floor(), 1));
}

int RunState::PrepareForBattle(const battle::BattleSetup* setup, int requestMaxHealth) {
    // With neither a setup nor a run, the battle gets the requested health, at least 1, and no run
    // is created. A run without a setup simply answers its own maximum.
    return setup || HasRun() ? EnsureRun(setup) : std::max(1, requestMaxHealth);
}

int RunState::HealthForNextBattle() {
    // At least 1 even when a damaged save gave the run no health at all.
    return HasRun() ? std::max(1, std::min(MaxHealth(), CurrentHealth())) : 1;
}

bool RunState::ShouldUseRunDeck() {
    return HasRun() && !record.deck.empty();
}

void RunState::CaptureFrom(engine::Ref<battle::Combatant> player) {
    // Takes over only the current health. It is not capped at the run's maximum here;
    // HealthForNextBattle does that.
    if (player && player->Health()) record.currentHealth = std::max(0, player->Health()->CurrentHealth());
}

int RunState::MaxHealth() {
    return record.maxHealth;
}

int RunState::CurrentHealth() {
    return record.currentHealth;
}

void RunState::Heal(int amount) {
    // The sum saturates and SetHealth then caps it: 70 of 80 healed by 20 ends at 80. Zero and
    // negative amounts do nothing.
    if (amount > 0) SetHealth(base::SaturatingAdd(CurrentHealth(), amount));
}

void RunState::SetHealth(int value) {
    record.currentHealth = base::Clamp(value, 0, MaxHealth());
}

int RunState::FullHeal() {
    // Answers the health from before the heal: at 30 of 80 it returns 30 and leaves 80.
    return std::exchange(record.currentHealth, MaxHealth());
}

void RunState::IncreaseMaxHealth(int amount) {
    if (amount <= 0) return;
    record.maxHealth = base::SaturatingAdd(MaxHealth(), amount);
    // Rises by the same amount, so the missing health stays the same: 50 of 80 raised by 10
    // becomes 60 of 90.
    record.currentHealth = base::SaturatingAdd(CurrentHealth(), amount);
}

const DeckList& RunState::DeckInstances() {
    return record.deck;
}

void RunState::AddCard(rules::CardPtr instance) {
    if (instance) record.deck.push_back(std::move(instance));
}

rules::CardPtr RunState::AddCardFromData(const rules::CardData* data) {
    // The returned pointer refers to the instance in the deck, so changes made through it change
    // the run's card.
    return data ? record.deck.emplace_back(rules::MakeCard(data)) : nullptr;
}

bool RunState::RemoveCard(rules::CardPtr instance) {
    // Looks for this very instance, not for a card with the same data, so other copies stay in the
    // deck.
    const auto found = std::ranges::find(record.deck, instance);
    if (found == record.deck.end()) return false;
    record.deck.erase(found);
    return true;
}

const PartList& RunState::AssembledParts() {
    return record.assembledParts;
}

bool RunState::HasAssembly(rules::CyberPart part) {
    return base::Contains(record.assembledParts, part);
}

const rules::CyberAssemblyBuffData* RunState::AssemblyBuffOf(rules::CyberPart part) {
    return rules::EntryFor(record.assemblyBuffs, part);
}

void RunState::AddAssembly(rules::CyberPart part) {
    base::AddOnce(record.assembledParts, part);
}

bool RunState::AddAssemblyFromReward(rules::CyberPart part, int& convertedGold) {
    convertedGold = BossRelicRules::PartConversionGold(record.relics);
    // A positive amount means the part is paid out in gold and not assembled. The result is true
    // only when the part was taken, even if the run already had it.
    if (convertedGold > 0) {
        AddGold(convertedGold);
        return false;
    }
    AddAssembly(part);
    return true;
}

void RunState::ClearAssembly() {
    record.assembledParts.clear();
}

int RunState::Gold() {
    return record.gold;
}

void RunState::AddGold(int amount) {
    if (amount == 0) return;
    // Never goes below 0: 30 gold with -50 added leaves 0. The event follows the change, so
    // listeners read the new total.
    record.gold = std::max(0, base::SaturatingAdd(Gold(), amount));
    GoldChanged.Raise();
}

bool RunState::SpendGold(int amount) {
    // Checked before anything is taken, because AddGold would silently stop at 0 and hide the
    // shortfall.
    if (Gold() < amount) return false;
    if (amount > 0) AddGold(-amount);
    return true;
}

const RelicList& RunState::OwnedRelics() {
    return record.relics;
}

bool RunState::HasRelic(const rules::RelicData* relic) {
    return base::Contains(record.relics, relic);
}

void RunState::AddRelic(const rules::RelicData* relic) {
    // AddOnce is true only for a relic that was not owned yet, so a repeat does not run OnAcquired
    // again. The relic is already in the list when it runs.
    if (relic && !relic->IsErrorRelic() && base::AddOnce(record.relics, relic)) relic->OnAcquired();
}

int RunState::RareChancePercent() {
    return record.rareChancePercent;
}

void RunState::SetRareChancePercent(int value) {
    record.rareChancePercent = RewardRoller::ClampPercent(value);
}

RunStateSnapshot RunState::Capture() {
    RunStateSnapshot snapshot;
    record.WriteTo(snapshot);
    snapshot.bossOfferedRelics = BossRelicOffers::Export();
    snapshot.consumedSceneObjects = SceneMarks::CaptureAll();
    snapshot.monsterPoolMarks = MonsterPoolProgress::Current().Export(&battle::MonsterPool::Id);
    snapshot.relicPoolMarks = RelicPoolProgress::Current().Export(&RelicPool::Id);
    snapshot.openOffers = OpenOffers::Export();
    return snapshot;
}

int RunState::RestoreFrom(const RunStateSnapshot& snapshot, const RunStateAssetResolver& resolver) {
    int skipped = 0;
    // Replaces the whole record, so nothing of the previous run's values remains. GoldChanged is
    // not raised.
    record = RunRecord::ReadFrom(snapshot, resolver, skipped);
    skipped += BossRelicOffers::Import(snapshot.bossOfferedRelics, resolver.Relic);
    SceneMarks::Restore(snapshot.consumedSceneObjects);
    skipped += MonsterPoolProgress::Current().Import(snapshot.monsterPoolMarks, resolver.MonsterPool);
    skipped += RelicPoolProgress::Current().Import(snapshot.relicPoolMarks, resolver.RelicPool);
    // Replaces the open offers even when the snapshot has none, and adds their losses to the same
    // total.
    skipped += OpenOffers::Import(snapshot.openOffers, resolver);
    return skipped;
}

}  // namespace run
