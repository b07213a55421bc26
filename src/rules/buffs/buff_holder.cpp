#include "rules/buffs/buff_holder.h"

#include <algorithm>

#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/damage_calculator.h"

namespace rules {

using battle::Combatant;
using battle::FightManager;
using engine::Ref;

Ref<Combatant> HolderOf(const BuffInstance& buff) {
    return buff.Owner() ? buff.Owner()->Combatant() : nullptr;
}

Ref<battle::DeckManager> DeckOfUnit(Ref<Combatant> unit) {
    return unit ? unit->Owner().Get<battle::DeckManager>() : nullptr;
}

Ref<FightManager> ResolveFight(Ref<Combatant> holder) {
    return FightManager::FindFor(holder ? &holder->Owner() : nullptr);
}

battle::CombatantList LivingOpponents(const FightManager& fight, Ref<Combatant> holder) {
    const bool onPlayerSide = std::ranges::count(fight.Players(), holder) > 0;
    battle::CombatantList opponents = onPlayerSide ? fight.Enemies() : fight.Players();
    std::erase_if(opponents, std::not_fn(battle::IsLiving));
    return opponents;
}

Ref<Combatant> FindOpponent(const FightManager& fight, Ref<Combatant> holder) {
    const battle::CombatantList opponents = LivingOpponents(fight, holder);
    return opponents.empty() ? nullptr : opponents.front();
}

int GrantBlock(const BuffInstance& buff, int amount) {
    const Ref<Combatant> holder = HolderOf(buff);
    if (amount <= 0 || !holder || !holder->Health()) return 0;
    const int block = DamageCalculator::ResolveBlock(amount, buff.Owner());
    if (block > 0) holder->Health()->AddShield(static_cast<float>(block));
    return block;
}

}  // namespace rules
