/*
 * Keeps one card's state and pushes it to the screen, while pointer events travel the other way to
 * the owner's handlers. State changes end in RefreshVisual, which either draws into the view's own
 * nodes or passes the content to a hosted second CardView that draws itself. The node references
 * and the hosted face are made on first need and then kept. Drag, lift and size tier share one
 * transform: _baseScale is the scale to return to, and a lift during a drag moves the saved home
 * position instead of the card.
 */
#include "battle_screen/cards/card_view.h"

#include <utility>

#include "battle_screen/cards/card_face_template.h"
#include "battle_screen/cards/card_view_rules.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"

namespace battle_screen {

using engine::PointerEvent;
using engine::Ref;
using engine::Vec2;
using rules::CardDisplayValue;

namespace {

constexpr const char* NoTargetGraphic = "【按钮的目标图形是空的：按下没有反馈，也收不到点击】";

}  // namespace

void CardView::VisitFields(engine::FieldVisitor& visit) {
    visit("costText", costText);
    visit("nameText", nameText);
    visit("typeText", typeText);
    visit("descriptionText", descriptionText);
    visit("descriptionFontSize", descriptionFontSize);
    visit("typeBadgesByKind", typeBadgesByKind);
    visit("useCardFaceTemplate", useCardFaceTemplate);
    visit("playButton", playButton);
    visit("background", background);
    visit("playableColor", playableColor);
    visit("unaffordableColor", unaffordableColor);
    visit("selectedColor", selectedColor);
    visit("dimWhenUnaffordable", dimWhenUnaffordable);
    visit("draggable", draggable);
    visit("dragScale", dragScale);
}

float CardView::ScaleOf(CardSizeTier tier) {
    switch (tier) {
        case CardSizeTier::Medium: return 0.56f;
        case CardSizeTier::Small: return 0.46f;
        case CardSizeTier::Shop: return 0.72f;
        default: return 0.9f;
    }
}

float CardView::FaceChildScaleFor(Vec2 hostSize) {
    // Only the width counts: a host 150 wide gives 150 / 300 = 0.5. A host without a width gets
    // the fixed scale.
    return hostSize.x > 0 ? hostSize.x / BaseSize.x : HandCardFaceScale;
}

void CardView::OnWake() {
    _baseScale = Owner().transform.scale;
    ResolveRefs();
}

void CardView::OnUpdate() {
    if (_longPress.Poll(IsDragging())) Notify(_handlers.longPressed);
}

void CardView::OnDisable() {
    ResetDragState();
    _longPress.Reset();
}

void CardView::Bind(rules::CardPtr card, int handIndex, bool playable, Handler clicked) {
    ResetDragState();
    _longPress.Reset();
    _card = std::move(card);
    _handIndex = handIndex;
    _selected = false;
    _playable = playable;
    _handlers.clicked = std::move(clicked);
    _displayValue = CardDisplayValue::None();
    RefreshVisual();

    // Dropped even when no new handler comes, so the former listener does not outlive its binding.
    _clickListener.Reset();
    if (playButton && _handlers.clicked) _clickListener = playButton->Clicked.Subscribe([this] { HandleClick(); });
}

void CardView::Unbind() {
    _clickListener.Reset();
    _card = nullptr;
    _handIndex = -1;
    _handlers = {};
    _longPress.Reset();
    _displayValue = CardDisplayValue::None();
}

void CardView::SetPlayable(bool playable) {
    _playable = playable;
    RefreshVisual();
}

void CardView::SetSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected) RefreshVisual();
}

void CardView::SetDisplayedCost(int cost) {
    _displayedCost = cost;
    RefreshVisual();
}

void CardView::SetDisplayedValue(const CardDisplayValue& value) {
    if (std::exchange(_displayValue, value) != value) RefreshVisual();
}

void CardView::ApplySizeTier(CardSizeTier tier) {
    ResolveRefs();
    // Stored as well as applied, so that the end of a drag returns to this size and not to the one
    // found on waking.
    _baseScale = {ScaleOf(tier), ScaleOf(tier)};
    Owner().transform.scale = _baseScale;
}

CardDisplayValue CardView::DisplayValue() const {
    return _displayValue.HasValue ? _displayValue : rules::CardDisplayResolver::FromPrinted(_card);
}

