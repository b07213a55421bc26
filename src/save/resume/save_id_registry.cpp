/*
 * Finds the asset behind an id from a save. The shared registry is loaded once, optionally widened
 * by a scan of the game's assets, and then indexed into one map per kind of asset. The typed
 * look-ups and the resolver all go through one template, which builds the index if that has not
 * happened yet. Entries that cannot be indexed are set aside as readable problems instead of
 * stopping the load. The index, the problems and the warning flag are mutable, because look-ups
 * run on a const registry.
 */
#include "save/resume/save_id_registry.h"

#include <algorithm>

#include "base/guarded.h"
#include "base/lists.h"
#include "base/scope.h"
#include "base/text.h"
#include "battle/enemies/enemy_data.h"
#include "battle/enemies/monster_pool.h"
#include "engine/assets/assets.h"
#include "engine/assets/field_visitor.h"
#include "rules/cards/card_data.h"
#include "rules/cyber/cyber_buffs.h"
#include "rules/relics/relic_data.h"
#include "run/rewards/relic_pool.h"

namespace save {
namespace {

using base::Format;
using engine::Assets;

const SaveIdRegistry* instance = nullptr;
bool loadTried = false;

// Both the index keys and the ids looked up pass through here. A change applied to only one side
// would make known ids unfindable.
std::string NormalizeId(std::string_view id) {
    return base::FoldCase(base::Trim(id));
}

// The cast decides by the asset's real type. An asset that failed to load or is of another kind
// casts to null and is passed over.
template <class T>
void AddIfItFits(std::vector<const T*>& list, const engine::Asset* asset) {
    if (const auto* entry = dynamic_cast<const T*>(asset)) base::AddOnce(list, entry);
}

}  // namespace

// The flag marks the attempt, not its success: after a failed load, later calls answer null at
// once, with no second load or warning. `ResetOnPlay` allows a new attempt.
const SaveIdRegistry* SaveIdRegistry::Instance() {
    if (!base::FirstTime(loadTried)) return instance;
    const auto* authored = Assets::Load<SaveIdRegistry>(ResourcePath);
    if (!authored) {
        LogWarning(Format("找不到资源 {} —— 读档时按 id 找资产会全部失败。跑{} 生成它。", ProjectPath, GeneratorHint),
                   WarnSink);
        return nullptr;
    }
    instance = authored->scanContent ? authored->WithScannedContent() : authored;
    instance->EnsureIndex();
    // This uses up the registry's one warning, so later look-ups in its empty tables stay silent.
    if (instance->Count() == 0) instance->WarnUnavailableOnce("六张表");
    return instance;
}

void SaveIdRegistry::ResetOnPlay() {
    instance = nullptr;
    loadTried = false;
    WarnSink = nullptr;
}

// Starts from the authored lists and appends what the scan finds. Authored entries therefore keep
// the lower positions, and win when a scanned asset carries the same id.
const SaveIdRegistry* SaveIdRegistry::WithScannedContent() const {
    SaveIdEntries found = _entries;
    for (const std::string& path : Assets::List("", ".json")) {
        // The added slash limits the match to whole folder names: "ui" skips "ui/a.json" but not
        // "uikit/a.json".
        const auto holdsIt = [&](const std::string& folder) { return path.starts_with(folder + "/"); };
        if (std::ranges::any_of(skippedFolders, holdsIt)) continue;
        const auto* asset = Assets::Load<engine::Asset>(path);
        // Each list is offered the same asset, and the type check inside picks the ones that take
        // it.
        AddIfItFits(found.cards, asset);
        AddIfItFits(found.relics, asset);
        AddIfItFits(found.buffs, asset);
        AddIfItFits(found.enemies, asset);
        AddIfItFits(found.monsterPools, asset);
        AddIfItFits(found.relicPools, asset);
    }
    // A loaded asset is read-only, so the full lists go into a registry of their own.
    auto* filled = Assets::Create<SaveIdRegistry>(Name());
    filled->SetEntries(std::move(found));
    return filled;
}

// Builds one table in list order. The positions in the messages count from 0, so the first entry
// is reported as 0.
template <class T>
void SaveIdRegistry::IndexInto(const std::vector<const T*>& source, Index<T>& index) const {
    for (size_t i = 0; i < source.size(); ++i) {
        const T* entry = source[i];
        if (!entry) {
            _problems.push_back(Format("{}表第 {} 条是空引用（资产丢了？），已跳过。", index.label, i));
        } else if (base::IsBlank(entry->Id())) {
            _problems.push_back(Format("{}表第 {} 条的 id 为空，已跳过（存档里也写不出它）。", index.label, i));
        } else if (!index.byId.emplace(NormalizeId(entry->Id()), entry).second) {
            // `emplace` leaves an existing key alone, which is what makes the first entry win.
            // With " Slash" at 0 and "slash" at 4, both become one key and entry 4 is reported.
            _problems.push_back(Format("{}表里 id「{}」重复：第 {} 条被忽略（**取第一个**）。", index.label,
                                       base::Trim(entry->Id()), i));
        }
    }
}

void SaveIdRegistry::RebuildIndex() const {
    _indexed = true;
    // Assigning fresh indexes empties the maps and restores the labels from their defaults.
    _indexes = {};
    _problems.clear();
    IndexInto(Cards(), _indexes.cards);
    IndexInto(Relics(), _indexes.relics);
    IndexInto(Buffs(), _indexes.buffs);
    IndexInto(Enemies(), _indexes.enemies);
    IndexInto(MonsterPools(), _indexes.monsterPools);
    IndexInto(RelicPools(), _indexes.relicPools);
}

void SaveIdRegistry::EnsureIndex() const {
    if (!_indexed) RebuildIndex();
}

// The caller passes its index before it may have been built. That works because a rebuild assigns
// into the same `_indexes` member, so the reference stays valid and sees the filled map.
template <class T>
const T* SaveIdRegistry::TryGet(const Index<T>& index, std::string_view id) const {
    if (base::IsBlank(id)) return nullptr;
    EnsureIndex();
    if (index.byId.empty()) WarnUnavailableOnce(index.label);
    const auto found = index.byId.find(NormalizeId(id));
    return found == index.byId.end() ? nullptr : found->second;
}

// One flag serves all six tables: after the first warning the others stay silent until
// `SetEntries` clears it.
void SaveIdRegistry::WarnUnavailableOnce(std::string_view label) const {
    if (!base::FirstTime(_warnedUnavailable)) return;
    LogWarning(
        Format(
            "id 注册表里「{}」这张表是空的（或菜单 Tools/存档/生成 id 注册表 还没跑）——读档时按 id 找这类资产会全部失败。",
            label),
        WarnSink);
}

const rules::CardData* SaveIdRegistry::TryGetCard(std::string_view id) const {
    return TryGet(_indexes.cards, id);
}

const rules::RelicData* SaveIdRegistry::TryGetRelic(std::string_view id) const {
    return TryGet(_indexes.relics, id);
}

const rules::BuffData* SaveIdRegistry::TryGetBuff(std::string_view id) const {
    return TryGet(_indexes.buffs, id);
}

const battle::EnemyData* SaveIdRegistry::TryGetEnemy(std::string_view id) const {
    return TryGet(_indexes.enemies, id);
}

const battle::MonsterPool* SaveIdRegistry::TryGetMonsterPool(std::string_view id) const {
    return TryGet(_indexes.monsterPools, id);
}

const run::RelicPool* SaveIdRegistry::TryGetRelicPool(std::string_view id) const {
    return TryGet(_indexes.relicPools, id);
}

// The lambdas hold a bare `this`, so the resolver must not be used after the registry is gone.
run::RunStateAssetResolver SaveIdRegistry::CreateResolver() const {
    return {
        .Card = [this](const std::string& id) { return TryGetCard(id); },
        .Relic = [this](const std::string& id) { return TryGetRelic(id); },
        .AssemblyBuff =
            [this](const std::string& id) { return dynamic_cast<const rules::CyberAssemblyBuffData*>(TryGetBuff(id)); },
        .MonsterPool = [this](const std::string& id) { return TryGetMonsterPool(id); },
        .RelicPool = [this](const std::string& id) { return TryGetRelicPool(id); },
    };
}

// Rebuilds at once, since the old maps describe the replaced lists.
void SaveIdRegistry::SetEntries(SaveIdEntries entries) {
    _entries = std::move(entries);
    _warnedUnavailable = false;
    RebuildIndex();
}

// Counts list entries as they stand, including null, blank and duplicate ones that the index
// skips.
int SaveIdRegistry::Count() const {
    return static_cast<int>(_entries.cards.size() + _entries.relics.size() + _entries.buffs.size() +
                            _entries.enemies.size() + _entries.monsterPools.size() + _entries.relicPools.size());
}

// Indexing is what finds the problems, so it has to run before the list means anything.
const std::vector<std::string>& SaveIdRegistry::Problems() const {
    EnsureIndex();
    return _problems;
}

// Covers the authored data only. The index is derived from it and is built on first use.
void SaveIdRegistry::VisitFields(engine::FieldVisitor& visit) {
    visit("cards", _entries.cards);
    visit("relics", _entries.relics);
    visit("buffs", _entries.buffs);
    visit("enemies", _entries.enemies);
    visit("monsterPools", _entries.monsterPools);
    visit("relicPools", _entries.relicPools);
    visit("scanContent", scanContent);
    visit("skippedFolders", skippedFolders);
}

}  // namespace save
