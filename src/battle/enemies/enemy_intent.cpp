/*
 * Builds enemy intents, joins them and puts them into words. The factories share one constructor,
 * which brings the numbers into range. Compose flattens several actions into a first one with the
 * rest in Additional, and the text methods walk that list. Value is the number fixed at planning;
 * BaseValue lets ResolveValueNow work out attacks and blocks afresh under other buffs, without
 * counting a buff twice.
 */
#include "battle/enemies/enemy_intent.h"

#include <algorithm>

#include "base/format.h"
#include "base/text.h"
#include "battle/deck/deck_manager.h"
#include "rules/buffs/buff_data.h"
#include "rules/buffs/damage_calculator.h"
#include "rules/cards/card_data.h"

namespace battle {
namespace {

constexpr int MaxNesting = 8;

// Goes depth first, so an action stands before its own followers. An empty action takes its
// followers with it, as they are never visited. The outermost action has depth 0, so nine levels
// are kept and deeper ones are left out.
void Flatten(std::vector<EnemyIntent>& into, const EnemyIntent& action, int depth) {
    if (depth > MaxNesting || action.IsEmpty()) return;
    // Copies the action and clears only the copy's list; otherwise the followers would be there
    // twice, nested and flat.
    into.emplace_back(action).Additional.clear();
    for (const EnemyIntent& further : action.Additional) Flatten(into, further, depth + 1);
}

template <class Data>
std::string NameOr(const Data* data, const char* fallback) {
    return data ? data->DisplayName() : fallback;
}

}  // namespace

// BaseValue reads the member Value, so Value must stay declared before it in the struct. With
// value -3 and baseValue -1, both end up as 0.
EnemyIntent::EnemyIntent(EnemyIntentKind kind, int value, int hitCount, const rules::BuffData* buff, int buffDuration,
                         int baseValue, const rules::CardData* statusCard, std::vector<EnemyIntent> additional,
                         rules::CardKind limitKind)
    : Kind(kind),
      Value(std::max(0, value)),
      BaseValue(baseValue >= 0 ? baseValue : Value),
      HitCount(std::max(1, hitCount)),
      Buff(buff),
      BuffDuration(std::max(0, buffDuration)),
      StatusCard(statusCard),
      LimitKind(limitKind),
      Additional(std::move(additional)) {}

EnemyIntent EnemyIntent::Stunned() {
    return {EnemyIntentKind::Stunned, 0};
}

// Attack(9, 2, 6) plans two hits of 9 and keeps 6 for working the hit out again. Without the base,
// that would start from 9 and apply the buffs to a number that may already contain them.
EnemyIntent EnemyIntent::Attack(int damagePerHit, int hitCount, int baseDamagePerHit) {
    return {EnemyIntentKind::Attack, damagePerHit, hitCount, nullptr, 0, baseDamagePerHit};
}

EnemyIntent EnemyIntent::Block(int finalBlock, int baseBlock) {
    return {EnemyIntentKind::Block, finalBlock, 1, nullptr, 0, baseBlock};
}

EnemyIntent EnemyIntent::Debuff(const rules::BuffData* buff, int stacks, int duration) {
    return {EnemyIntentKind::Debuff, stacks, 1, buff, duration};
}

EnemyIntent EnemyIntent::SelfBuff(const rules::BuffData* buff, int stacks, int duration) {
    return {EnemyIntentKind::SelfBuff, stacks, 1, buff, duration};
}

EnemyIntent EnemyIntent::ShuffleStatusCard(const rules::CardData* card, int count) {
    return {EnemyIntentKind::ShuffleStatusCard, count, 1, nullptr, 0, -1, card};
}

// The turns travel in BuffDuration, as an intent has no field of its own for them.
EnemyIntent EnemyIntent::LimitPlayerCards(int limit, int turns, rules::CardKind kind) {
    return {EnemyIntentKind::LimitPlayerCards, limit, 1, nullptr, turns, -1, nullptr, {}, kind};
}

EnemyIntent EnemyIntent::RemoveSelfBuff(const rules::BuffData* buff) {
    return {EnemyIntentKind::RemoveSelfBuff, 0, 1, buff};
}

// For A, an empty action, and B followed by C, the result is A with B and C in Additional. If
// nothing is left, the result is the empty intent.
EnemyIntent EnemyIntent::Compose(const std::vector<EnemyIntent>& actions) {
    std::vector<EnemyIntent> flat;
    for (const EnemyIntent& action : actions) Flatten(flat, action, 0);
    if (flat.empty()) return None();

    EnemyIntent composed = flat.front();
    composed.Additional.assign(flat.begin() + 1, flat.end());
    return composed;
}

// The first entry is a full copy that still carries its Additional, so a caller that walks this
// list must not descend into the entries too.
std::vector<EnemyIntent> EnemyIntent::AllActions() const {
    std::vector<EnemyIntent> actions{*this};
    actions.insert(actions.end(), Additional.begin(), Additional.end());
    return actions;
}

// Counts this action alone; the damage of additional attacks is not included.
int EnemyIntent::TotalValue() const {
    return Kind == EnemyIntentKind::Attack ? rules::DamageCalculator::MultiHitTotal(Value, HitCount) : Value;
}

// For an attack this is the damage of one hit, not of all hits.
int EnemyIntent::ResolveValueNow(Buffs attackerBuffs, Buffs defenderBuffs) const {
    if (Kind == EnemyIntentKind::Block) return rules::DamageCalculator::ResolveBlock(BaseValue, attackerBuffs);
    if (Kind != EnemyIntentKind::Attack) return Value;
    return rules::DamageCalculator::ResolveDamage(BaseValue, attackerBuffs, defenderBuffs);
}

std::string EnemyIntent::Describe() const {
    std::string text = DescribeOne(*this);
    for (const EnemyIntent& action : Additional) text += " + " + DescribeOne(action);
    return text;
}

std::string EnemyIntent::DescribeResolved(Buffs attackerBuffs, Buffs defenderBuffs, bool annotatePlanned) const {
    std::vector<std::string> texts;
    for (const EnemyIntent& action : AllActions()) {
        const int value = action.ResolveValueNow(attackerBuffs, defenderBuffs);
        texts.push_back(DescribeAction(action, value));
        // Attacks and blocks alone can differ here, since other kinds resolve to Value itself. A
        // single hit planned as 6 that would now deal 9 reads "攻击 9（规划 6）".
        if (annotatePlanned && value != action.Value) texts.back() += base::Format("（规划 {}）", action.Value);
    }
    return base::Join(texts, " + ");
}

std::string EnemyIntent::DescribeAction(const EnemyIntent& intent, int value) {
    switch (intent.Kind) {
        case EnemyIntentKind::Attack:
            return intent.HitCount < 2 ? base::Format("攻击 {}", value)
                                       : base::Format("攻击 {} × {} 段", value, intent.HitCount);
        case EnemyIntentKind::Block: return base::Format("格挡 {}", value);
        case EnemyIntentKind::Debuff: {
            const std::string name = NameOr(intent.Buff, "负面效果");
            // A debuff with a duration shows its turns and not its stacks: 3 stacks for 2 turns
            // mention only the 2. One without a duration shows the stacks.
            return intent.BuffDuration > 0 ? base::Format("施加 {}（{} 回合）", name, intent.BuffDuration)
                                           : base::Format("施加 {} x{}", name, intent.Value);
        }
        case EnemyIntentKind::SelfBuff: return base::Format("强化 {} x{}", NameOr(intent.Buff, "增益"), intent.Value);
        case EnemyIntentKind::ShuffleStatusCard:
            return base::Format("塞入 {} x{}", NameOr(intent.StatusCard, "状态牌"), intent.Value);
        case EnemyIntentKind::LimitPlayerCards:
            return base::Format("限制出牌（{} {} 张）", LimitKindName(intent.LimitKind), intent.Value);
        case EnemyIntentKind::RemoveSelfBuff: return "解除 " + NameOr(intent.Buff, "增益");
        case EnemyIntentKind::Stunned: return "晕眩（无法行动）";
        default: return "未知";
    }
}

std::string EnemyIntent::LimitKindName(rules::CardKind kind) {
    return DeckManager::KindNameOf(kind);
}

}  // namespace battle
