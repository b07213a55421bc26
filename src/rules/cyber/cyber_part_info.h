#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/ref.h"
#include "rules/cyber/cyber_part.h"

namespace rules {

class BuffContainer;
class BuffInstance;

/// The parts' texts, and their state in a battle, which is read off the owner's buffs. A part goes from assembled
/// (silent) to liberated, to overheated, and back to silent. A missing owner answers false, 0 or nothing.
class CyberPartInfo {
public:
    using Owner = engine::Ref<BuffContainer>;

    static constexpr std::array<CyberPart, CyberPartCount> All{CyberPart::眼部, CyberPart::皮肤, CyberPart::手部,
                                                               CyberPart::腿部, CyberPart::脊椎, CyberPart::心脏};

    static std::string NameOf(CyberPart part);
    /// One character, for narrow places.
    static std::string ShortOf(CyberPart part);
    /// What liberating the part does. The text is fixed and does not follow the assets' numbers.
    static std::string EffectOf(CyberPart part);

    /// Only the player has parts; for anyone else `reason` says why not.
    static bool IsPlayerOwner(Owner owner, std::string& reason);

    static bool HasAssembly(Owner owner, CyberPart part);
    static bool HasLiberation(Owner owner, CyberPart part);
    static bool HasOverheat(Owner owner, CyberPart part);
    /// Assembled, and neither liberated nor overheated: ready to be liberated.
    static bool IsSilent(Owner owner, CyberPart part);

    static int AssembledCount(Owner owner);
    static int LiberatedCount(Owner owner);
    static int OverheatedCount(Owner owner);
    /// Parts that were never assembled count too.
    static int NotLiberatedCount(Owner owner);

    // These list the parts in the order of `All`.
    static std::vector<CyberPart> CollectSilent(Owner owner);
    static std::vector<CyberPart> CollectLiberated(Owner owner);
    static std::vector<CyberPart> CollectOverheated(Owner owner);

    static std::shared_ptr<BuffInstance> FindLiberation(Owner owner, CyberPart part);
    static std::shared_ptr<BuffInstance> FindOverheat(Owner owner, CyberPart part);
    static int OverheatTurnsLeft(Owner owner, CyberPart part);

    // These answer false when the part is not in that state.
    /// Ends the liberation without the overheat that follows one that runs out.
    static bool ClearLiberation(Owner owner, CyberPart part);
    static bool ClearOverheat(Owner owner, CyberPart part);
    static bool ReduceOverheat(Owner owner, CyberPart part, int turns);
};

}  // namespace rules
