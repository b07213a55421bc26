/*
 * Answers questions about monster groups and pools and lists them as text. A slot of a pool may be
 * empty, and so may a member of a group; both are counted and shown with a mark of their own
 * instead of being left out. The indices that Describe prints are therefore the ones that GetGroup
 * takes.
 */
#include "battle/enemies/monster_pool.h"

#include "base/format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/enemies/enemy_data.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite.h"

namespace battle {

std::string MonsterGroup::DisplayName() const {
    return base::IsBlank(displayName) ? "（未命名组合）" : displayName;
}

int MonsterGroup::MemberCount() const {
    return base::Count(members);
}

bool MonsterGroup::HasBattleScene() const {
    return !base::IsBlank(battleSceneName);
}

// One set member is enough, so a usable group can still contain nulls that its user has to skip.
// An empty group is not usable.
bool MonsterGroup::IsUsable() const {
    return std::ranges::any_of(members, [](const EnemyData* member) { return member != nullptr; });
}

// Tells a group with no members from one whose entries are null, which are listed one by one.
std::string MonsterGroup::DescribeMembers() const {
    if (members.empty()) return "（空）";
    std::vector<std::string> names;
    for (const EnemyData* member : members) names.push_back(member ? member->DisplayName() : "【空引用】");
    return base::Join(names, " + ");
}

std::string MonsterGroup::ToString() const {
    return base::Format("{}[{}]", DisplayName(), DescribeMembers());
}

void MonsterGroup::VisitFields(engine::FieldVisitor& visit) {
    visit("displayName", displayName);
    visit("members", members);
    visit("battleSceneName", battleSceneName);
    visit("battleBackground", battleBackground);
}

const std::string& MonsterPool::Id() const {
    return base::IsBlank(id) ? Name() : id;
}

int MonsterPool::GroupCount() const {
    return base::Count(groups);
}

const MonsterGroup* MonsterPool::GetGroup(int index) const {
    // The range is tested before the slot is read. The pointer leads into the groups vector
    // itself, so it must not be kept across a change to that vector.
    return index >= 0 && index < GroupCount() && groups[index] ? &*groups[index] : nullptr;
}

std::string MonsterPool::Describe() const {
    std::string text = base::Format("池「{}」共 {} 个组合", Id(), GroupCount());
    for (int i = 0; i < GroupCount(); ++i) {
        text += base::Format("\n    [{}] {}", i, groups[i] ? groups[i]->ToString() : "【空槽位】");
    }
    return text;
}

void MonsterPool::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("rewardTier", rewardTier);
    visit("grantsReward", grantsReward);
    visit("groups", groups);
}

}  // namespace battle
