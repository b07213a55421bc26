#pragma once

#include <string>

#include "engine/scene/ref.h"
#include "rules/cards/card_instance.h"

namespace battle_screen {

class BattleHudScreen;
class CardView;

/// Puts the screen's wiring and state into words, for finding out why a card, an enemy or a button does not react.
/// It changes nothing, and every report tolerates whatever is missing.
class HudDiagnostics {
public:
    explicit HudDiagnostics(const BattleHudScreen& screen) : _screen(screen) {}

    std::string DescribeDeckState() const;
    static std::string DescribeCard(engine::Ref<CardView> view);
    /// What is under the mouse now.
    static std::string DescribePointerOver();
    /// The deck's hand next to the card views.
    std::string DescribeHandIdentity() const;
    std::string DescribeEnemyPool() const;
    /// Every card view, after a play.
    std::string DescribeHandSnapshot() const;
    /// The card views in one line.
    std::string DescribeHandContents() const;
    /// Logs the wiring self-check.
    void DumpWiring() const;
    /// Whether a click would reach the first card, the end-turn button and the first enemy.
    std::string DescribeClickability() const;

    /// A short number for a card, which stays the same for as long as the card lives.
    static std::string RuntimeId(const rules::CardPtr& card);
    static void ResetStatics();

private:
    /// -1 when it is not in the hand.
    int HandIndexOf(const rules::CardPtr& card) const;
    std::string DescribePlaceInHand(const rules::CardPtr& card) const;

    const BattleHudScreen& _screen;
};

}  // namespace battle_screen
