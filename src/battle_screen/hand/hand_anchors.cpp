/*
 * Works out the world positions between which card animations run. For a card it prefers the
 * widget that shows it, then a predicted slot in the row, and at last the centre of the hand area
 * with one warning. Predictions are measured from a real card of the row, so they need a widget or
 * template that lies directly in the hand area. The piles are found by their counter texts, or by
 * fixed distances from the screen's bottom corners.
 */
#include "battle_screen/hand/hand_anchors.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/hand_layout.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/screen/hud_context.h"
#include "engine/scene/node.h"
#include "engine/widgets/label.h"

namespace battle_screen {

using engine::Node;
using engine::Ref;
using engine::Vec2;
using rules::CardPtr;

namespace {

// Where things are taken to be when the screen's template lacks them, from its bottom corners.
constexpr Vec2 PileFallback{60, 200};
constexpr float HandAreaFallbackY = 130;

// A hidden widget has no place in the row, and a dragged one is away from its slot.
bool LiesOnTheRow(Ref<CardView> view) {
    return view && view->Owner().IsActiveSelf() && !view->IsDragging();
}

}  // namespace

Ref<CardView> HandAnchors::FindCardView(const CardPtr& card) const {
    for (const Ref<CardView>& view : _row.CardViews()) {
        if (card && LiesOnTheRow(view) && view->Card() == card) return view;
    }
    return {};
}

std::optional<Vec2> HandAnchors::TryGetCardWorld(const CardPtr& card) const {
    const Ref<CardView> view = FindCardView(card);
    return view ? std::optional(view->Owner().WorldPosition()) : std::nullopt;
}

// Gives -1 for a card that is not in the hand. IsCardInHand is also false without a deck, so the
// deck can be used after it.
int HandAnchors::IndexOfCardInHand(const CardPtr& card) const {
    if (!_row.IsCardInHand(card)) return -1;
    const rules::CardList& hand = _hud.Deck()->Hand();
    return static_cast<int>(std::ranges::find(hand, card) - hand.begin());
}

// A card that was just drawn may have no widget yet; its place is then predicted from its index
// and the hand's present size.
std::optional<Vec2> HandAnchors::TryResolveHandSlotWorld(const CardPtr& card) const {
    if (const std::optional<Vec2> shown = TryGetCardWorld(card)) return shown;
    const int index = IndexOfCardInHand(card);
    if (index < 0) return std::nullopt;
    return TryPredictHandSlotWorld(index, _hud.Deck()->HandCount());
}

std::optional<Vec2> HandAnchors::TryPredictHandSlotWorld(int index, int handSize) const {
    const Ref<Node> probe = TryGetLayoutProbe();
    if (!probe) return std::nullopt;
    // The size is kept between 1 and the number of slots, as the row shows no more: with 10 slots,
    // a hand of 12 is measured as 10.
    const Vec2 slot = _row.SlotPosition(index, std::max(1, std::min(handSize, _row.settings.maxHandSlots)));
    // Measuring from a real card makes this hold whatever anchors and pivot the cards have.
    return _row.settings.handArea->LocalToWorld(probe->LocalPosition() + (slot - probe->transform.position));
}

// A probe is returned only if its parent is the hand area, which also proves that the area exists
// for the caller. The template serves while no card lies on the row.
Ref<Node> HandAnchors::TryGetLayoutProbe() const {
    const HandSettings& settings = _row.settings;
    const auto inHandArea = [&](Ref<CardView> view) {
        return view && settings.handArea && view->Owner().Parent() == settings.handArea;
    };
    for (const Ref<CardView>& view : _row.CardViews()) {
        if (LiesOnTheRow(view) && inHandArea(view)) return &view->Owner();
    }
    return inHandArea(settings.cardTemplate) ? &settings.cardTemplate->Owner() : nullptr;
}

Vec2 HandAnchors::ResolveCardWorldOrFallback(const CardPtr& card, std::string_view what) {
    return OrHandArea(TryResolveHandSlotWorld(card), what);
}

Vec2 HandAnchors::OrHandArea(std::optional<Vec2> point, std::string_view what) {
    if (point) return *point;
    WarnNoHandAnchorOnce(what);
    return ResolveHandAreaWorld();
}

Vec2 HandAnchors::ResolveHandAreaWorld() const {
    if (const Ref<Node> area = _row.settings.handArea) return area->LocalToWorld({0, HandRowLift});
    const Node& root = _hud.Root();
    // Without a hand area the row is taken to lie 130 + 50 = 180 above the bottom edge: if that
    // edge is at -540, y is -360.
    return root.LocalToWorld({0, HandRowCenterY(root.LocalRect().min.y + HandAreaFallbackY, 0)});
}

Vec2 HandAnchors::ResolveDrawPileWorld() const {
    const auto text = _hud.DrawPileText();
    return text ? text->Owner().WorldPosition() : ScreenAnchorWorld(PileFallback.x, PileFallback.y);
}

Vec2 HandAnchors::ResolveDiscardPileWorld() const {
    const auto text = _hud.DiscardPileText();
    return text ? text->Owner().WorldPosition() : ScreenAnchorWorld(-PileFallback.x, PileFallback.y);
}

// The sign of x chooses the edge from which it counts: 60 lies 60 right of the left edge, -60 lies
// 60 left of the right edge. y counts up from the bottom.
Vec2 HandAnchors::ScreenAnchorWorld(float x, float y) const {
    const engine::Rect screen = _hud.Root().LocalRect();
    return _hud.Root().LocalToWorld({(x >= 0 ? screen.min.x : screen.max.x) + x, screen.min.y + y});
}

// One flag serves all callers, so only the first point that failed is named.
void HandAnchors::WarnNoHandAnchorOnce(std::string_view what) {
    if (std::exchange(_warnedNoHandAnchor, true)) return;
    _hud.Warn(base::Format(
        "算不出手牌落点（{}），动画退回手牌区中心。请检查界面模板上 handArea 和 cardTemplate 的接线。", what));
}

}  // namespace battle_screen
