#pragma once

#include <vector>

#include "engine/dialogue_tree/task.h"

namespace engine {
class Sprite;
}

namespace battle {
class BattleSetup;
class EnemyData;
struct BattleOutcome;
}  // namespace battle

namespace world {

/// Fights a battle in place and then lets the dialogue go on, won or lost; the tree branches on the two flags. It
/// fails, which ends the dialogue, only when the battle cannot start. There is no reward, music or save.
class EnterBattle final : public engine::ActionTask {
public:
    /// How long, in real time, it waits for another battle to clear the scene.
    static constexpr float ClearanceTimeoutSeconds = 5;

    /// From left to right.
    std::vector<const battle::EnemyData*> enemies;
    /// Needed only where no run is going on.
    const battle::BattleSetup* battleSetup = nullptr;
    const engine::Sprite* battleBackground = nullptr;
    std::string victoryFlag;
    std::string defeatFlag;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnExecute() override;
    void OnUpdate() override;
    void OnStop(bool interrupted) override;

    /// Empty when nothing is.
    std::string WhatIsWrong() const;
    void StartBattle();
    void HandleFinished(const battle::BattleOutcome& outcome);

    engine::Ref<engine::Node> _host;
    /// Lets the starter's callback tell whether it is still wanted: the task may be gone by then.
    std::shared_ptr<EnterBattle*> _listening;
    bool _waitingForClearance = false;
    float _clearanceElapsed = 0;
};

}  // namespace world
