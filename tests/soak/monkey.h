#pragma once

#include <set>

#include "soak/dice.h"
#include "support/driver.h"

namespace soak {

/// Sends the whole game whatever a window can send, in no sensible order. It favours what can be clicked, and now and
/// then lets the bot have a few moves, so that it also gets to places that take some sense to reach.
class Monkey {
public:
    /// The seed also decides those of the runs that the game starts.
    Monkey(test::Driver& game, int seed);

    /// Takes one frame or a few dozen. When the game has quit, it is started again.
    void Act();
    /// Of every key, button and finger, and gives the window its focus and size back.
    void LetGo();

private:
    /// Input that takes no time, so that several can fall into one frame.
    void Twitch();
    void Gesture();

    void ToggleKey();
    void ToggleButton();
    void MoveFinger();
    void Write();
    void DragSomething();
    void Walk();
    void Resize();
    void LetTheBotPlay();
    void SeedRuns();

    engine::Key AnyKey();
    engine::Vec2 AnyPoint();

    test::Driver& _game;
    Dice _dice;
    std::set<engine::Key> _keys;
    std::set<engine::MouseButton> _buttons;
    std::set<int> _fingers;
};

}  // namespace soak
