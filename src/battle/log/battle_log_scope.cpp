/*
 * Keeps two stacks of units on each thread, one for attackers and one for heal targets. Opening a
 * scope pushes a unit, closing it pops one, and the top of a stack is the current answer.
 */
#include "battle/log/battle_log_scope.h"

#include <utility>

#include "battle/units/battle_text.h"
#include "battle/units/combatant.h"

namespace battle {

using engine::Ref;

namespace {

thread_local CombatantList attackers;
thread_local CombatantList healTargets;

Ref<Combatant> TopOf(const CombatantList& stack) {
    return stack.empty() ? nullptr : stack.back();
}

}  // namespace

BattleLogScope::Scope::Scope(Stack& stack, Ref<Combatant> unit) : _stack(stack) {
    _stack.push_back(unit);
}

void BattleLogScope::Scope::Dispose() {
    // An early close followed by the destructor pops once. A close removes whatever is on top, so
    // scopes must end in reverse order. After `Reset` the stack may be empty.
    if (std::exchange(_open, false) && !_stack.empty()) _stack.pop_back();
}

Ref<Combatant> BattleLogScope::Scope::Value() const {
    return TopOf(_stack);
}

BattleLogScope::Scope BattleLogScope::BeginAttacker(Ref<Combatant> attacker) {
    return {attackers, attacker};
}

BattleLogScope::Scope BattleLogScope::BeginHeal(Ref<Combatant> target) {
    return {healTargets, target};
}

Ref<Combatant> BattleLogScope::CurrentAttacker() {
    return TopOf(attackers);
}

Ref<Combatant> BattleLogScope::CurrentHealTarget() {
    return TopOf(healTargets);
}

void BattleLogScope::Reset() {
    attackers.clear();
    healTargets.clear();
}

std::string BattleLogScope::Describe(Ref<Combatant> unit) {
    return BattleText::NameOf(unit);
}

}  // namespace battle
