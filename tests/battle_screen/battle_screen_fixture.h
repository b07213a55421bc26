#pragma once

#include <string>
#include <vector>

#include "battle/deck/deck_manager.h"
#include "battle/fight/fight_manager.h"
#include "battle/launch/battle_launcher.h"
#include "battle/units/combatant.h"
#include "support/game/game_driver.h"

namespace battle_screen {
class BattleHudScreen;
class CardView;
class EnemySlotView;
}  // namespace battle_screen

namespace test {

/// A battle of shipped content. Cards and enemies go by their files' names.
struct BattlePlan {
    /// With five cards or fewer, all are in the first hand. A trailing "+" upgrades a card.
    std::vector<std::string> deck = {"敲键盘", "敲键盘", "敲键盘", "推诿", "推诿"};
    /// Empty for `plainEnemies` enemies without data, of `plainEnemyHealth` each.
    std::vector<std::string> enemies;
    int plainEnemies = 1;
    int plainEnemyHealth = 30;
    int playerHealth = 80;
};

/// How the player presses a button.
enum class Pointing { Mouse, Finger };

/// The whole game under the driver, in a battle on the real battle screen.
class BattleScreenDriver : public GameDriver {
public:
    /// Returns with the screen faded in, the first hand at rest, and the last press too long ago to pair with the next
    /// as a double click.
    explicit BattleScreenDriver(const BattlePlan& plan = {}, WindowSize size = {});

    /// Removes the battle, if there is one, and starts another in a new run.
    void StartBattle(const BattlePlan& plan);
    /// Steps until no card is in the air.
    void Settle();
    /// A click, or a tap of the first finger.
    void Activate(const Target& target, Pointing pointing);
    /// As a player who looks at the new hand before going on: returns once the next turn may be ended too.
    void EndTurn(Pointing pointing = Pointing::Mouse);

    battle::BattleLauncher& Launcher() const { return *_launcher; }
    battle::FightManager& Fight() const { return *_launcher->Fight(); }
    battle::DeckManager& Deck() const { return *_launcher->Deck(); }
    battle::Combatant& Player() const { return *_launcher->Player(); }
    battle::Combatant& Enemy(int index = 0) const { return *_launcher->Enemies().at(static_cast<size_t>(index)); }

    engine::Ref<battle_screen::BattleHudScreen> Hud() const;
    /// The first card of the hand that has this display name; empty when there is none.
    engine::Ref<battle_screen::CardView> Card(std::string_view name) const;
    engine::Ref<battle_screen::EnemySlotView> Slot(int index = 0) const;
    /// The middle of the play zone.
    engine::Vec2 PlayZone() const;
    std::string Hint() const;

private:
    engine::Ref<battle::BattleLauncher> _launcher;
};

}  // namespace test
