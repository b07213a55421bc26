#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "devtools/sandbox/auto_player.h"
#include "engine/scene/component.h"

namespace battle {
class EnemyData;
class EnemyMoveSet;
struct BattleRequest;
struct BattleResult;
}  // namespace battle

namespace rules {
class DeckConfig;
}

namespace devtools {

/// The battle sandbox: as its scene starts it builds one battle from its own settings, the way an encounter would, and
/// either plays it through or leaves it waiting at the player's turn. The finished battle stays in the scene.
class CombatPlayground final : public engine::Component {
public:
    int playerHealth = 80;
    /// These two describe the plain enemies that stand in for an empty `encounter`; the first of them is poisoned.
    int enemyCount = 2;
    int enemyHealth = 45;
    std::vector<const battle::EnemyData*> encounter;
    /// Dealt to the enemies in turn; when empty, each keeps its own planner.
    std::vector<const battle::EnemyMoveSet*> enemyMoveSets;
    const rules::DeckConfig* deckOverride = nullptr;
    /// 0 leaves the choice to the random manager.
    int randomSeed = 12345;
    bool autoPlay = true;
    /// Real seconds after each card and before each end of turn.
    float stepDelay = 0.35f;
    /// The longest single wait, in real seconds.
    float actionTimeout = 20;
    bool logTurns = true;
    bool logResult = true;

    /// Both are empty until the battle is built.
    engine::Ref<battle::FightManager> Fight() const { return _fight; }
    engine::Ref<battle::DeckManager> Deck() const { return _deck; }

    /// Works once.
    void BuildBattle();

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnStart() override;
    void OnDestroy() override;

    int DeckSize() const;
    void ReportDeck() const;
    void SeedRandomStreams();
    battle::BattleRequest MakeRequest() const;
    void HandleBattleSettled(const battle::BattleResult& result) const;

    engine::Ref<battle::FightManager> _fight;
    engine::Ref<battle::DeckManager> _deck;
    /// Only when the scene had no random manager of its own.
    engine::Ref<engine::Node> _createdRandomNode;
    std::unique_ptr<AutoPlayer> _autoPlayer;
    std::vector<base::Subscription> _fightEvents;
    bool _built = false;
};

}  // namespace devtools
