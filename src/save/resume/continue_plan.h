#pragma once

#include "save/resume/save_gateway.h"
#include "save/slot/save_slot_data.h"

// Judging a record that has been read. Nothing here changes the game; on a refusal `error` is for the player.
namespace save {

/// Where a continue lands.
struct ContinuePlan {
    /// At the start of the saved battle, rather than just in its scene.
    bool IsBattle = false;
    std::string SceneName;
    std::string EncounterKey;
    /// -1 lets the encounter draw its group.
    int EncounterGroupIndex = -1;
    int BattleIndex = -1;
    int RunBattleCount = 0;
    int MasterSeed = 0;

    std::string Describe() const;
};

/// The count from which the launcher gives the next battle this index.
constexpr int RunBattleCountToRestoreForReplay(int battleIndex) {
    return battleIndex > 0 ? battleIndex - 1 : 0;
}

/// It does not look at whether the record could be continued, only at whether it holds a run.
std::optional<SaveSlotInfo> TryBuildInfo(const SaveSlotData& data, std::string& error);

std::optional<ContinuePlan> TryPlanContinue(const SaveSlotData& data, const run::RunStateAssetResolver& resolver,
                                            std::string& error);

/// Whether the deck, the relics and the parts can all be put back. Marks and offers may be lost without harm.
bool ValidateResolvable(const run::RunStateSnapshot& state, const run::RunStateAssetResolver& resolver,
                        std::string& error);

}  // namespace save
