#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "battle/deck/card_play_pipeline.h"
#include "rules/cyber/cyber_part.h"

namespace test {

/// Changes by the name of what changed, such as "格挡" or "敌人2 虚弱".
using Ledger = std::map<std::string, int>;

enum class PartState { Empty, Silent, Liberated, Overheated };

/// The state of the player's parts, in the order of `CyberPart`; whatever is liberated was liberated this turn.
struct Stage {
    /// What is left of each liberation and overheat.
    static constexpr int Turns = 4;

    std::array<PartState, rules::CyberPartCount> parts;

    int Count(PartState state) const;
    bool Is(rules::CyberPart part, PartState state) const { return parts.at(static_cast<size_t>(part)) == state; }
};

/// When a sentence takes effect: as the card is played, or later through the power it leaves behind.
BASE_ENUM(Moment, Play, Liberation, Overheat, NextRound, Strike);

struct Promise {
    /// Against two enemies, the first of which is the target. The card's cost and own whereabouts are included.
    Ledger changes;
    /// Whether any sentence is about the moment.
    bool applies = false;
    int liberatedPartsNeeded = 0;
    /// Whether the last condition that the text sets on its play, with 若, holds; none when it sets none.
    std::optional<bool> conditionHolds;
    /// The rest of the text from the first words that the reader does not know.
    std::string notUnderstood;
};

/// The text that the game prints on the card outside battle.
std::string PrintedText(const rules::CardInstance& card);
/// The text that the card's file holds for its form, before the game writes its numbers in. Where the file has none,
/// the printed one: an upgraded card without a text of its own shows the base text with its numbers rewritten.
std::string AuthoredText(const rules::CardInstance& card);

/// Reads a text of the played card as a player would, knowing nothing of the card's class, and says what it promises.
/// A text that the hand shows states its numbers with the caster's buffs and parts already in them.
Promise ReadCardText(std::string_view text, const battle::CardPlay& play, const Stage& stage, Moment moment,
                     bool shownInHand = false);

}  // namespace test
