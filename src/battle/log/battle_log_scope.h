#pragma once

#include <string>
#include <vector>

#include "engine/scene/ref.h"

namespace battle {

class Combatant;

/// Tells the battle log who is behind a hit or a heal, which the events of `Health` do not say. Whoever acts on a
/// unit's behalf holds a scope meanwhile: `const auto scope = BattleLogScope::BeginAttacker(unit);`. The innermost one
/// counts, and only on its own thread.
class BattleLogScope {
public:
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Dispose(); }

        /// Closes the scope early.
        void Dispose();
        /// The innermost unit of this scope's kind.
        engine::Ref<Combatant> Value() const;

    private:
        friend class BattleLogScope;
        using Stack = std::vector<engine::Ref<Combatant>>;

        Scope(Stack& stack, engine::Ref<Combatant> unit);

        Stack& _stack;
        bool _open = true;
    };

    /// A missing attacker hides the outer ones.
    static Scope BeginAttacker(engine::Ref<Combatant> attacker);
    static Scope BeginTurnStartEffects(engine::Ref<Combatant> owner) { return BeginAttacker(owner); }
    static Scope BeginHeal(engine::Ref<Combatant> target);

    static engine::Ref<Combatant> CurrentAttacker();
    static engine::Ref<Combatant> CurrentHealTarget();
    static void Reset();

    static std::string Describe(engine::Ref<Combatant> unit);
    static std::string DescribeCurrentAttacker() { return Describe(CurrentAttacker()); }
};

}  // namespace battle
