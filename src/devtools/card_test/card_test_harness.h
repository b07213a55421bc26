#pragma once

#include "battle/deck/energy_pool.h"
#include "devtools/card_test/card_test_actions.h"
#include "devtools/card_test/card_test_log.h"
#include "devtools/card_test/card_test_panel.h"
#include "devtools/card_test/card_test_recorder.h"
#include "devtools/card_test/test_bench.h"
#include "engine/scene/component.h"

namespace rules {
class BuffData;
}

namespace devtools {

/// Turns the sandbox's battle into a bench for trying cards by hand: energy without end, a panel that puts any card
/// into the hand, and a log of all that each play changed. It binds to the battle as soon as there is one.
class CardTestHarness final : public engine::Component, public CardTestSettings {
public:
    bool IsBound() const { return _bound && _bench.HasBattle(); }
    /// Only for use while it is bound.
    CardTestActions& Actions() { return _actions; }

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override { _panel.SetExpanded(startExpanded); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnImmediateGui() override;
    void OnDisable() override { Unbind("组件被禁用/场景卸载"); }
    void OnDestroy() override { Unbind("组件被销毁"); }

    void TryBind();
    void Bind(engine::Ref<battle::FightManager> fight, engine::Ref<battle::DeckManager> deck);
    void Unbind(std::string_view reason);
    void HandleBattleStarted();
    void RegisterEnergyBonus();
    void EnsureEnergyBuff();
    void WriteSessionHeader();
    void WriteCardTableOnce();

    TestBench _bench;
    CardTestLog _log{*this};
    CardTestRecorder _recorder{_bench, _log};
    CardTestActions _actions{_bench, _log, _recorder};
    CardTestPanel _panel{*this, _bench, _log, _actions};
    base::Subscription _battleStarted;
    battle::RegenHandle _energyHandle;
    const rules::BuffData* _energyBuff = nullptr;
    bool _bound = false;
    bool _cardTableWritten = false;
};

}  // namespace devtools
