#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "battle_screen/cards/card_face.h"
#include "battle_screen/cards/card_size.h"
#include "battle_screen/cards/long_press.h"
#include "engine/color.h"
#include "engine/scene/component.h"
#include "engine/widgets/pointer_events.h"
#include "rules/cards/text/card_display_value.h"

namespace engine {
class Button;
}

namespace battle_screen {

/// Shows one card anywhere in the game and reports what the pointer does to it. It decides no rule: its owner pushes in
/// whether the card is playable, its cost and its numbers. A template with wired labels or `useCardFaceTemplate` hosts
/// the shared card face as a child and falls back to its own labels when there is none; any other draws itself.
/// A handler may rebind or destroy the view that called it.
class CardView final : public engine::Component,
                       public engine::IDragHandler,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler {
public:
    using Handler = std::function<void(engine::Ref<CardView>)>;
    using PointerHandler = std::function<void(engine::Ref<CardView>, const engine::PointerEvent&)>;

    static constexpr engine::Vec2 BaseSize{300, 420};
    static constexpr float HandCardFaceScale = 0.72f;
    /// The room that a card takes in a row, in card widths.
    static constexpr float FrameWidthRatio = 1.1f;
    static constexpr float FaceUnplayableAlpha = 0.55f;
    static constexpr engine::Color FaceCardBackColor = engine::Color::Black();
    static constexpr float InspectLift = 18;

    // Labels left empty are looked up by name.
    engine::Ref<engine::Label> costText;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> typeText;
    engine::Ref<engine::Label> descriptionText;
    /// For a template with wired labels; 0 or less leaves the size alone.
    int descriptionFontSize = 16;
    std::vector<const engine::Sprite*> typeBadgesByKind;
    bool useCardFaceTemplate = false;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Image> background;
    engine::Color playableColor = engine::Color::White();
    engine::Color unaffordableColor{0.58f, 0.58f, 0.62f, 0.9f};
    engine::Color selectedColor{1, 0.94f, 0.62f, 1};
    bool dimWhenUnaffordable = true;
    bool draggable = true;
    float dragScale = 1.06f;

    void VisitFields(engine::FieldVisitor& visit) override;

    static float ScaleOf(CardSizeTier tier);
    static engine::Vec2 VisualSizeOf(CardSizeTier tier) { return BaseSize * ScaleOf(tier); }
    static float FaceChildScaleFor(engine::Vec2 hostSize);

    // What it shows.

    /// `handIndex` is -1 outside the hand. A cost that was pushed in stays until it is replaced.
    void Bind(rules::CardPtr card, int handIndex, bool playable, Handler clicked = {});
    /// Forgets the card and every handler, without redrawing.
    void Unbind();
    void SetPlayable(bool playable);
    void SetSelected(bool selected);
    /// Below 0, the card's printed cost shows.
    void SetDisplayedCost(int cost);
    void SetDisplayedValue(const rules::CardDisplayValue& value);
    void ApplySizeTier(CardSizeTier tier);
    /// Such a view always draws itself.
    void MarkAsCardFaceInstance() { _isCardFaceInstance = true; }

    const rules::CardPtr& Card() const { return _card; }
    int HandIndex() const { return _handIndex; }
    bool IsPlayable() const { return _playable; }
    bool IsSelected() const { return _selected; }
    bool IsRaised() const { return _raised; }
    bool IsDragging() const { return _drag.has_value(); }
    /// The numbers that were pushed in, or else the printed ones.
    rules::CardDisplayValue DisplayValue() const;
    /// The plate under the whole face, which takes the pointer: the target graphic for an owner's button.
    engine::Ref<engine::Image> CardBackImage();

    // The pointer.

    void SetDraggable(bool on) { draggable = on; }
    /// Called when the card is back in its place, also for a drag that was `cancelled`.
    void SetDropHandler(PointerHandler dropped) { _handlers.dropped = std::move(dropped); }
    void SetDragHandler(PointerHandler dragged) { _handlers.dragged = std::move(dragged); }
    void SetPressHandler(Handler pressed) { _handlers.pressed = std::move(pressed); }
    /// The click that ends a long press is swallowed.
    void SetLongPressHandler(Handler onLongPress, Handler onEnd, float holdSeconds, float movePixels);

    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // Lifting it out of a row.

    void RaiseForInspecting();
    void LowerAfterInspecting();
    /// For a layout that has just put a raised card back on the row.
    void ReapplyRaisedLift();

    // Why a click does not arrive.

    std::string DescribeClickable() const;
    std::string DescribeClickReceiver() const;

private:
    struct Handlers {
        Handler clicked;
        PointerHandler dropped;
        PointerHandler dragged;
        Handler pressed;
        Handler longPressed;
        Handler longPressEnded;
    };
    struct Drag {
        int pointerId;
        engine::Vec2 home;
    };

    void OnWake() override;
    void OnUpdate() override;
    void OnDisable() override;

    const CardFace& ResolveRefs();
    void RefreshVisual();
    void RefreshLegacyCard();
    bool WantsFaceChild();
    void TryCreateFaceChild();
    void PushToFaceChild();
    void ApplyFaceContent(rules::CardPtr card, int displayedCost, const rules::CardDisplayValue& value, bool playable);
    bool ShowsSelectionTint() const;

    void HandleClick();
    void NotifyLongPressEnded();
    void Notify(Handler handler);
    void Notify(PointerHandler handler, const engine::PointerEvent& event);
    bool IsDraggedBy(const engine::PointerEvent& event) const;
    void ResetDragState();
    void Lift(float distance);

    rules::CardPtr _card;
    int _handIndex = -1;
    int _displayedCost = -1;
    rules::CardDisplayValue _displayValue;
    bool _playable = false;
    bool _selected = false;
    bool _raised = false;

    std::optional<CardFace> _face;
    engine::Ref<CardView> _faceView;
    bool _faceChildAttempted = false;
    bool _isCardFaceInstance = false;
    engine::Vec2 _baseScale{1, 1};

    Handlers _handlers;
    base::Subscription _clickListener;
    std::optional<Drag> _drag;
    LongPress _longPress;
};

}  // namespace battle_screen
