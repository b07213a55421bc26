#pragma once

#include "battle/launch/battle_launcher.h"
#include "support/game/game_driver.h"

namespace bench {

inline constexpr test::WindowSize FullHd{1920, 1080};
inline constexpr int FloorCount = 6;

std::string FloorName(int floor);

/// What the figures of start-up and memory are counted from: a window that has drawn one blank frame.
class EmptyWindow : public test::Driver {
public:
    EmptyWindow();
};

/// The game as it ships, with its sound and its log file, in a full HD window that is only in memory.
class Game : public test::Driver {
public:
    /// Drawing is on.
    explicit Game(std::string_view firstScene = app::FirstScene);

    /// For long stretches of play: one frame in `interval` is drawn, and none for 0.
    static void DrawEvery(int interval);
    /// Plays from the title page until the player is free to walk the first floor.
    void BeginRun();
    /// Ends with the new scene's first frame.
    void Enter(std::string_view scene);
};

/// A new run of the shipped set-up.
void StartRun();

/// Every group of monsters in the shipped pools.
std::vector<battle::BattleRequest> ShippedBattles();

/// Starts the battle, always with the same seed, in the current scene, where it stays until it is cleaned up.
engine::Ref<battle::BattleLauncher> Launch(battle::BattleRequest request);

/// One play of the greedy policy, or the end of the turn.
void MakeMove(battle::DeckManager& deck);

/// Steps until the battle screen has faded in and no card is in the air.
void SettleBattleScreen(test::TestEngine& game);

/// Four enemies, a full hand, and rows of buffs on everybody.
engine::Ref<battle::BattleLauncher> StageBusiestBattle(test::TestEngine& game);

}  // namespace bench
