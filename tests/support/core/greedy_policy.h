#pragma once

#include <optional>

#include "battle/deck/deck_manager.h"

// The decisions of a plain greedy player: whatever gives most now, with no plan and no knowledge of particular cards.
// They only read the game and draw no random numbers, so a seed always plays out the same way.
namespace test::greedy {

/// The legal play that gives most for its energy; none means that the turn is to be ended.
std::optional<battle::CardPlay> ChoosePlay(battle::DeckManager& deck);

/// How glad it is to have this card in the deck: it takes and upgrades the highest, and gets rid of the lowest.
float Worth(const rules::CardInstance& card);

bool WantsMoreCards();
/// At a charging post, in place of an upgrade.
bool WantsRest();

}  // namespace test::greedy
