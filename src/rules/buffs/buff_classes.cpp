/*
 * Registers the buff definitions and their container with the engine by class, and puts the buffs'
 * static switches back to their starting values. Registration has to come before any asset that
 * names one of these classes is loaded.
 */
#include "rules/buffs/buff_classes.h"

#include "rules/buffs/ability_buffs.h"
#include "rules/buffs/common_buffs.h"
#include "rules/buffs/enemy_buffs.h"
#include "rules/cyber/cyber_buffs.h"

namespace rules {

// A new buff class must be added to one of these lists before an asset can name it.
void RegisterBuffClasses() {
    engine::RegisterClasses<BuffContainer>();
    engine::RegisterClasses<CyberAssemblyBuffData, CyberLiberationBuffData, CyberOverheatBuffData,
                            NextOverheatOneTurnBuffData>();
    engine::RegisterClasses<StrengthBuffData, DexterityBuffData, WeakBuffData, VulnerableBuffData, FragileBuffData,
                            TakeoffBuffData, StunBuffData, PoisonBuffData, RegenBuffData, PeriodicSelfBuffData,
                            DelayedBlockBuffData, DelayedOverheatAllBuffData>();
    engine::RegisterClasses<AbilityBlockOnLiberateBuffData, AbilityBlockPerOverheatBuffData,
                            AbilityDamageOnOverheatBuffData, AbilityDamagePerLiberatedBuffData,
                            AbilityDrawOnLiberateBuffData, AbilityEnergyIfLiberatedBuffData,
                            AbilityHeatDecayTurnStartBuffData, AbilityIncomingReducePerLiberatedBuffData,
                            AbilityLiberateRandomTurnStartBuffData, AbilityLiberationTurnsBonusBuffData,
                            AbilityStrengthOnLiberateBuffData>();
    engine::RegisterClasses<CallStatusCardBuffData, InsightOverheatBuffData, InspectionBuffData, ResonanceBuffData>();
}

// Statics outlive any single container, so a switch turned off in one session would otherwise stay
// off in the next.
void ResetBuffStatics() {
    BuffContainer::WarnOnStacksClamped = true;
    InspectionBuffData::LogMarks = true;
    ResonanceBuffData::ResetStatics();
}

}  // namespace rules
