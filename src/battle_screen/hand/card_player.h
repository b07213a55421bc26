#pragma once

#include <string>

#include "battle_screen/hand/fwd.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// For log lines: "便签蝠(Enemy)".
std::string DescribeTarget(engine::Ref<engine::Node> target);

/// Hands a card, with all that was chosen for it, to the deck, and turns a refusal into a hint.
class CardPlayer {
public:
    CardPlayer(HudContext& hud, HandSide& side) : _hud(hud), _side(side) {}

    /// The context in which the screen asks a card about its choices. It is never played.
    rules::CardPlayContext BuildProbe(const rules::CardInstance& card, engine::Ref<engine::Node> target) const;

    void TryPlay(const battle::CardPlay& play);
    /// A failure anywhere in the play is logged, and the battle goes on.
    void PlayCardGuarded(const battle::CardPlay& play);

private:
    void RefuseEarly(const battle::CardPlay& play);
    void HandToDeck(const battle::CardPlay& play);
    std::string DescribePlay(const battle::CardPlay& play) const;

    HudContext& _hud;
    HandSide& _side;
};

}  // namespace battle_screen
