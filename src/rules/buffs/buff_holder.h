#pragma once

#include <vector>

#include "engine/scene/ref.h"

namespace battle {
class Combatant;
class DeckManager;
class FightManager;
}  // namespace battle

// The way from a buff to its holder's surroundings. Whatever is missing on the way gives an empty result.
namespace rules {

class BuffInstance;

engine::Ref<battle::Combatant> HolderOf(const BuffInstance& buff);
engine::Ref<battle::DeckManager> DeckOfUnit(engine::Ref<battle::Combatant> unit);

/// The fight on the holder's node or above it, or else the scene's first.
engine::Ref<battle::FightManager> ResolveFight(engine::Ref<battle::Combatant> holder);
/// The living units of the other side, in the fight's order.
std::vector<engine::Ref<battle::Combatant>> LivingOpponents(const battle::FightManager& fight,
                                                            engine::Ref<battle::Combatant> holder);
/// The first of them.
engine::Ref<battle::Combatant> FindOpponent(const battle::FightManager& fight, engine::Ref<battle::Combatant> holder);

/// Gives the holder an amount of block through the block formula, and answers the result.
int GrantBlock(const BuffInstance& buff, int amount);

}  // namespace rules
