#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "run/state/run_snapshot.h"
#include "save/save_log.h"

namespace rules {
class BuffData;
}

namespace battle {
class EnemyData;
}

namespace save {

/// Every asset that a save may name.
struct SaveIdEntries {
    std::vector<const rules::CardData*> cards;
    std::vector<const rules::RelicData*> relics;
    std::vector<const rules::BuffData*> buffs;
    std::vector<const battle::EnemyData*> enemies;
    std::vector<const battle::MonsterPool*> monsterPools;
    std::vector<const run::RelicPool*> relicPools;
};

/// Turns the ids in a save back into assets. Ids compare trimmed and ignoring case; of two assets with one id the
/// first counts. A look-up answers null for an unknown id.
class SaveIdRegistry final : public engine::Asset {
public:
    static constexpr std::string_view ResourcePath = "SaveIdRegistry";
    // For messages.
    static constexpr std::string_view ProjectPath = "assets/SaveIdRegistry.json";
    static constexpr std::string_view GeneratorHint = "菜单 Tools/存档/生成 id 注册表（扫描 assets）";

    static inline TextSink WarnSink;

    /// Adds every fitting asset of the game to the listed ones, so that new content cannot be forgotten.
    bool scanContent = false;
    /// Folders that the scan need not load, because nothing in them can be saved.
    std::vector<std::string> skippedFolders;

    /// Loaded when it is first asked for. Null, after one warning, when the asset is missing.
    static const SaveIdRegistry* Instance();
    static void ResetOnPlay();

    const rules::CardData* TryGetCard(std::string_view id) const;
    const rules::RelicData* TryGetRelic(std::string_view id) const;
    const rules::BuffData* TryGetBuff(std::string_view id) const;
    const battle::EnemyData* TryGetEnemy(std::string_view id) const;
    const battle::MonsterPool* TryGetMonsterPool(std::string_view id) const;
    const run::RelicPool* TryGetRelicPool(std::string_view id) const;
    run::RunStateAssetResolver CreateResolver() const;

    const std::vector<const rules::CardData*>& Cards() const { return _entries.cards; }
    const std::vector<const rules::RelicData*>& Relics() const { return _entries.relics; }
    const std::vector<const rules::BuffData*>& Buffs() const { return _entries.buffs; }
    const std::vector<const battle::EnemyData*>& Enemies() const { return _entries.enemies; }
    const std::vector<const battle::MonsterPool*>& MonsterPools() const { return _entries.monsterPools; }
    const std::vector<const run::RelicPool*>& RelicPools() const { return _entries.relicPools; }
    void SetEntries(SaveIdEntries entries);
    int Count() const;
    /// The entries that had to be skipped. They are never logged.
    const std::vector<std::string>& Problems() const;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    template <class T>
    struct Index {
        std::string_view label;
        std::map<std::string, const T*> byId = {};
    };

    struct Indexes {
        Index<rules::CardData> cards{"卡牌"};
        Index<rules::RelicData> relics{"遗物"};
        Index<rules::BuffData> buffs{"Buff"};
        Index<battle::EnemyData> enemies{"敌人"};
        Index<battle::MonsterPool> monsterPools{"怪物池"};
        Index<run::RelicPool> relicPools{"遗物池"};
    };

    const SaveIdRegistry* WithScannedContent() const;
    void EnsureIndex() const;
    void RebuildIndex() const;
    template <class T>
    void IndexInto(const std::vector<const T*>& source, Index<T>& index) const;
    template <class T>
    const T* TryGet(const Index<T>& index, std::string_view id) const;
    void WarnUnavailableOnce(std::string_view label) const;

    SaveIdEntries _entries;
    mutable Indexes _indexes;
    mutable std::vector<std::string> _problems;
    mutable bool _indexed = false;
    mutable bool _warnedUnavailable = false;
};

}  // namespace save
