#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "rules/cards/card_play_context.h"
#include "support/core/test_battle.h"

namespace test {

/// A battle for trying out made-up cards, so that no expectation moves when a shipped card is rebalanced. The player
/// holds one 推诿, has five cards to draw and 3 energy, and faces two idle enemies of 100 health.
///
/// Parts are written as up to six words in the order 眼 皮 手 腿 脊 心: "-" is not assembled, "s" silent, "L2"
/// liberated and "O2" overheated for two turns. Mind that a liberated hand adds 1 damage, a leg 1 block and the heart 1
/// energy.
class CardBench : public TestBattle {
public:
    explicit CardBench(std::string_view parts = "");

    /// Loads a card from its class, without "CardData", and its JSON fields. In those, `'` stands for a quote, and
    /// $装配, $解放, $过热 and $速冷 for the six buffs of that kind.
    const rules::CardData* Define(std::string_view mechanic, std::string_view fields = "");
    Card GiveNew(std::string_view mechanic, std::string_view fields = "", bool upgraded = false);

    /// Without the trailing parts that are not assembled.
    std::string Parts() const;
    /// A context for asking the card questions.
    rules::CardPlayContext Asking(const Card& card, std::optional<rules::CyberPart> part = {}) const;
    /// The short names of the parts that the picker would offer.
    std::string Selectable(const Card& card) const;
    std::string TextOf(const Card& card, std::optional<int> hoveredEnemy = {}) const;

private:
    int _defined = 0;
};

/// What one play changed.
struct Played {
    int damage = 0;
    int secondEnemyDamage = 0;
    int shield = 0;
    /// Gained, not counting the cost of 1.
    int energy = 0;
    int drawn = 0;
    /// Left out when they stay as they were.
    std::string parts{};
};

struct CardCase {
    std::string mechanic;
    std::string fields{};
    bool upgraded = false;
    std::string parts{};
    /// The liberations in `parts` count as this turn's unless this is set.
    bool liberatedEarlier = false;
    /// Two stacks of it.
    std::string playerBuff{};
    std::string firstEnemyBuff{};
    std::optional<rules::CyberPart> choice{};
    Played expect{};
};

/// Plays each card at the first enemy in a fresh battle, and expects no warning.
void ExpectPlays(const std::vector<CardCase>& cases);

}  // namespace test
