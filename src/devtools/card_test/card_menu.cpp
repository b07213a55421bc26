/*
 * Builds the list of cards that can be picked on the test bench, and filters it. Definitions are
 * gathered from the sandbox deck and the battle's zones, each once, then made into new cards and
 * sorted, so the menu never hands out the instances in play.
 */
#include "devtools/card_test/card_menu.h"

#include "base/lists.h"
#include "battle/deck/deck_manager.h"
#include "devtools/card_test/test_bench.h"
#include "devtools/sandbox/combat_playground.h"
#include "devtools/search.h"
#include "rules/cards/card_instance.h"
#include "rules/cards/deck_config.h"

namespace devtools {
namespace {

// Must stay a strict order, with equal cards giving false both ways, as the sort requires.
bool CompareMenuCards(const rules::CardPtr& a, const rules::CardPtr& b) {
    if (a->Kind() != b->Kind()) return a->Kind() < b->Kind();
    if (a->Cost() != b->Cost()) return a->Cost() < b->Cost();
    return base::CompareOrdinal(a->DisplayName(), b->DisplayName()) < 0;
}

}  // namespace

rules::CardList BuildCardMenu(const TestBench& bench) {
    std::vector<const rules::CardData*> definitions;
    if (bench.playground && bench.playground->deckOverride) {
        for (const rules::CardData* data : bench.playground->deckOverride->Cards()) base::AddOnce(definitions, data);
    }
    // The playground may be missing, but the deck must be set before this is called.
    const battle::DeckManager& deck = *bench.deck;
    for (const rules::CardList* zone : {&deck.Hand(), &deck.DrawPile(), &deck.DiscardPile(), &deck.ExhaustPile()}) {
        for (const rules::CardPtr& card : *zone) base::AddOnce(definitions, card->Data());
    }
    rules::CardList menu = rules::MakeCards(definitions);
    // Stable, so cards that tie on kind, cost and name keep the order in which they were gathered.
    std::ranges::stable_sort(menu, CompareMenuCards);
    return menu;
}

bool MatchFilter(const rules::CardInstance& card, std::string_view filter) {
    return MatchesSearch(filter, {card.DisplayName(), card.Id(), card.Description()});
}

}  // namespace devtools
