/*
 * Turns card movements that the rules have already made into flights on the screen. The entries
 * for draws, plays, exhausts and mass discards check their switch and the shared cap, find the end
 * points through the anchors and hand a chip or a card face to CardFlightView. Mass discards are
 * found by comparing the deck with the hand and pile size kept by CaptureHandSnapshot, so that
 * must run before the cards leave the hand.
 */
#include "battle_screen/hand/card_flights.h"

#include <algorithm>
#include <utility>

#include "base/guarded.h"
#include "battle/deck/deck_manager.h"
#include "battle_screen/cards/card_view.h"
#include "battle_screen/hand/hand_row.h"
#include "battle_screen/screen/hud_context.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "rules/cards/card_instance.h"

namespace battle_screen {

using engine::Ref;
using engine::Vec2;
using rules::CardPtr;

namespace {

constexpr float MaxDrawDelay = 0.3f;

const char* DescribeExhaustCause(battle::CardExhaustCause cause) {
    return cause == battle::CardExhaustCause::Ethereal ? "虚无" : "消耗";
}

}  // namespace

void FlightSettings::VisitFields(engine::FieldVisitor& visit) {
    visit("cardFlightEnabled", cardFlightEnabled);
    visit("cardFlightDuration", cardFlightDuration);
    visit("drawFlightStartScale", drawFlightStartScale);
    visit("discardFlightEndScale", discardFlightEndScale);
    visit("cardFlightMaxConcurrent", cardFlightMaxConcurrent);
    visit("cardFlightStagger", cardFlightStagger);
    visit("cardExhaustEnabled", cardExhaustEnabled);
    visit("cardExhaustDuration", cardExhaustDuration);
    visit("cardExhaustRise", cardExhaustRise);
}

void CardFlights::TryStartDrawFlight(const CardPtr& card) {
    if (!card || !settings.cardFlightEnabled || !HasRoomForFlight()) return;
    GuardFlight([&] {
        const Vec2 landing = _anchors.ResolveCardWorldOrFallback(card, "抽牌动画的落点");
        // Only a draw that gets this far moves the index on. At the default stagger of 0.05 the
        // third card of a batch waits 0.1 seconds, and from the seventh on the wait stays at 0.3.
        const float delay = settings.cardFlightStagger * static_cast<float>(_drawFlightIndex++);
        CardFlightView::Spawn(FlightLayer(), ChipOf(*card),
                              {.from = {_anchors.ResolveDrawPileWorld(), settings.drawFlightStartScale},
                               .to = {landing},
                               .duration = settings.cardFlightDuration,
                               .delay = std::min(delay, MaxDrawDelay),
                               .followTarget = FollowHandSlot(card)});
    });
}

void CardFlights::TryStartDiscardFlight(const CardPtr& card) {
    if (!card) return;
    // Noted before the checks below, so that a played card that gets no flight here, for instance
    // at the cap, isn't taken for part of a mass discard later.
    _playFlightCard = card;
    const bool isDiscarded = card->Kind() != rules::CardKind::Power && !card->Exhaust();
    if (!settings.cardFlightEnabled || !isDiscarded || !HasRoomForFlight()) return;
    GuardFlight([&] { FlyToDiscardPile(*card, _anchors.ResolveCardWorldOrFallback(card, "弃牌动画的起点")); });
}

void CardFlights::TryStartMassDiscardFlights() {
    if (!_hud.Deck()) return;
    // Forgets the played card, so that it isn't skipped in a later batch once flights are on
    // again.
    if (!settings.cardFlightEnabled) return _playFlightCard.reset();
    GuardFlight([this] { StartMassDiscardFlights(); });
}

// The smaller of two counts limits the flights: cards gone from the hand and cards added to the
// discard pile. With 5 cards in the snapshot, 1 still in hand and the pile grown from 3 to 6, that
// is min(4, 3) = 3. A pile that shrank gives a negative budget and no flights.
void CardFlights::StartMassDiscardFlights() {
    const battle::DeckManager& deck = *_hud.Deck();
    const int formerSize = base::Count(_handShots);
    // Not every card that left the hand was discarded.
    int budget = std::min(formerSize - deck.HandCount(), deck.DiscardPileCount() - _shotDiscardCount);
    for (int index = 0; index < formerSize && budget > 0; ++index) {
        const CardPtr& card = _handShots[static_cast<size_t>(index)];
        // Ethereal cards, which the end of a turn exhausts, and cards still held use up no budget.
        if (!card || card->IsEthereal() || deck.IsInHand(card)) continue;
        --budget;
        // The played card is one of those that the pile gained, so it costs budget, but
        // TryStartDiscardFlight has already dealt with it.
        if (card == _playFlightCard) {
            _playFlightCard.reset();
            continue;
        }
        if (!HasRoomForFlight()) return;
        // The card has left the hand, so its start is worked out from its old index and the old
        // hand size.
        const std::optional<Vec2> slot = _anchors.TryPredictHandSlotWorld(index, formerSize);
        FlyToDiscardPile(*card, _anchors.OrHandArea(slot, "集体弃牌动画的起点"));
    }
}

void CardFlights::FlyToDiscardPile(const rules::CardInstance& card, Vec2 from) {
    CardFlightView::Spawn(FlightLayer(), ChipOf(card),
                          {.from = {from},
                           .to = {_anchors.ResolveDiscardPileWorld(), settings.discardFlightEndScale},
                           .duration = settings.cardFlightDuration});
}

void CardFlights::TryStartExhaustFlight(const CardPtr& card, battle::CardExhaustCause cause) {
    if (!card || !settings.cardExhaustEnabled || !HasRoomForFlight()) return;
    GuardFlight([&] {
        const Vec2 from = _anchors.ResolveCardWorldOrFallback(card, "消耗动画的起点");
        // The card face is tried first and the coloured chip stands in for it; the log line
        // appears if either took off.
        if (TryStartCardFaceFade(card, from) ||
            CardFlightView::SpawnExhaust(FlightLayer(), ChipOf(*card), from, settings.cardExhaustRise,
                                         settings.cardExhaustDuration)) {
            base::LogInfo("[消耗] 「{}」播放离场特效（原因：{}）。", card->DisplayName(), DescribeExhaustCause(cause));
        }
    });
}

Ref<CardFlightView> CardFlights::TryStartCardFaceFade(const CardPtr& card, Vec2 from) {
    Ref<engine::Node> copy;
    Ref<CardFlightView> flight;
    // Has its own Attempt, since an exception that reached GuardFlight would end the whole start
    // before the chip was tried.
    const auto failure = base::Attempt([&] {
        BuildExhaustCardFace(card, copy);
        flight = CardFlightView::SpawnFade(FlightLayer(), copy, from, settings.cardExhaustRise,
                                           settings.cardExhaustDuration);
    });
    if (failure) {
        WarnExhaustCardFaceFallbackOnce(failure->Text());
    } else if (!copy) {
        WarnExhaustCardFaceFallbackOnce(_row.settings.cardTemplate ? "卡面副本没建出来"
                                                                   : "卡面模板 cardTemplate 没接线");
    }
    // Removes a copy that failed while it was being filled, or one that SpawnFade turned down.
    if (copy && !flight) copy->Destroy();
    return flight;
}

void CardFlights::BuildExhaustCardFace(const CardPtr& card, Ref<engine::Node>& copy) const {
    if (const Ref<CardView> source = _row.settings.cardTemplate) copy = source->Owner().Instantiate(&_hud.Root());
    if (!copy) return;
    copy->SetName("消耗卡面副本");
    copy->SetActive(true);
    copy->transform.Place(engine::anchor::Centre, engine::anchor::Centre, {}, _row.CardTemplateSize());
    const Ref<CardView> original = _anchors.FindCardView(card);
    CardView& view = *copy->Get<CardView>();
    // Playability comes from the card's own view while there is one, otherwise from the deck;
    // without a deck the face shows as playable.
    view.Bind(card, -1, original ? original->IsPlayable() : !_hud.Deck() || _hud.Deck()->CanPlayCard(card));
    _row.ShowCurrentNumbers(view);
}

void CardFlights::CaptureHandSnapshot() {
    _drawFlightIndex = 0;
    // Without a deck the list stays empty, which leaves StartMassDiscardFlights nothing to do.
    _handShots.clear();
    if (const auto deck = _hud.Deck()) {
        _handShots = deck->Hand();
        _shotDiscardCount = deck->DiscardPileCount();
    }
}

// Holds the card itself, because the question is asked on later frames, when the caller's pointer
// may be gone.
CardFlightView::TargetResolver CardFlights::FollowHandSlot(CardPtr card) const {
    // A flight is a node of the screen and never outlives it.
    return [this, card = std::move(card)] { return _anchors.TryResolveHandSlotWorld(card); };
}

CardFlightView::Layer CardFlights::FlightLayer() const {
    return {&_hud.Root(), _hud.IntentGateTransform()};
}

CardFlightView::Chip CardFlights::ChipOf(const rules::CardInstance& card) const {
    return {_row.CardTemplateSize(), card.DisplayName(), rules::CardRarityInfo::ColorOf(card.Rarity()),
            FlightLabelColor};
}

// Callers ask this last, after their own switches, so the warning is raised only for a flight that
// would otherwise start. At a cap of 5 the sixth is refused.
bool CardFlights::HasRoomForFlight() {
    if (CardFlightView::ActiveCount() < settings.cardFlightMaxConcurrent) return true;
    WarnFlightThrottleOnce();
    return false;
}

void CardFlights::GuardFlight(const std::function<void()>& start) {
    if (const auto failure = base::Attempt(start)) WarnFlightFailedOnce(failure->Text());
}

void CardFlights::WarnFlightThrottleOnce() {
    // The exchange sets the flag and gives its former value, so only the first call gets past.
    if (std::exchange(_warnedFlightThrottle, true)) return;
    _hud.Warn(base::Format("同屏卡牌动画已达上限（{} 张），这一次多出来的牌不做动画（只影响观感，不影响出牌/抽牌）。",
                           settings.cardFlightMaxConcurrent));
}

void CardFlights::WarnFlightFailedOnce(std::string_view failure) {
    if (std::exchange(_warnedFlightFailed, true)) return;
    _hud.Warn(base::Format("卡牌飞行动画起不来，这一批跳过（纯视觉，战斗不受影响）：{}", failure));
}

void CardFlights::WarnExhaustCardFaceFallbackOnce(std::string_view why) {
    if (std::exchange(_warnedExhaustCardFaceFallback, true)) return;
    _hud.Warn(
        base::Format("消耗离场用不了「真卡面副本」（{}）—— 退回「稀有度色块 + 卡名」贴纸。"
                     "只影响观感：消耗本身、牌堆计数与出牌规则完全不受影响。",
                     why));
}

}  // namespace battle_screen
