#pragma once

#include <optional>
#include <string_view>

#include "battle_screen/hand/fwd.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

/// The points in the world between which cards fly.
class HandAnchors {
public:
    HandAnchors(HudContext& hud, const HandRow& row) : _hud(hud), _row(row) {}

    /// The widget that shows this very copy, unless it is being dragged.
    engine::Ref<CardView> FindCardView(const rules::CardPtr& card) const;
    /// Where the card lies, or will lie once the hand is refreshed.
    std::optional<engine::Vec2> TryResolveHandSlotWorld(const rules::CardPtr& card) const;
    /// Where a slot lies in a hand of this many cards.
    std::optional<engine::Vec2> TryPredictHandSlotWorld(int index, int handSize) const;

    // These fall back to the hand area's centre and warn once, naming `what` the point was for.
    engine::Vec2 ResolveCardWorldOrFallback(const rules::CardPtr& card, std::string_view what);
    engine::Vec2 OrHandArea(std::optional<engine::Vec2> point, std::string_view what);

    engine::Vec2 ResolveDrawPileWorld() const;
    engine::Vec2 ResolveDiscardPileWorld() const;

private:
    std::optional<engine::Vec2> TryGetCardWorld(const rules::CardPtr& card) const;
    int IndexOfCardInHand(const rules::CardPtr& card) const;
    engine::Ref<engine::Node> TryGetLayoutProbe() const;
    engine::Vec2 ResolveHandAreaWorld() const;
    engine::Vec2 ScreenAnchorWorld(float x, float y) const;
    void WarnNoHandAnchorOnce(std::string_view what);

    HudContext& _hud;
    const HandRow& _row;
    bool _warnedNoHandAnchor = false;
};

}  // namespace battle_screen
