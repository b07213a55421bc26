#pragma once

#include <string>
#include <string_view>

#include "rules/cards/card_types.h"
#include "rules/cards/text/card_display_value.h"

namespace rules {

/// Works out the numbers that a card shows and writes them into its text. Every card may be null or empty.
class CardDisplayResolver {
public:
    /// The numbers in battle, with the caster's buffs and the hovered target's.
    static CardDisplayValue Resolve(const CardPtr& card, const CardPlayContext& ctx);
    /// The numbers outside battle, in the card's upgrade state.
    static CardDisplayValue FromPrinted(const CardPtr& card);

    /// The text outside battle.
    static std::string DescribePrinted(const CardData* data, bool upgraded);
    /// The authored text with these numbers in it, or a generated one when that is blank.
    static std::string Describe(const CardPtr& card, const CardDisplayValue& value, std::string_view assetDescription);

    /// The generated phrase for the main number; empty when there is none.
    static std::string LeadPhrase(const CardDisplayValue& value);
    static std::string DamagePhraseText(int perHit, int hitCount);

    /// Rewrites each phrase that holds one of the printed numbers that the card's text is written with, once, with the
    /// number of `value`: the upgraded ones in an upgraded card's own text, else the unupgraded ones.
    static std::string ReplacePhrases(std::string_view text, const CardInstance& card, const CardDisplayValue& value,
                                      const CardPhraseValues& printedValues);
};

}  // namespace rules
