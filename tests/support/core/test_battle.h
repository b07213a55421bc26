#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/deck/deck_manager.h"
#include "battle/enemies/enemy_brain.h"
#include "battle/enemies/enemy_data.h"
#include "battle/fight/fight_manager.h"
#include "battle/launch/battle_launcher.h"
#include "battle/launch/battle_starter.h"
#include "battle/units/combatant.h"
#include "battle/units/health.h"
#include "engine/scene/node.h"
#include "rules/buffs/buff_container.h"
#include "rules/cards/card_instance.h"
#include "support/core/test_core.h"

namespace test {

/// An asset, either at hand or named by its path below its usual folder: "敲键盘", "能力/归零", "Boss/…".
/// A name that leads nowhere throws when it is used.
template <class T>
struct Named {
    std::string name;
    const T* asset = nullptr;

    Named(const char* path) : name(path) {}
    Named(std::string path) : name(std::move(path)) {}
    Named(const T* made) : asset(made) {}
};

/// A name that ends in "+" means the upgraded card.
using CardName = Named<rules::CardData>;
using BuffName = Named<rules::BuffData>;
using RelicName = Named<rules::RelicData>;
using Card = std::shared_ptr<rules::CardInstance>;
using Names = std::vector<std::string>;

const rules::CardData* LoadCard(const CardName& card);
const rules::BuffData* LoadBuff(const BuffName& buff);
const rules::RelicData* LoadRelic(const RelicName& relic);
Card NewCard(const CardName& card);

/// Describes an enemy. Unless told otherwise it has 100 health and does nothing. Each move is one turn of a loop:
/// `Enemy().Health(30).Attacks(5).Blocks(4).And().Debuffs("虚弱")` has two turns.
class Enemy {
public:
    Enemy() = default;
    /// A shipped enemy, exactly as it is: `Enemy::Shipped("便签蝠")`.
    static Enemy Shipped(std::string name);

    /// Otherwise it is "敌人1", "敌人2" and so on.
    Enemy& Called(std::string name);
    Enemy& Health(int health);
    Enemy& Shield(int shield);
    Enemy& With(BuffName buff, int stacks = 1, int duration = 0);
    Enemy& Poison(int stacks) { return With("中毒", stacks); }
    Enemy& StunnedWhenBlocked(int turns = 1);

    Enemy& Attacks(int damage, int hits = 1);
    Enemy& Blocks(int shield);
    Enemy& Debuffs(BuffName buff, int stacks = 1, int duration = 0);
    Enemy& BuffsItself(BuffName buff, int stacks = 1, int duration = 0);
    Enemy& Sheds(BuffName buff);
    Enemy& ShufflesIn(CardName card, int count = 1);
    Enemy& Limits(rules::CardKind kind, int plays, int turns = 1);
    /// The next move belongs to the same turn as the last.
    Enemy& And();
    /// Leaves the choice to the brain's own random planner.
    Enemy& ActsAtRandom();

    /// Needs a running engine.
    const battle::EnemyData* Build(int number = 1) const;

private:
    struct Move {
        battle::EnemyMove move;
        std::optional<BuffName> buff;
        std::optional<CardName> card;
    };
    struct StartBuff {
        BuffName buff;
        int stacks;
        int duration;
    };

    Enemy& Add(Move move);
    std::unique_ptr<battle::IEnemyIntentPlanner> BuildPlanner() const;

