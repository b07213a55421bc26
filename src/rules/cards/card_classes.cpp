/*
 * Hands the concrete card mechanics, together with the deck configuration and the reward pool, to
 * the engine's class registration. It holds no state and decides nothing. The classes come from
 * the mechanics headers included here, and the groups below only keep related ones together.
 */
#include "rules/cards/card_classes.h"

#include "rules/cards/card_reward_pool.h"
#include "rules/cards/deck_config.h"
#include "rules/cards/mechanics/attack_cards.h"
#include "rules/cards/mechanics/block_cards.h"
#include "rules/cards/mechanics/buff_cards.h"
#include "rules/cards/mechanics/conditional_cards.h"
#include "rules/cards/mechanics/cyber_cards.h"
#include "rules/cards/mechanics/part_op_card.h"
#include "rules/cards/mechanics/scaling_cards.h"
#include "rules/cards/mechanics/utility_cards.h"

namespace rules {

// A new concrete mechanic needs an entry in one of these lists and its header above; deriving from
// CardData alone does not make it known to asset files.
void RegisterCardClasses() {
    using engine::RegisterClasses;
    // Two of these are not cards: a deck and a reward pool are assets too.
    RegisterClasses<DeckConfig, CardRewardPool, StatusCardData>();
    RegisterClasses<AttackCardData, AttackBlockConditionalCardData, AttackDebuffCardData, AttackDrawCardData>();
    RegisterClasses<BlockCardData, BlockDrawCardData, BlockEnergyCardData, BlockExhaustHandCardCardData,
                    BlockWithDelayedBlockCardData>();
    RegisterClasses<ApplyBuffCardData, AbilityCardData>();
    RegisterClasses<ExhaustEnergyCardData, HandCardEnergyCardData, RetrieveCardCardData>();
    RegisterClasses<PartOpCardData, CyberAssembleCardData, CyberLiberateCardData, WormSpreadCardData,
                    ForceTeamBuildingCardData, BlockClearOverheatCardData>();
    RegisterClasses<ConditionalAttackCardData, ConditionalBlockCardData, ConditionalCostAttackCardData,
                    ConditionalHitAttackCardData, DrawConditionalCardData, OverheatAttackCardData>();
    RegisterClasses<DrawEnergyIfLiberatedCardData, ScalingAttackCardData, ScalingHitAttackCardData,
                    BlockPerNotLiberatedPartCardData>();
}

}  // namespace rules
