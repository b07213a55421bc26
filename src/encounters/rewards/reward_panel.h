#pragma once

#include "base/enum_names.h"
#include "encounters/overlay/overlay.h"
#include "encounters/overlay/overlay_card.h"
#include "run/rewards/reward_roll.h"

namespace encounters {

BASE_ENUM(RewardClaimKind, Card, Relic, Part);

/// Something of a reward that the player has taken.
struct RewardClaim {
    RewardClaimKind Kind = RewardClaimKind::Card;
    /// Into the roll's cards; -1 for a relic or a part.
    int CardIndex = -1;

    std::string ToString() const;
    bool operator==(const RewardClaim&) const = default;
};

/// Which parts of a reward have been dealt with, claimed or passed over.
struct RewardSteps {
    bool card = false;
    bool relic = false;
    bool part = false;

    bool operator==(const RewardSteps&) const = default;
};

/// Hands out a reward in two steps: one of its cards, then its relic and its cyber part. It only reports the claims;
/// the opener grants them. It closes itself when nothing is left, which may be before `Open` returns.
class RewardPanel final : public Overlay {
public:
    using ClaimCallback = std::function<void(RewardClaim)>;
    using StepsCallback = std::function<void(RewardSteps)>;

    static constexpr float CardCenterY = -14;

    /// An empty `titleOverride` gives the title of the roll's tier. A reward that was shown before opens with the
    /// steps in `taken` done. `onStepsTaken` hears of each step that leaves the panel open; the last is followed by
    /// `onClosed` instead.
    static engine::Ref<RewardPanel> Open(run::RewardRoll roll, ClaimCallback onClaimed, Callback onClosed,
                                         const engine::Sprite* background = nullptr,
                                         const engine::Sprite* buttonSprite = nullptr,
                                         const std::string& titleOverride = {}, bool showGold = true,
                                         RewardSteps taken = {}, StepsCallback onStepsTaken = {});
    static engine::Ref<RewardPanel> Instance() { return FindOpen<RewardPanel>(); }

    RewardPanel();

    int CardCount() const { return static_cast<int>(_roll.cards.size()); }

    void ClaimCard(int index);
    void ClaimRelic();
    void ClaimPart();
    void SkipCurrentStep();
    /// Changes only what is shown, never what is claimed.
    void ToggleUpgradePreview(int index);
    RewardSteps Steps() const;

private:
    struct Offer {
        OverlayCard card;
        bool previewing = false;
    };

    struct Row {
        engine::Ref<engine::Label> label;
        engine::Ref<engine::Label> description;
        engine::Ref<engine::Button> button;
        bool pending = false;
    };

    void OnClosing() override;

    void BuildHeader(const std::string& titleOverride, bool showGold);
    void BuildCards();
    void RefreshCardLabel(int index) const;
    void BuildRows();
    Row MakeRow(float y, std::string label, const std::string& description, bool offered, Callback onClaim);

    void TakeAlready(const RewardSteps& taken);
    void EnterStepTwo();
    void MarkClaimed(Row& row, std::string claimedText) const;
    void ReportSteps() const;
    void ClaimRow(Row& row, RewardClaimKind kind, std::string claimedText);
    bool CloseIfNothingPending();
    bool IsOffered(int index) const;
    bool RelicIsPlaceholder() const;
    void Report(RewardClaim claim);

    run::RewardRoll _roll;
    ClaimCallback _onClaimed;
    StepsCallback _onStepsTaken;
    engine::Ref<engine::Node> _stepOne;
    engine::Ref<engine::Node> _stepTwo;
    engine::Ref<engine::Label> _stepHint;
    engine::Ref<engine::Button> _skipButton;
    /// One for each of the roll's cards.
    std::vector<Offer> _offers;
    Row _relicRow;
    Row _partRow;
    bool _cardTaken = false;
};

}  // namespace encounters
