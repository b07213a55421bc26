#pragma once

#include "battle/launch/battle_request.h"
#include "battle/launch/battle_rig.h"
#include "battle/units/faction.h"

namespace battle {

/// One entry for each enemy of a battle; null stands for a plain enemy.
using EnemyLineUp = std::vector<const EnemyData*>;

/// Who is to fight. Empty, with the reason logged, when nobody would.
EnemyLineUp ChooseLineUp(const BattleRequest& request);

/// Fills a rig with a battle that is ready to start: controllers, units, screen switch and background.
class BattleBuilder {
public:
    struct Settings {
        int battleIndex;
        int backgroundSortingOrder;
        bool logSteps;
        bool logUiActivity;
    };

    BattleBuilder(BattleRig& rig, const BattleRequest& request, Settings settings)
        : _rig(rig), _request(request), _settings(settings) {}

    /// If it throws, what has been built so far is in the rig.
    void Build(const EnemyLineUp& lineUp);

    static void ResetStatics();

private:
    void EnsureRandomManager() const;
    void CreateFight();
    engine::Ref<Combatant> CreateUnit(std::string name, Faction faction, int order, int maxHealth);
    void CreatePlayer();
    void CreateDeck();
    void ApplyRunAssembly() const;
    void CreateEnemy(const EnemyData* data, int number);
    void AssignMoveSets() const;
    void CreateScheduler();
    void EnsureScreenManager() const;
    void EnsureHud();
    void EnsureBackground();
    void Note(std::string_view message) const;

    BattleRig& _rig;
    const BattleRequest& _request;
    Settings _settings;
};

}  // namespace battle
