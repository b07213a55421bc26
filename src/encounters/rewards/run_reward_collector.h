#pragma once

#include <functional>
#include <map>
#include <optional>

#include "battle/enemies/monster_pool.h"
#include "encounters/rewards/encounter_reward_context.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "run/rewards/reward_roll.h"

namespace encounters {

struct RewardClaim;

/// Turns the victories of a floor's encounters into rewards: rolls one, pays its gold, and grants what the player
/// claims in the reward panel. A floor has one; a second switches itself off.
///
/// From the moment it is paid until the player is done with it, a reward is kept with the run (`run::OpenOffers`) and
/// saved at each step, so that a quit, even one without warning, loses nothing: the collector of the next floor scene
/// that starts with one left opens its panel again, with the gold already paid and the steps taken done.
///
/// The gold is paid as the request comes in, but while a dialogue is showing or about to show the panel waits for it
/// to end, and until it opens further requests are ignored as they are while it is open.
class RunRewardCollector final : public engine::Component {
public:
    /// Hook: whether a dialogue is open or waiting to open. Empty, none ever is.
    static inline std::function<bool()> IsDialogueOpenOrWaiting;

    const rules::CardRewardPool* cardPool = nullptr;
    /// What elites drop from; without one they drop no relic.
    const run::RelicPool* relicPool = nullptr;
    /// The tier of a request that names no monster pool.
    battle::RewardTier debugTier = battle::RewardTier::Normal;
    bool logReward = true;
    // Without art the panel keeps its plain colours.
    const engine::Sprite* rewardPanelBackground = nullptr;
    const engine::Sprite* rewardPanelButton = nullptr;

    static engine::Ref<RunRewardCollector> Instance();
    /// Whether a reward panel is waiting to open, once the player has read what comes first.
    static bool IsAnyPanelWaiting();
    static void ResetStatics();

    void HandleReward(const EncounterRewardContext& context);
    void HandleClaim(const run::RewardRoll& roll, const RewardClaim& claim) const;

    void VisitFields(engine::FieldVisitor& visit) override;
    std::vector<engine::DebugCommand> DebugCommands() override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void HookAll();
    void Hook(engine::Ref<IRewardSource> source);

    run::RewardRoll Roll(battle::RewardTier tier, const run::RelicPool* relics) const;
    run::RewardRoll RollElite();
    void OpenPanel(const run::RewardRoll& roll, const std::string& encounter);
    void ShowPanel(const run::RewardRoll& roll, const std::string& encounter);
    engine::Routine ShowPanelWhenFree(run::RewardRoll roll, std::string encounter);
    void EndFlow(const std::string& encounter) const;
    void ResumeLeftOver();

    void LogState() const;
    void ResetRelicMarks() const;
    std::string DescribeRelicProgress() const;
    void Info(std::string_view message) const;

    base::Subscription _spawned;
    /// By the source's instance id.
    std::map<int, base::Subscription> _hooked;
    /// Refilled with the choices of each elite roll.
    run::RelicPool* _rollPool = nullptr;
    /// The encounter whose panel waits to open, while one does.
    std::optional<std::string> _waitingFor;
    engine::RoutineHandle _panelWait;
};

}  // namespace encounters
