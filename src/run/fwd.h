#pragma once

#include <memory>
#include <vector>

// What the run refers to without needing to see inside.

namespace rules {
class CardData;
class CardInstance;
class CardRewardPool;
class CyberAssemblyBuffData;
class RelicData;
enum class BossRelicId : int;
enum class CardRarity : int;
enum class CyberPart : int;
}  // namespace rules

namespace battle {
class BattleSetup;
class Combatant;
class MonsterPool;
enum class RewardTier : int;
}  // namespace battle

namespace run {

class RelicPool;

using CardList = std::vector<const rules::CardData*>;
using DeckList = std::vector<std::shared_ptr<rules::CardInstance>>;
using PartList = std::vector<rules::CyberPart>;
using RelicList = std::vector<const rules::RelicData*>;

}  // namespace run
