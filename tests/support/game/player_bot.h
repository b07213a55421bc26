#pragma once

#include "base/enum_names.h"
#include "support/game/bot_fighter.h"
#include "support/game/bot_walker.h"

namespace test {

/// What is in front of the player. `Transition` is anything that passes by itself.
BASE_ENUM(Sight, Title, ClueBoard, NameEntry, Inbox, Overlay, Battle, Dialogue, Walking, Transition);

struct BotHabits {
    Controls controls = Controls::KeysAndMouse;
    /// What it says when one of these is on offer; otherwise it takes the first answer.
    std::vector<std::string> answers;
};

/// Plays the shipped game with input alone. Each action is decided from what is on the screen at that moment, so it
/// can take over at any point. It fights a lost battle once more, and after a second defeat begins a new run.
class PlayerBot {
public:
    static constexpr std::string_view PlayerName = "阿圆";

    explicit PlayerBot(Driver& game, BotHabits habits = {});

    static Sight Look();
    /// One click, drag or key, or one frame of walking or waiting.
    void Act();
    /// Acts until the condition holds, then lets go of what it holds. False when it is stuck.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& done, int mostActions = 100'000);

    /// At the next title page it goes on with the saved run instead of starting one.
    void ContinueNextTime() { _continues = true; }
    int Defeats() const { return _defeats; }

private:
    void CountDefeat();
    void LeaveTitlePage();
    void EnterName();
    void Converse();

    Driver& _game;
    std::vector<std::string> _answers;
    BotHands _hands;
    BotWalker _walker{_hands};
    BotFighter _fighter{_hands};
    bool _continues = false;
    bool _seesDefeat = false;
    int _defeats = 0;
    int _defeatsThisRun = 0;
};

}  // namespace test
