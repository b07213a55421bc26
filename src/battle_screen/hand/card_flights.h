#pragma once

#include <functional>

#include "battle_screen/hand/card_flight_view.h"
#include "battle_screen/hand/hand_anchors.h"

namespace battle_screen {

/// Times are in real seconds.
struct FlightSettings {
    /// Draw and discard flights.
    bool cardFlightEnabled = true;
    float cardFlightDuration = 0.2f;
    float drawFlightStartScale = 0.4f;
    float discardFlightEndScale = 0.4f;
    /// Cards beyond these get no flight.
    int cardFlightMaxConcurrent = 5;
    /// Between neighbouring draws of one batch.
    float cardFlightStagger = 0.05f;
    bool cardExhaustEnabled = true;
    float cardExhaustDuration = 0.8f;
    float cardExhaustRise = 120;

    void VisitFields(engine::FieldVisitor& visit);
};

/// Starts the flights that show cards being drawn, discarded and exhausted. The rules have already happened by then,
/// so a flight that fails only warns: nothing here throws.
class CardFlights {
public:
    static constexpr engine::Color FlightLabelColor{0.1f, 0.1f, 0.12f, 1};

    FlightSettings settings;

    CardFlights(HudContext& hud, const HandRow& row) : _hud(hud), _row(row), _anchors(hud, row) {}

    void TryStartDrawFlight(const rules::CardPtr& card);
    /// For a card that was played.
    void TryStartDiscardFlight(const rules::CardPtr& card);
    /// For the cards that went from the hand to the discard pile since the last snapshot.
    void TryStartMassDiscardFlights();
    void TryStartExhaustFlight(const rules::CardPtr& card, battle::CardExhaustCause cause);
    /// Also ends the present batch of draws.
    void CaptureHandSnapshot();

    bool WarnedExhaustCardFaceFallback() const { return _warnedExhaustCardFaceFallback; }

private:
    void StartMassDiscardFlights();
    void FlyToDiscardPile(const rules::CardInstance& card, engine::Vec2 from);
    engine::Ref<CardFlightView> TryStartCardFaceFade(const rules::CardPtr& card, engine::Vec2 from);
    /// Sets `copy` as soon as it exists, so that the caller can remove one that fails half way.
    void BuildExhaustCardFace(const rules::CardPtr& card, engine::Ref<engine::Node>& copy) const;
    CardFlightView::TargetResolver FollowHandSlot(rules::CardPtr card) const;
    CardFlightView::Layer FlightLayer() const;
    CardFlightView::Chip ChipOf(const rules::CardInstance& card) const;

    /// False, with a warning the first time, while the cap is reached.
    bool HasRoomForFlight();
    void GuardFlight(const std::function<void()>& start);
    void WarnFlightThrottleOnce();
    void WarnFlightFailedOnce(std::string_view failure);
    void WarnExhaustCardFaceFallbackOnce(std::string_view why);

    HudContext& _hud;
    const HandRow& _row;
    HandAnchors _anchors;
    int _drawFlightIndex = 0;
    rules::CardList _handShots;
    int _shotDiscardCount = 0;
    /// The last played card, which has had its flight.
    rules::CardPtr _playFlightCard;
    bool _warnedFlightThrottle = false;
    bool _warnedFlightFailed = false;
    bool _warnedExhaustCardFaceFallback = false;
};

}  // namespace battle_screen
