/*
 * Declares the holder of the single enlarged face, with the timing, movement and placement
 * constants of a long press.
 */
#pragma once

#include "battle_screen/hand/fwd.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// The enlarged, inert face that shows while a hand card is held.
class LongPressCard {
public:
    static constexpr float LongPressSeconds = 0.45f;
    static constexpr float LongPressMovePixels = 10;
    static constexpr float LongPressCardScale = 1.4f;
    // Offset from the centre of the screen's root.
    static constexpr float LongPressCardY = 120;

    LongPressCard(HudContext& hud, const HandRow& row) : _hud(hud), _row(row) {}

    // Replaces the face that is open; a null card just closes it.
    void ShowLongPressCard(const rules::CardPtr& card, bool playable);
    void CloseLongPressCard();

private:
    void WarnLongPressUnavailableOnce();

    HudContext& _hud;
    const HandRow& _row;
    // Empty while no face is open.
    engine::Ref<engine::Node> _longPressCard;
    bool _warnedLongPressUnavailable = false;
};

}  // namespace battle_screen
