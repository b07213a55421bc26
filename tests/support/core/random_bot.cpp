/*
 * Lists the ways a hand card can be played and lets a bot pick among them at random. LegalPlays
 * first asks whether the card can be played at all, then Aimed spreads it over enemies or cards,
 * WithParts multiplies each result by the parts on offer, and CardObjects drops those that the
 * card itself refuses. The greedy policy draws on the same list, so a change here alters both
 * players.
 */
#include "support/core/random_bot.h"

#include "battle/deck/card_contexts.h"
#include "battle/fight/fight_manager.h"
#include "engine/scene/node.h"
#include "rules/cyber/cyber_part_info.h"

namespace test {
namespace {

using battle::CardPlay;
using battle::CardPtr;
using battle::DeckManager;
using rules::TargetMode;
using Plays = std::vector<CardPlay>;

/// The plays that differ in their enemy, hand card or discard-pile card.
Plays Aimed(const DeckManager& deck, const CardPtr& card, const rules::CardPlayContext& question) {
    // An empty result means that a required choice has no candidate, and the card then yields no
    // play at all.
    Plays plays;
    switch (card->Targeting()) {
        case TargetMode::SingleEnemy:
            for (const auto& enemy : deck.Fight()->Enemies()) {
                if (deck.CanPlayCard(card, &enemy->Owner())) plays.push_back({card, &enemy->Owner()});
            }
            return plays;
        case TargetMode::HandCard:
            for (const CardPtr& other : deck.Hand()) {
                // A card cannot choose itself, although it is still in the hand while the question
                // is asked.
                if (other == card || !card->CanSelectHandCard(question, other)) continue;
                plays.push_back({.card = card, .chosenHandCard = other});
            }
            return plays;
        case TargetMode::DiscardCard:
            for (const CardPtr& other : deck.DiscardPile()) {
                if (card->CanSelectDiscardCard(question, other))
                    plays.push_back({.card = card, .chosenDiscardCard = other});
            }
            if (card->DiscardChoiceOptional(question)) plays.push_back({card});
            return plays;
        // Cards aimed at a part also come through here, with the part left open for WithParts.
        default: return {{card}};
    }
}

/// The play with each part on offer, then without one if that is allowed.
Plays WithParts(const CardPlay& play, const rules::CardPlayContext& question) {
    const rules::CardInstance& card = *play.card;
    Plays plays;
    for (const rules::CyberPart part : rules::CyberPartInfo::All) {
        // Parts can be offered on top of another target. With two enemies and three selectable
        // parts, a card aimed at an enemy gives 2 * (3 + 1) = 8 plays before CardObjects is asked.
        if (!card.NeedsPartChoice(question) || !card.CanSelectPart(question, part)) continue;
        plays.push_back(play);
        plays.back().hasPart = true;
        plays.back().part = part;
    }
    if (card.Targeting() != TargetMode::Part || card.PartChoiceOptional(question)) plays.push_back(play);
    return plays;
}

bool CardObjects(const DeckManager& deck, const CardPlay& play) {
    rules::CardPlayContext::Facts facts = battle::FactsOf(&deck.Owner(), *play.card);
    // Without a chosen target the caster stands in, so the card's conditions have someone to look
    // at.
    facts.target = play.target ? play.target : facts.caster;
    facts.targets = {facts.target};
    facts.handCard = play.chosenHandCard;
    if (play.hasPart) facts.part = play.part;
    return !play.card->WhyNotPlayable(rules::CardPlayContext(facts)).empty();
}

}  // namespace

Plays LegalPlays(DeckManager& deck, const CardPtr& card) {
    if (!deck.CanPlayCard(card) || card->IsUnplayable() || deck.IsPlayLimited(card->Kind())) return {};
    // This context holds no choices yet; it serves to ask which ones are on offer. CardObjects
    // builds another for each finished play.
    const rules::CardPlayContext question = deck.QuestionContext(*card);
    Plays plays;
    for (const CardPlay& aimed : Aimed(deck, card, question)) {
        for (const CardPlay& play : WithParts(aimed, question)) {
            if (!CardObjects(deck, play)) plays.push_back(play);
        }
    }
    return plays;
}

std::optional<CardPlay> RandomBot::ChoosePlay(DeckManager& deck) {
    // The roll comes before the hand is looked at, so even a turn with playable cards ends here
    // once in twenty calls on average.
    if (OneIn(20)) return std::nullopt;
    // Shuffles a copy, leaving the order of the real hand alone. Choosing the card before the play
    // keeps a card with six targets from being six times as likely as a card with one.
    battle::CardList hand = deck.Hand();
    _random.Shuffle(hand);
    for (const CardPtr& card : hand) {
        if (const Plays plays = LegalPlays(deck, card); !plays.empty()) return Pick(plays);
    }
    return std::nullopt;
}

}  // namespace test
