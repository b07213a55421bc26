/*
 * Gives tests a minimal fight that they drive by hand, and a record of what happens in it. The
 * fixture makes the managers; a test then adds units, watches events or hooks a unit's turn
 * moments, and ends the turns itself. Watched events collect as text in `seen` until TakeSeen
 * empties it, while hooks report to whatever function the test passes in.
 */
#pragma once

#include <functional>

#include "base/files.h"
#include "battle/fight/fight_manager.h"
#include "battle/fight/rounds_manager.h"
#include "battle/log/battle_log_file.h"
#include "battle/units/health.h"
#include "engine/assets/assets.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/buffs/buff_data.h"
#include "support/core/test_core.h"

namespace test {

/// A buff that tells a test about each moment of the turn cycle.
class WatchingBuff final : public rules::BuffData {
public:
    // Must be set before a hook runs, as calling an empty std::function throws.
    std::function<void(const std::string&)> tell;

    void OnCombatStart(rules::BuffInstance&) const override { tell("CombatStart"); }
    void OnTurnStart(rules::BuffInstance&) const override { tell("TurnStart"); }
    void OnTurnEnd(rules::BuffInstance&) const override { tell("TurnEnd"); }
    void OnOtherTurnStart(rules::BuffInstance&) const override { tell("OtherTurnStart"); }
    void OnOtherTurnEnd(rules::BuffInstance&) const override { tell("OtherTurnEnd"); }
};

/// A fight put together by hand: no launcher, deck, scheduler or random manager. Every turn waits to be ended.
class BareFight : public TestCore {
public:
    using Unit = engine::Ref<battle::Combatant>;

    engine::Ref<battle::FightManager> fight = NewFight();
    /// What the test has seen happen, in order.
    std::vector<std::string> seen;

    static engine::Ref<battle::FightManager> NewFight() {
        const auto root = engine::Node::Create("战斗根");
        // Added first, so that it is already on the node when FightManager joins it.
        root->Add<battle::RoundsManager>();
        const auto made = root->Add<battle::FightManager>();
        // Leaves the start to the test, which can add its units and watchers beforehand.
        made->autoStartOnPlay = false;
        made->enemyTurnAdvance = battle::TurnAdvanceMode::Manual;
        return made;
    }

    static Unit AddPlayer(std::string name = "玩家", int order = 0) {
        return AddUnit(std::move(name), battle::Faction::Player, order);
    }
    static Unit AddEnemy(std::string name, int order) {
        return AddUnit(std::move(name), battle::Faction::Enemy, order);
    }

    static void OnHook(Unit unit, std::function<void(const std::string&)> tell) {
        auto* buff = engine::Assets::Create<WatchingBuff>("观察");
        // Set before the buff goes onto the unit, so that no hook can find it empty.
        buff->tell = std::move(tell);
        unit->Buffs()->AddBuff(buff, 1);
    }

    static std::string FileText() { return base::ReadFile(battle::BattleLogFile::FilePath()); }

    // Dereferences the fight's rounds manager unchecked, which relies on NewFight having put one
    // on the same node.
    battle::RoundsManager& Rounds() const { return *fight->Rounds(); }
    std::string Actor() const { return battle::FightManager::Describe(Rounds().CurrentActor()); }

    template <class... Args>
    void Watch(base::Event<Args...>& event, std::string name) {
        // Appends each argument after a space: an event watched as "Hit" and raised with 3 and
        // true records "Hit 3 True", and one without arguments just "Hit". No token is kept to end
        // the subscription, and the handler holds `this`, so the event must not be raised once the
        // fixture is gone.
        event.Subscribe([this, name](Args... args) { seen.push_back((name + ... + (" " + TextOf(args)))); }).Detach();
    }
    // Empties the record as it returns it, so successive checks each see only what happened since
    // the last.
    std::vector<std::string> TakeSeen() { return std::exchange(seen, {}); }

private:
    /// 20 health, and room for 999 shield.
    static Unit AddUnit(std::string name, battle::Faction faction, int order) {
        const Unit unit = engine::Node::Create(std::move(name))->Add<battle::Combatant>();
        unit->Configure(faction, order);
        unit->Health()->SetMaxHealth(20, true);
        unit->Health()->SetMaxShield(999, false);
        return unit;
    }

    static std::string TextOf(Unit unit) { return battle::FightManager::Describe(unit); }
    static std::string TextOf(const battle::BattleResult& result) { return base::EnumName(result.Outcome); }
    // Takes the values that have no overload above; for a unit or a battle result the plain
    // overload matches equally well and wins over the template.
    template <class T>
    static std::string TextOf(const T& value) {
        return base::Format("{}", value);
    }
};

}  // namespace test
