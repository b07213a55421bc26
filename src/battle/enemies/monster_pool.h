#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/assets/asset.h"

namespace engine {
class Sprite;
}

namespace battle {

class EnemyData;

BASE_ENUM(RewardTier, Normal, Elite, Boss);

/// The enemies of one battle.
struct MonsterGroup {
    std::string displayName;
    /// In the order in which they stand and act. An asset may repeat.
    std::vector<const EnemyData*> members;
    /// Battles are fought in place, so a group that names a scene of its own is refused.
    std::string battleSceneName;
    /// Without one, the set-up's is used.
    const engine::Sprite* battleBackground = nullptr;

    std::string DisplayName() const;
    const std::vector<const EnemyData*>& Members() const { return members; }
    int MemberCount() const;
    const std::string& BattleSceneName() const { return battleSceneName; }
    const engine::Sprite* BattleBackground() const { return battleBackground; }
    bool HasBattleScene() const;
    /// At least one member is set.
    bool IsUsable() const;

    std::string DescribeMembers() const;
    std::string ToString() const;
    void VisitFields(engine::FieldVisitor& visit);
};

/// The groups that an encounter draws from, and what beating one is worth.
class MonsterPool final : public engine::Asset {
public:
    std::string id;
    battle::RewardTier rewardTier = battle::RewardTier::Normal;
    bool grantsReward = true;
    std::vector<std::optional<MonsterGroup>> groups;

    const std::string& Id() const;
    battle::RewardTier RewardTier() const { return rewardTier; }
    bool GrantsReward() const { return grantsReward; }
    int GroupCount() const;
    bool IsEmpty() const { return groups.empty(); }
    /// Null for an empty slot and for an index out of range.
    const MonsterGroup* GetGroup(int index) const;

    std::string Describe() const;
    void VisitFields(engine::FieldVisitor& visit) override;
};

}  // namespace battle