    std::string _shipped;
    std::string _name;
    int _health = 100;
    int _shield = 0;
    int _stunTurns = 0;
    std::vector<StartBuff> _buffs;
    std::vector<Move> _moves;
    bool _joinNextMove = false;
    bool _random = false;
};

/// The player's side of a test battle.
struct Loadout {
    /// The run's deck, shuffled and dealt as in the game. Without `deck` and `hand` it is ten "敲键盘".
    std::vector<CardName> deck;
    /// When given, the first turn begins with exactly this hand, and `deck` is the draw pile, top first.
    std::vector<CardName> hand;
    std::vector<RelicName> relics;
    /// Assembled in the run before the battle.
    std::vector<rules::CyberPart> parts;
    int maxHealth = 80;
    /// Full, unless given.
    std::optional<int> health;
    int seed = 1;
    int battleIndex = -1;
};

/// What a card is played with.
struct Choices {
    /// An index into the enemies; without one, a card that needs an enemy takes the first that lives.
    std::optional<int> target;
    std::optional<rules::CyberPart> part;
    Card handCard;
    Card discardCard;
};

/// A real battle in a real run, begun through the starter and the launcher, waiting in the player's first turn.
/// Enemies are counted from 0. No frame passes unless the test asks for one.
class TestBattle : public TestCore {
public:
    explicit TestBattle(std::vector<Enemy> enemies, const Loadout& loadout = {});
    /// Only the engine, for a test that first makes assets of its own or sets something up; it then calls `Start`.
    TestBattle() = default;

    /// Starts a run from the loadout, and a battle in it.
    void Start(const std::vector<Enemy>& enemies, const Loadout& loadout = {});
    /// Lets the last battle be cleaned up, and starts the next of the same run.
    void StartNext(const std::vector<Enemy>& enemies);
    /// Hands any request to the starter; its answer arrives in `Outcomes`.
    bool Begin(const battle::BattleRequest& request);

    // Acting.

    /// Plays the first such card in the hand; throws when there is none. False when the play is refused.
    bool Play(const CardName& card, const Choices& choices = {});
    bool Play(const Card& card, const Choices& choices = {});
    /// Slips a new card into the hand; no buff or event takes it for a draw.
    Card Give(const CardName& card);
    /// `Give`, then `Play`.
    bool GiveAndPlay(const CardName& card, const Choices& choices = {}) { return Play(Give(card), choices); }
    /// Each time, the enemies act and the player's next turn begins.
    void EndTurn(int times = 1);
    void SetEnergy(int energy);
    /// A duration of 0 is permanent.
    void BuffPlayer(const BuffName& buff, int stacks = 1, int duration = 0);
    void BuffEnemy(int index, const BuffName& buff, int stacks = 1, int duration = 0);
    /// Kills every enemy.
    void Win();
    /// Steps the frame in which a finished battle reports; throws when none does.
    battle::BattleOutcome AwaitOutcome();

    // Reading.

    int PlayerHealth() const;
    int PlayerShield() const;
    /// 0 when the buff is not there.
    int PlayerStacks(const BuffName& buff) const;
    int EnemyHealth(int index = 0) const;
    int EnemyShield(int index = 0) const;
    int EnemyStacks(const BuffName& buff, int index = 0) const;
    /// As the player would read it now: "攻击 6 + 格挡 5".
    std::string Intent(int index = 0) const;
    int Energy() const;
    int Round() const;
    battle::BattleState State() const;

    // The names of the cards' assets, with "+" when upgraded; piles top first.
    Names Hand() const;
    Names DrawPile() const;
    Names DiscardPile() const;
    Names ExhaustPile() const;
    /// The first such card; throws when there is none.
    Card InHand(const CardName& card) const;
    Card InDiscardPile(const CardName& card) const;

    /// Every answer that the starter has given.
    const std::vector<battle::BattleOutcome>& Outcomes() const { return _outcomes; }

    // The real things.

    battle::InPlaceBattleStarter& Starter();
    battle::BattleLauncher& Launcher() const { return *_launcher; }
    battle::FightManager& Fight() const { return *_launcher->Fight(); }
    battle::DeckManager& Deck() const { return *_launcher->Deck(); }
    battle::TurnScheduler& Scheduler() const;
    engine::Ref<battle::Combatant> Player() const { return _launcher->Player(); }
    engine::Ref<battle::Combatant> EnemyAt(int index = 0) const;
    battle::EnemyBrain& Brain(int index = 0) const;

private:
    engine::Ref<battle::InPlaceBattleStarter> _starter;
    engine::Ref<battle::BattleLauncher> _launcher;
    std::vector<battle::BattleOutcome> _outcomes;
};

}  // namespace test
