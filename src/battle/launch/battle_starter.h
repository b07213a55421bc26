#pragma once

#include "base/event.h"
#include "battle/launch/battle_outcome.h"
#include "battle/launch/battle_request.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"

namespace battle {

class BattleLauncher;

/// Takes requests for battles.
class IBattleStarter {
public:
    using FinishedCallback = std::function<void(const BattleOutcome&)>;

    virtual ~IBattleStarter() = default;

    virtual bool IsBusy() const = 0;
    /// The request is copied. `onFinished` may be empty and is called once: when the battle ends, or, with the reason,
    /// before a refusal answers false.
    virtual bool Begin(const BattleRequest* request, FinishedCallback onFinished) = 0;
};

/// Fights in the current scene, one battle at a time. Destroying it ends its battle without calling back.
class InPlaceBattleStarter final : public engine::Component,
                                   public engine::OnePerNode<InPlaceBattleStarter>,
                                   public IBattleStarter {
public:
    /// Real seconds from the end of a battle to the removal of its objects, for the screen to fade.
    float cleanupDelay = 0.5f;
    bool logStarter = true;

    bool IsBusy() const override;
    bool Begin(const BattleRequest* request, FinishedCallback onFinished) override;
    /// Empty once the outcome has been reported.
    engine::Ref<BattleLauncher> CurrentLauncher() const { return _launcher; }

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnDestroy() override;

    bool Launch(const BattleRequest& request, const FinishedCallback& onFinished);
    void HandleFinished(const BattleOutcome& outcome);
    /// Removes the battle and forgets it, callback included.
    void Abandon();

    engine::Ref<BattleLauncher> _launcher;
    engine::Ref<engine::Node> _battleRoot;
    FinishedCallback _pendingCallback;
    bool _autoCleanup = true;
    base::Subscription _finished;
};

}  // namespace battle
