#pragma once

#include <string>
#include <variant>

#include "base/log.h"
#include "battle/deck/card_play_pipeline.h"
#include "rules/cards/card_play_context.h"

// The rules that decide whether a card may be played.
namespace battle {

struct PlayRefusal {
    std::string logLine;
    /// Empty when there is nothing to tell the player.
    std::string forPlayer{};
    base::LogLevel level = base::LogLevel::Warning;
};

/// What the checks fixed for a play that may go ahead.
struct PlayTerms {
    /// Paid after the effect, whatever the effect does to the energy or to the card's cost.
    int cost = 0;
    /// Targets and choices, as the card saw them when it was asked for objections.
    rules::CardPlayContext::Facts facts;
};

/// The first objection to a play, or its terms. Nothing is changed, except that a limit which has run out is lifted.
std::variant<PlayRefusal, PlayTerms> CheckPlay(DeckManager& deck, const CardPlay& play);

/// The quick test behind a card's look in the hand: the right moment and enough energy.
bool IsAffordableNow(const DeckManager& deck, const CardPtr& card);
bool FitsTarget(const rules::CardInstance& card, engine::Ref<engine::Node> target);

}  // namespace battle
