#pragma once

#include <algorithm>

#include "rules/relics/relic_data.h"

namespace rules {

class BuffContainer;
class BuffData;
class CyberAssemblyBuffData;
class CyberLiberationBuffData;

/// The starting relic: liberates a random part in the first turn of every battle. A player without any part is lent
/// one for the battle first.
class StartingLiberationRelicData final : public RelicData {
public:
    /// Every part but the spine, whose extra card would come too late for the first turn's draw.
    static constexpr std::array CandidateParts{CyberPart::眼部, CyberPart::皮肤, CyberPart::手部, CyberPart::腿部,
                                               CyberPart::心脏};

    PerPart<CyberLiberationBuffData> liberationByPart{};
    PerPart<CyberAssemblyBuffData> assemblyByPart{};
    int liberationTurns = 2;

    int LiberationTurns() const { return std::max(1, liberationTurns); }
    const CyberLiberationBuffData* LiberationFor(CyberPart part) const { return EntryFor(liberationByPart, part); }
    const CyberAssemblyBuffData* AssemblyFor(CyberPart part) const { return EntryFor(assemblyByPart, part); }

    /// True when a part was liberated.
    bool ApplyTo(engine::Ref<BuffContainer> buffs) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    void OnFirstPlayerTurnStart(Unit player) const override;

private:
    bool AssembleRandomPart(BuffContainer& buffs) const;
    bool LiberateRandomPart(BuffContainer& buffs) const;
    /// Warns, naming the step, when the buff is missing or refused.
    bool Grant(BuffContainer& buffs, const BuffData* buff, int stacks, std::string_view step, CyberPart part) const;
};

}  // namespace rules
