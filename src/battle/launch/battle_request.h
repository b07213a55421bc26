#pragma once

#include <functional>

#include "battle/launch/battle_setup.h"
#include "engine/draw/sprite.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioClip;
}

namespace battle {

class Combatant;
class EnemyData;
class EnemyMoveSet;
struct MonsterGroup;

/// Asks for a battle.
struct BattleRequest {
    /// Only checked and named in logs; who fights is up to `enemies`.
    const MonsterGroup* group = nullptr;
    /// From left to right.
    std::vector<const EnemyData*> enemies;
    /// How many plain enemies to make when `enemies` is empty.
    int fallbackEnemyCount = 0;
    int fallbackEnemyHealth = 30;
    std::string fallbackEnemyNamePrefix = "哥布林";
    /// Called with each enemy as soon as it is built.
    std::function<void(engine::Ref<Combatant>)> onEnemyCreated;
    /// Counts when there is neither a run nor a set-up.
    int playerMaxHealth = 80;
    /// Used when the run has no cards.
    const rules::DeckConfig* deck = nullptr;
    /// Starts a run, if none is going on.
    const BattleSetup* setup = nullptr;
    /// Dealt to the enemies in turn, in place of their own planners.
    std::vector<const EnemyMoveSet*> moveSetOverride;
    engine::SpriteRef battleBackground;
    /// Played while the battle lasts; null for the music library's battle track.
    const engine::AudioClip* music = nullptr;
    /// The background's colour when there is no picture.
    engine::Color battleBackgroundTint = DefaultBackgroundColor;
    /// A master seed to restart the random streams with; 0 keeps them.
    int randomSeed = 0;
    /// False leaves the finished battle in the scene, where it bars any other.
    bool autoCleanup = true;
    /// Picks the battle's random streams; a negative one takes the run's next number.
    int battleIndex = -1;
    /// Who asks, for the logs.
    std::string source = "（未命名来源）";

    bool HasEnemies() const { return !enemies.empty(); }
    std::string ToString() const;
};

}  // namespace battle