Ref<engine::Image> CardView::CardBackImage() {
    return ResolveRefs().CardBack();
}

const CardFace& CardView::ResolveRefs() {
    // The label fields are read at the first call only, so one that is set later has no effect on
    // the face.
    if (!_face) _face.emplace(Owner(), CardFace::Labels{costText, nameText, typeText, descriptionText});
    return *_face;
}

void CardView::RefreshVisual() {
    if (_card) {
        TryCreateFaceChild();
    } else {
        // An empty view forgets the pushed cost and numbers, so the next card starts from its
        // printed ones.
        _displayedCost = -1;
        _displayValue = CardDisplayValue::None();
    }

    const bool usesFaceChild =
        ResolveFacePath(WantsFaceChild(), static_cast<bool>(_faceView)) == CardFacePath::NewFaceChild;
    if (WritesLegacyLabels(usesFaceChild)) RefreshLegacyCard();
    if (FaceContentFieldsOnBind(usesFaceChild) != FaceContentField::None) PushToFaceChild();

    if (!background) return;
    const bool dimmed = !_playable && dimWhenUnaffordable;
    // Selection beats dimming. A selected card that aims at a single enemy has no tint, so it
    // still turns to unaffordableColor when it is unplayable and dimming is on.
    background->color = ShowsSelectionTint() ? selectedColor : dimmed ? unaffordableColor : playableColor;
}

void CardView::RefreshLegacyCard() {
    const CardFace& face = ResolveRefs();
    if (!_card) return face.ClearLegacyCard();
    if (face.IsDesignerWired()) face.SetDescriptionFontSize(descriptionFontSize);
    // A pushed cost of 0 counts as a real cost; only a negative one gives way to the card's own.
    face.Draw(_card, _displayedCost >= 0 ? _displayedCost : _card->Cost(), DisplayValue(), typeBadgesByKind);
}

bool CardView::WantsFaceChild() {
    return ShouldUseFaceChild(ResolveRefs().IsDesignerWired(), useCardFaceTemplate, _isCardFaceInstance);
}

void CardView::TryCreateFaceChild() {
    // One try for the life of the view: the flag is set whether the face is made, fails or is not
    // wanted. A face wanted only after the first bound card is therefore not created.
    if (std::exchange(_faceChildAttempted, true) || !WantsFaceChild()) return;
    _faceView = CardFaceTemplate::CreateHandFaceChild(&Owner(), FaceChildScaleFor(Owner().LocalRect().Size()));
    // Comes after success, because the fallback still needs the labels.
    if (_faceView) ResolveRefs().HideLabels();
}

void CardView::PushToFaceChild() {
    _faceView->ApplyFaceContent(_card, _displayedCost, DisplayValue(), _playable);
    // Unlike the background, a selected card here keeps full opacity even when it cannot be
    // played.
    const bool dimmed = !_selected && !_playable && dimWhenUnaffordable;
    _faceView->Owner().GetOrAdd<engine::CanvasGroup>()->alpha = dimmed ? FaceUnplayableAlpha : 1;
    if (const auto back = _faceView->CardBackImage()) {
        back->color = ShowsSelectionTint() ? selectedColor : FaceCardBackColor;
    }
}

// Stores everything before one redraw, where the separate setters could redraw after each. The
// index is -1 because the host keeps the hand position.
void CardView::ApplyFaceContent(rules::CardPtr card, int displayedCost, const CardDisplayValue& value, bool playable) {
    _card = std::move(card);
    _displayedCost = displayedCost;
    _displayValue = value;
    _playable = playable;
    _handIndex = -1;
    RefreshVisual();
}

bool CardView::ShowsSelectionTint() const {
    return _selected && (!_card || TintsWhenSelected(_card->Targeting()));
}

void CardView::SetLongPressHandler(Handler onLongPress, Handler onEnd, float holdSeconds, float movePixels) {
    _handlers.longPressed = std::move(onLongPress);
    _handlers.longPressEnded = std::move(onEnd);
    _longPress.SetLimits(holdSeconds, movePixels);
}

