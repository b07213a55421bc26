#pragma once

#include <string_view>

#include "rules/cards/card_types.h"

namespace encounters {

/// The one card that a visit to a shop takes out of the deck for nothing.
class FreeRemoval {
public:
    explicit FreeRemoval(bool used = false) : _used(used) {}

    bool CanRemove() const { return !_used; }
    /// What the removal button reads.
    const char* RemoveLabelFor() const;

    /// Only a success spends the removal. `failureEnding` ends the warning about a card that is not in the deck.
    bool TryRemove(rules::CardPtr card, std::string_view failureEnding);

private:
    bool _used = false;
};

}  // namespace encounters
