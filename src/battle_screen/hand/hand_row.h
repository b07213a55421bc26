#pragma once

#include <string>
#include <vector>

#include "battle_screen/hand/fwd.h"
#include "engine/geometry.h"
#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace battle_screen {

struct HandSettings {
    engine::Ref<engine::Node> handArea;
    /// Hidden, and copied for each card.
    engine::Ref<CardView> cardTemplate;
    /// Between the centres of neighbours, while there is no gap ratio.
    float handSpacing = 134;
    /// The free gap between neighbours in card widths; 0 leaves it to `handSpacing`.
    float handGapRatio = 0;
    float handRowY = 0;
    /// Cards beyond these get no widget.
    int maxHandSlots = 12;

    void VisitFields(engine::FieldVisitor& visit);
};

/// The pool of card widgets that shows the deck's hand in one centred row.
class HandRow {
public:
    HandSettings settings;

    HandRow(HudContext& hud, HandSide& side) : _hud(hud), _side(side) {}

    /// Rebinds and lays out every widget.
    void RefreshHand();
    /// Only what depends on energy and buffs: playability, cost and numbers.
    void RefreshHandPlayability();
    /// Once a frame: lays the row out again when its area's width differs from that at the last layout, as a window
    /// resized mid-battle makes it, so that no card is left beyond the screen's edge. While a card is dragged the row
    /// waits, and it is laid out in the frame that the card is let go.
    void FollowAreaWidth();
    void SetHandGapRatio(float ratio);
    /// Later cards over earlier ones, the focused card over all.
    void RestackHandLayers() const;

    /// In hand order; those beyond the hand are hidden and unbound.
    const std::vector<engine::Ref<CardView>>& CardViews() const { return _cardViews; }
    int HandRefreshCount() const { return _handRefreshCount; }
    bool IsAnyCardDragged() const;
    /// Whether this very copy is in the deck's hand.
    bool IsCardInHand(const rules::CardPtr& card) const;

    /// 0 without a template.
    float CardTemplateWidth() const;
    engine::Vec2 CardTemplateSize() const;
    float ResolveHandSpacing(int visibleCount) const;
    engine::Vec2 SlotPosition(int index, int visibleCount) const;
    /// How high a lifted card reaches, in the units of the screen's root.
    float LiftedCardTop() const;
    /// Pushes the card's present cost and untargeted numbers into a bound view, of the hand or not.
    void ShowCurrentNumbers(CardView& view) const;

private:
    void GrowPool(int cardCount);
    void BindView(CardView& view, const rules::CardPtr& card, int index);
    void LayoutHand(int visibleCount);
    float AreaWidth() const;
    void LogHandLayout(int visibleCount);
    void LogHandContents();

    HudContext& _hud;
    HandSide& _side;
    std::vector<engine::Ref<CardView>> _cardViews;
    int _handRefreshCount = 0;
    int _laidOutCount = 0;
    /// The area's width at the last layout.
    float _laidOutWidth = 0;
    std::string _lastLayoutLog;
    std::string _lastHandLog;
    bool _dumpedOnce = false;
};

}  // namespace battle_screen
