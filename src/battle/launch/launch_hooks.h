#pragma once

#include <functional>

#include "engine/color.h"
#include "engine/scene/ref.h"

namespace engine {
class AudioClip;
class Node;
class Sprite;
}  // namespace engine

namespace battle {

class FightManager;
struct BattleRequest;

/// The two nodes that hide the map during a battle, and what they are to show.
struct BattleBackdrop {
    /// A root, to be given a screen-space overlay canvas of `sortingOrder`.
    engine::Ref<engine::Node> canvas;
    /// Its child, to be stretched over it and given an image that takes no pointer hits.
    engine::Ref<engine::Node> image;
    int sortingOrder = 0;
    /// Null for a plain colour.
    const engine::Sprite* picture = nullptr;
    engine::Color color;
};

/// What a battle asks of the screens and of saving. A hook that is not plugged in is passed over.
struct LaunchHooks {
    /// Makes sure that the scene has a screen manager, and switches its activity log. False when there is none.
    std::function<bool(bool logActivity)> ensureScreenManager;
    /// Binds the scene's battle screen switch to the fight and answers its node; empty when the scene has no switch.
    std::function<engine::Ref<engine::Node>(engine::Ref<FightManager>)> rebindScreenSwitch;
    /// Puts a new battle screen switch on the node.
    std::function<void(engine::Node&)> addScreenSwitch;
    /// Asks the screen manager, if there is one, to close the battle screen. It must not first ask whether the screen
    /// is open: one that is only waiting to open has to be called off too.
    std::function<void()> closeBattleScreen;
    std::function<void(const BattleBackdrop&)> paintBackdrop;
    /// Records the run as it is just before the fight, so that the battle can be fought again from its start.
    std::function<void(const BattleRequest&, int battleIndex)> captureSavePoint;
    /// Every battle, whoever asks for it, interrupts the scene's music with its own from its start to its end.
    std::function<void(const engine::AudioClip* music)> playBattleMusic;
    std::function<void()> resumeSceneMusic;

    /// The hooks in use. They are emptied when the game starts.
    static LaunchHooks& Current();
};

}  // namespace battle