void CardView::OnBeginDrag(const PointerEvent& event) {
    NotifyLongPressEnded();
    if (IsDragging() || !draggable || !_playable || !_card || _card->IsEmpty()) return;
    // The home is saved before the card moves, and the test above keeps a second pointer from
    // overwriting it.
    _drag = Drag{event.pointerId, Owner().transform.position};
    Owner().SetAsLastSibling();
    if (dragScale > 1) Owner().transform.scale = _baseScale * dragScale;
}

void CardView::OnDrag(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    Owner().SetWorldPosition(event.position);
    Notify(_handlers.dragged, event);
}

void CardView::OnEndDrag(const PointerEvent& event) {
    if (!IsDraggedBy(event)) return;
    Owner().transform.position = _drag->home;
    Owner().transform.scale = _baseScale;
    // The drag is over before the handler runs: it sees the card at home and IsDragging false, and
    // nothing here touches the view after it.
    _drag.reset();
    Notify(_handlers.dropped, event);
}

void CardView::OnPointerDown(const PointerEvent& event) {
    _longPress.Reset();
    if (!_card || (!_handlers.pressed && !_handlers.longPressed)) return;
    _longPress.Begin(event.position);
    Notify(_handlers.pressed);
}

void CardView::OnPointerUp(const PointerEvent&) {
    NotifyLongPressEnded();
}

void CardView::HandleClick() {
    if (IsClickAllowed(_longPress.SuppressesClick(), _playable)) Notify(_handlers.clicked);
}

void CardView::NotifyLongPressEnded() {
    if (_longPress.End()) Notify(_handlers.longPressEnded);
}

// Both take a copy, since the handler may replace the stored one while it runs.

void CardView::Notify(Handler handler) {
    if (handler) handler(this);
}

void CardView::Notify(PointerHandler handler, const PointerEvent& event) {
    if (handler) handler(this, event);
}

bool CardView::IsDraggedBy(const PointerEvent& event) const {
    return _drag && _drag->pointerId == event.pointerId;
}

// Calls no handler and leaves the position alone; only the scale goes back.
void CardView::ResetDragState() {
    _drag.reset();
    _raised = false;
    Owner().transform.scale = _baseScale;
}

void CardView::RaiseForInspecting() {
    // The flag makes the lift count once, so y goes from 0 to 18 and LowerAfterInspecting takes
    // off the same 18.
    if (std::exchange(_raised, true)) return;
    Owner().SetAsLastSibling();
    Lift(InspectLift);
}

void CardView::LowerAfterInspecting() {
    if (std::exchange(_raised, false)) Lift(-InspectLift);
}

void CardView::ReapplyRaisedLift() {
    // Adds the lift again without a check: right after a layout put y back to 0 it gives 18, but a
    // second call gives 36.
    if (_raised) Lift(InspectLift);
}

void CardView::Lift(float distance) {
    // A second finger can move the focus while this card is away from its place.
    Vec2& place = _drag ? _drag->home : Owner().transform.position;
    place = LiftedAnchoredPosition(place, distance);
}

// Checks run from the button towards the listener, and the first obstacle is the answer.
// Playability and a swallowed long press are not looked at, so HandleClick may still drop a click
// reported as possible.
std::string CardView::DescribeClickable() const {
    if (!playButton) return "【没有按钮组件：这张牌永远点不动】";
    if (!playButton->targetGraphic) return NoTargetGraphic;
    if (!playButton->targetGraphic->pointerTarget) return "【按钮的目标图形不收射线：点击会直接穿过去】";
    if (!playButton->interactable) return "【按钮不可交互：收不到点击】";
    if (!playButton->IsEnabled()) return "【按钮组件没启用】";
    if (!_handlers.clicked) return "【回调是空的：HUD 绑定时没传进来】";
    // Reached, for example, when playButton was empty during Bind and was set afterwards.
    if (!_clickListener) return "【绑定时没挂上监听器：点了连日志都不会有】";
    return "可以点（回调字段有值，监听器已挂上）";
}

std::string CardView::DescribeClickReceiver() const {
    if (!playButton) return "【没有按钮组件】";
    if (!playButton->targetGraphic) return NoTargetGraphic;
    return playButton->targetGraphic->pointerTarget ? "true" : "【false：点不到】";
}

}  // namespace battle_screen
