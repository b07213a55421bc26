#pragma once

#include "battle/deck/card_play_pipeline.h"
#include "support/game/bot_hands.h"

namespace battle_screen {
class BattleHudScreen;
}

namespace test {

/// Makes the greedy policy's plays on the battle screen.
class BotFighter {
public:
    explicit BotFighter(BotHands& hands) : _hands(hands) {}

    /// Closes a buff's description, drags a card, answers a picker or ends the turn.
    void Act();
    /// Heads for the title page by way of the pause page.
    void GiveUp();

private:
    /// A buff's description, which a stray click may have opened, is closed first. False when none is open, or its
    /// dim layer cannot be reached.
    bool CloseBuffDescription();
    /// False when no picker is open.
    bool AnswerPicker(const battle_screen::BattleHudScreen& hud);
    void DragCard(const battle_screen::BattleHudScreen& hud);

    BotHands& _hands;
    /// The play whose card was dragged last. A picker that it does not explain is cancelled.
    battle::CardPlay _play;
};

}  // namespace test
