#pragma once

#include <string>

#include "rules/cards/card_types.h"

// The two long blocks with which a recording opens.
namespace devtools {

struct CardTestSettings;
struct TestBench;

/// How many different cards the card test's deck is meant to hold.
inline constexpr int ExpectedTestDeckSpecies = 50;

/// The battle, its deck and its units, and how to read what follows.
std::string RecordingHeader(const TestBench& bench, const CardTestSettings& settings, const rules::CardList& menu);
/// Every card of the menu with its numbers and its description.
std::string CardTable(const TestBench& bench, const rules::CardList& menu);

}  // namespace devtools
