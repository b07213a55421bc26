/*
 * Shows the deck's hand as a row of pooled card widgets. A refresh lowers the lifted card, grows
 * the pool, binds one widget to each card, lays the row out and then lets the selection check
 * whether its card is still there. Lighter paths update only the playable marks and numbers, or
 * only the positions when the hand area changes width. Clicks, drags and presses on the widgets
 * are passed to the card input, and the layout arithmetic is shared with the code that predicts
 * where cards will land.
 */
#include "battle_screen/hand/hand_row.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "base/format.h"
#include "battle/deck/deck_manager.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/hand_layout.h"
#include "battle_screen/hand/hand_side.h"
#include "battle_screen/screen/hud_context.h"
#include "battle_screen/screen/hud_diagnostics.h"
#include "battle_screen/screen/hud_layout.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/text/card_display_resolver.h"

namespace battle_screen {

using base::Decimals;
using base::Format;
using engine::Ref;
using engine::Vec2;
using rules::CardPtr;

namespace {

constexpr Vec2 HandCardSize{HandCardWidth, HandCardHeight};

// The tolerance is a millionth of the larger value, about 0.0013 at 1300. The tiny floor is needed
// for two zeros, whose relative tolerance would be 0 and fail the strict comparison.
bool NearlyEqual(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

std::string DescribeLayoutSlot(int index, Ref<CardView> view) {
    if (!view) return Format("\n      [{}]【空槽】", index);
    const engine::Node& node = view->Owner();
    return Format("\n      [{}] {} x={} scale={} {}", index, view->Card() ? view->Card()->DisplayName() : "（没绑卡）",
                  Decimals(node.transform.position.x, 2), Decimals(node.transform.scale.x, 2),
                  node.IsActiveSelf() ? "显示" : "隐藏");
}

}  // namespace

void HandSettings::VisitFields(engine::FieldVisitor& visit) {
    visit("handArea", handArea);
    visit("cardTemplate", cardTemplate);
    visit("handSpacing", handSpacing);
    visit("handGapRatio", handGapRatio);
    visit("handRowY", handRowY);
    visit("maxHandSlots", maxHandSlots);
}

// Does nothing until the area, the template and the deck are all there. The order matters: widgets
// are lowered before they get other cards, and the selection is checked only after they are bound
// and placed.
void HandRow::RefreshHand() {
    if (!settings.handArea || !settings.cardTemplate || !_hud.Deck()) return;
    _side.selection.SetFocused({});
    _side.longPress.CloseLongPressCard();

    // A copy, so the list stays the same throughout the binding even if the deck's hand changes.
    const rules::CardList hand = _hud.Deck()->Hand();
    GrowPool(base::Count(hand));
    for (size_t i = 0; i < _cardViews.size(); ++i) {
        const Ref<CardView> view = _cardViews[i];
        if (!view) continue;
        view->Owner().SetActive(i < hand.size());
        if (i < hand.size()) {
            BindView(*view, hand[i], static_cast<int>(i));
        } else {
            // Widgets past the end of the hand are hidden and unbound but kept for a larger hand
            // later.
            view->Unbind();
        }
    }
    // The pool stops at `maxHandSlots`, so a hand of 12 with 10 slots is laid out as 10, and the
    // last two cards have no widget.
    LayoutHand(std::min(base::Count(hand), base::Count(_cardViews)));
    // Compares the selected widget's card with the remembered one, so it has to follow the
    // binding. It may lift the card again, which has to follow the layout.
    _side.selection.Revalidate();
    _hud.RefreshPlayerPortrait();

    ++_handRefreshCount;
    if (_hud.LogHud()) LogHandContents();
}

// Adds copies of the template until there is one for each card or the slots run out. A copy that
// fails ends the growth, and the hand is then shown with the widgets there are.
void HandRow::GrowPool(int cardCount) {
    while (base::Count(_cardViews) < std::min(cardCount, settings.maxHandSlots)) {
        const Ref<engine::Node> copy = settings.cardTemplate->Owner().Instantiate(settings.handArea);
        if (!copy) return;
        copy->SetName(Format("手牌_{}", _cardViews.size()));
        copy->transform.size = HandCardSize;
        copy->SetActive(true);
        _cardViews.push_back(copy->Get<CardView>());
    }
}

void HandRow::BindView(CardView& view, const CardPtr& card, int index) {
    // The widgets are nodes of the screen, so none outlives the input that it calls.
    CardInput* input = &_side.input;
    // A missing card counts as unplayable, and the deck is not asked about it.
    view.Bind(card, index, card && _hud.Deck()->CanPlayCard(card),
              std::bind_front(&CardInput::HandleCardClicked, input));
    if (view.playButton)
        view.playButton->acceptsClick = std::bind_front(&CardInput::AcceptsPointerClick, input, Ref<CardView>(&view));
    // Reads the card from the widget, so it must come after Bind.
    ShowCurrentNumbers(view);
    view.SetDropHandler(std::bind_front(&CardInput::HandleCardDropped, input));
    view.SetDragHandler(std::bind_front(&CardInput::HandleCardDragged, input));
    view.SetPressHandler(std::bind_front(&CardInput::HandleCardPressed, input));
    view.SetLongPressHandler(
        std::bind_front(&CardInput::HandleCardLongPressed, input),
        [input](Ref<CardView>) { input->HandleCardLongPressEnded(); }, LongPressCard::LongPressSeconds,
        LongPressCard::LongPressMovePixels);
}

// Updates the widgets without binding them again, so the selection and the lifted card are left
// alone.
void HandRow::RefreshHandPlayability() {
    if (!_hud.Deck()) return;
    for (const Ref<CardView>& view : _cardViews) {
        if (!view || !view->Card()) continue;
        // A widget keeps showing a card that has left the hand until the next refresh; such a card
        // is marked unplayable whatever the deck would say.
        view->SetPlayable(IsCardInHand(view->Card()) && _hud.Deck()->CanPlayCard(view->Card()));
        ShowCurrentNumbers(*view);
    }
}

void HandRow::ShowCurrentNumbers(CardView& view) const {
    const CardPtr card = view.Card();
    if (!card) return;
    const auto deck = _hud.Deck();
    // Without a deck the card's own cost is shown.
    view.SetDisplayedCost(deck ? deck->GetCurrentCost(card) : card->Cost());
    // A dragged card's numbers follow the enemy under the pointer.
    if (view.IsDragging()) return;
    view.SetDisplayedValue(deck ? deck->GetDisplayValue(card) : rules::CardDisplayResolver::FromPrinted(card));
}

// Negative ratios become 0, which hands the spacing over to `handSpacing`. A ratio that is
// practically unchanged does not trigger a refresh.
void HandRow::SetHandGapRatio(float ratio) {
    ratio = std::max(0.0f, ratio);
    if (NearlyEqual(ratio, settings.handGapRatio)) return;
    settings.handGapRatio = ratio;
    RefreshHand();
}

// Lays the row out again only when the area's width differs from the one last used. During a drag
// it waits, since a layout would pull the dragged card back to its slot; the old width stays
// remembered, so a call after the drag catches up.
void HandRow::FollowAreaWidth() {
    if (_laidOutCount <= 0 || NearlyEqual(AreaWidth(), _laidOutWidth) || IsAnyCardDragged()) return;
    LayoutHand(_laidOutCount);
}

void HandRow::LayoutHand(int visibleCount) {
    // Remembered even for an empty hand, so that FollowAreaWidth then has nothing to do.
    _laidOutCount = visibleCount;
    _laidOutWidth = AreaWidth();
    if (visibleCount <= 0) return;
    int index = 0;
    for (const Ref<CardView>& view : _cardViews) {
        if (view) view->Owner().transform.position = SlotPosition(index, visibleCount);
        // Counts empty entries too, so that a widget's slot always matches its index in the pool.
        ++index;
    }
    RestackHandLayers();
    // The positions written above lack the lift of the inspected card, so it is added again.
    if (const Ref<CardView> focused = _side.selection.FocusedCard()) focused->ReapplyRaisedLift();
    if (_hud.LogHud()) LogHandLayout(visibleCount);
}

// Moving each visible widget to the end in turn leaves them stacked in pool order, each over the
// one before it. The lifted card is moved last and so covers its neighbours.
void HandRow::RestackHandLayers() const {
    const auto bringToTop = [](Ref<CardView> view) {
        if (view && view->Owner().IsActiveSelf()) view->Owner().SetAsLastSibling();
    };
    std::ranges::for_each(_cardViews, bringToTop);
    bringToTop(_side.selection.FocusedCard());
}

bool HandRow::IsAnyCardDragged() const {
    return std::ranges::any_of(_cardViews, [](Ref<CardView> view) { return view && view->IsDragging(); });
}

// False for a null card or without a deck, so callers need not check either first.
bool HandRow::IsCardInHand(const CardPtr& card) const {
    return card && _hud.Deck() && _hud.Deck()->IsInHand(card);
}

float HandRow::CardTemplateWidth() const {
    return settings.cardTemplate ? CardTemplateSize().x : 0;
}

Vec2 HandRow::CardTemplateSize() const {
    return settings.cardTemplate ? settings.cardTemplate->Owner().LocalRect().Size() : HandCardSize;
}

// Takes the desired distance between card centres and tightens it to the width at hand. A card 200
// wide may be squeezed to 200 * 0.35 = 70, and an area 1000 wide leaves 1000 - 2 * 8 = 984 for the
// row.
float HandRow::ResolveHandSpacing(int visibleCount) const {
    const float cardWidth = CardTemplateWidth() > 0 ? CardTemplateWidth() : HandCardWidth;
    const float footprint = cardWidth * CardView::FrameWidthRatio;
    // A positive gap ratio wins over `handSpacing`: 0.1 on a card 200 wide gives 220. Otherwise
    // `handSpacing` applies, but not less than the framed card's width, so that frames overlap
    // only when the row is too full.
    const float desired =
        settings.handGapRatio > 0 ? cardWidth * (1 + settings.handGapRatio) : std::max(settings.handSpacing, footprint);
    const float areaWidth = AreaWidth();
    // An area that is missing or has no width yet is replaced by the fallback of 1300, which
    // leaves 1284.
    const float rowWidth = HandRowAvailableWidth(areaWidth > 0 ? areaWidth : HandAreaFallbackWidth, HandRowSideMargin);
    return FitHandSpacing(visibleCount, desired, footprint, rowWidth, cardWidth * HandCardMinSpacingRatio);
}

float HandRow::AreaWidth() const {
    return settings.handArea ? settings.handArea->LocalRect().Width() : 0;
}

Vec2 HandRow::SlotPosition(int index, int visibleCount) const {
    return HandSlotAnchoredPosition(index, visibleCount, ResolveHandSpacing(visibleCount),
                                    ResolvedHandRowY(settings.handRowY));
}

// The upper edge of an inspected card in the root's space. With the area's centre at -400, a row y
// of 0 and a card 300 high, it is -400 + 50 + 150 = -200, plus the inspection lift. Without a hand
// area it is the screen's bottom edge, as if no card stood there.
float HandRow::LiftedCardTop() const {
    const engine::Node& root = _hud.Root();
    if (!settings.handArea) return root.LocalRect().min.y;
    const float areaCentreY = root.WorldToLocal(settings.handArea->WorldRect().Centre()).y;
    const float rowCentreY = HandRowCenterY(areaCentreY, settings.handRowY);
    return HandRowBounds(rowCentreY, CardTemplateSize().y, 1, CardView::InspectLift).top;
}

void HandRow::LogHandLayout(int visibleCount) {
    const float spacing = ResolveHandSpacing(visibleCount);
    const float total = spacing * static_cast<float>(visibleCount - 1);
    std::string text = Format("间距={}（handSpacing={} gapRatio={} 卡宽={} 排宽={}）共 {} 张", Decimals(spacing, 2),
                              Decimals(settings.handSpacing, 2), Decimals(settings.handGapRatio, 2),
                              Decimals(CardTemplateWidth(), 2), Decimals(CardTemplateWidth() + total, 2), visibleCount);
    int index = 0;
    for (const Ref<CardView>& view : _cardViews) text += DescribeLayoutSlot(index++, view);
    // Swaps the new text in and compares it with the old, so an unchanged layout is logged once.
    if (std::exchange(_lastLayoutLog, text) != text) _hud.Info("手牌排版：" + text);
}

void HandRow::LogHandContents() {
    const std::string contents = _hud.Diagnostics().DescribeHandContents();
    if (std::exchange(_lastHandLog, contents) != contents) {
        _hud.Info(Format("手牌已刷新（第 {} 次）：{}", _handRefreshCount, contents));
    }
    // The hand is tested first, so the single dump of the wiring waits for the first refresh that
    // finds cards instead of being spent on an empty hand.
    if (_hud.Deck()->HandCount() > 0 && !std::exchange(_dumpedOnce, true)) _hud.Diagnostics().DumpWiring();
}

}  // namespace battle_screen
