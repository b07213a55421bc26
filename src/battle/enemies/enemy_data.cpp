/*
 * Turns an enemy asset into a set-up unit. ApplyTo is the way in: it leaves an AppliedEnemyData on
 * the unit's node, which ResolveFor reads back later, then sets up health, buffs and brain, each
 * only if the unit has it, and the looks last. Marker and brain are handed raw pointers into the
 * asset, so the asset has to outlive its units.
 */
#include "battle/enemies/enemy_data.h"

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/assets/field_visitor.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/buff_data.h"

namespace battle {
namespace {

// The shield limit goes in before the starting shield, so that AddShield already finds this
// enemy's limit and not the one the unit had before.
void ApplyVitals(const EnemyData& data, Health& health) {
    health.SetMaxHealth(data.maxHealth, true);
    health.SetMaxShield(data.maxShield, false);
    if (data.startShield > 0) health.AddShield(static_cast<float>(data.startShield));
}

void ApplyStartBuffs(const EnemyData& data, rules::BuffContainer& buffs) {
    for (const EnemyData::StartBuff& start : data.startBuffs) {
        // An empty slot is passed over silently; only a buff that AddBuff turns down reaches the
        // warning, and the remaining buffs are still tried. Stacks of 0 or less count as 1.
        if (!start.buff || buffs.AddBuff(start.buff, std::max(1, start.stacks), start.duration)) continue;
        base::LogWarning("[EnemyData] 开局 buff「{}」被规则拒绝（这个单位不能获得它，比如义体只有玩家能装配）。",
                         start.buff->DisplayName());
    }
}

// Without a planner in the asset the brain keeps the one it has. The stun needs both the flag and
// a buff.
void ApplyBehaviour(const EnemyData& data, EnemyBrain& brain) {
    if (data.planner) brain.SetPlanner(data.Planner());
    if (data.stunWhenFullyBlocked && data.stunBuff) brain.SetFullyBlockedStun(data.stunBuff, data.stunTurns);
}

}  // namespace

void EnemyData::StartBuff::VisitFields(engine::FieldVisitor& visit) {
    visit("buff", buff);
    visit("stacks", stacks);
    visit("duration", duration);
}

// An asset without an id goes by its asset name, so renaming such an asset changes its id as well.
const std::string& EnemyData::Id() const {
    return base::IsBlank(id) ? Name() : id;
}

const std::string& EnemyData::DisplayName() const {
    return base::IsBlank(displayName) ? Id() : displayName;
}

void EnemyData::SetPlanner(std::unique_ptr<IEnemyIntentPlanner> replacement) {
    // Brains hold the raw pointer from Planner(), so the replaced planner is kept until the asset
    // goes; destroying it here would leave them with a dangling pointer.
    _formerPlanners.push_back(std::exchange(planner, std::move(replacement)));
}

// Zero and negative sizes mean "not set" and give 1, not the minimum. So 0.2 becomes 0.6, 5
// becomes 3 and -2 becomes 1.
float EnemyData::ClampBattleScale(float raw) {
    return raw > 0 ? base::Clamp(raw, MinBattleScale, MaxBattleScale) : DefaultBattleScale;
}

void EnemyData::ApplyTo(engine::Ref<Combatant> combatant) const {
    if (!combatant) return;
    engine::Node& node = combatant->Owner();
    node.GetOrAdd<AppliedEnemyData>()->data = this;
    if (!DisplayName().empty()) node.SetName(DisplayName());

    if (const auto health = combatant->Health()) ApplyVitals(*this, *health);
    if (const auto buffs = combatant->Buffs()) ApplyStartBuffs(*this, *buffs);
    if (const auto brain = node.Get<EnemyBrain>()) ApplyBehaviour(*this, *brain);
    ApplyAppearance(&node);
}

// Without a sprite the renderer keeps its own picture, but the tint is overwritten either way.
void EnemyData::ApplyAppearance(engine::Ref<engine::Node> node) const {
    const auto renderer = node ? node->GetInChildren<engine::SpriteRenderer>() : nullptr;
    if (!renderer) return;
    if (sprite) renderer->sprite = sprite;
    renderer->color = tint;
}

const EnemyData* EnemyData::ResolveFor(engine::Ref<Combatant> combatant) {
    const auto applied = combatant ? combatant->Owner().Get<AppliedEnemyData>() : nullptr;
    return applied ? applied->data : nullptr;
}

std::string EnemyData::ToString() const {
    return base::Format("{}({} 血, {})", DisplayName(), maxHealth, planner ? planner->ToString() : "");
}

void EnemyData::VisitFields(engine::FieldVisitor& visit) {
    visit("id", id);
    visit("displayName", displayName);
    visit("description", description);
    visit("sprite", sprite);
    visit("tint", tint);
    visit("battleScale", battleScale);
    visit("maxHealth", maxHealth);
    visit("maxShield", maxShield);
    visit("startShield", startShield);
    visit("startBuffs", startBuffs);
    visit("planner", planner);
    visit("stunWhenFullyBlocked", stunWhenFullyBlocked);
    visit("stunBuff", stunBuff);
    visit("stunTurns", stunTurns);
}

}  // namespace battle
