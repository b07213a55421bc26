#pragma once

#include "rules/cards/card_types.h"

namespace encounters {

/// Stands between a click on a card and its upgrade: one card at a time awaits confirmation, and one is ever confirmed.
class ForgeConfirmState {
public:
    enum class Phase { Idle, Pending, Committed };

    Phase Current() const { return _phase; }
    bool IsOpen() const { return _phase == Phase::Pending; }
    bool IsCommitted() const { return _phase == Phase::Committed; }
    bool CanShowPreview() const { return _phase == Phase::Idle; }

    const rules::CardPtr& Card() const { return _card; }
    /// The card as it would be after the upgrade; it is in no deck.
    const rules::CardPtr& PreviewCard() const { return _previewCard; }

    /// False for a missing or empty card, and unless idle.
    bool TryOpen(rules::CardPtr card);
    /// False unless a card was waiting.
    bool Cancel();
    /// The card that was waiting; null when none was.
    rules::CardPtr TryCommit();
    void Clear() { *this = {}; }

private:
    Phase _phase = Phase::Idle;
    rules::CardPtr _card;
    rules::CardPtr _previewCard;
};

}  // namespace encounters
