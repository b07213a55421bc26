#pragma once

#include <string>

#include "rules/cards/card_data.h"

namespace rules {

/// One copy of a card in a deck, a pile or an offer, with its own upgrade state. Copies are told apart by identity and
/// held as `CardPtr`. An empty card, one without a definition, answers harmless defaults.
class CardInstance {
public:
    static constexpr const char* EmptyName = "(空牌)";

    explicit CardInstance(const CardData* data, bool isUpgraded = false) : _data(data), _isUpgraded(isUpgraded) {}
    CardInstance(const CardInstance&) = delete;
    CardInstance& operator=(const CardInstance&) = delete;

    const CardData* Data() const { return _data; }
    bool IsEmpty() const { return _data == nullptr; }

    /// Permanently, or for this battle through `TempCardUpgrades`.
    bool IsUpgraded() const;
    /// Sets the permanent flag only.
    void SetIsUpgraded(bool upgraded) { _isUpgraded = upgraded; }
    bool PermanentUpgrade() const { return _isUpgraded; }

    std::string Id() const { return _data ? _data->Id() : EmptyName; }
    std::string DisplayName() const { return _data ? _data->DisplayName() : EmptyName; }
    std::string DisplayNameWithUpgrade() const { return DisplayName() + (IsUpgraded() ? "+" : ""); }
    /// The authored base text, also for an upgraded card; `CardDisplayResolver` gives the text to show.
    std::string Description() const { return _data ? _data->Description() : ""; }
    /// Whether the text it shows is the upgraded card's own, which states the upgraded numbers.
    bool ShowsOwnUpgradedText() const { return IsUpgraded() && _data && _data->HasOwnUpgradedText(); }
    std::string FlavorText() const { return _data ? _data->FlavorText() : ""; }
    const engine::Sprite* Icon() const { return _data ? _data->Icon() : nullptr; }
    CardKind Kind() const { return _data ? _data->Kind() : CardKind::Skill; }
    CardRarity Rarity() const { return _data ? _data->Rarity() : CardRarity::Common; }
    TargetMode Targeting() const { return _data ? _data->Targeting() : TargetMode::Self; }
    bool RequiresTarget() const { return _data && _data->RequiresTarget(); }
    std::string ToString() const;

    bool Exhaust() const { return _data && _data->ExhaustWhen(IsUpgraded()); }
    bool IsUnplayable() const { return _data && _data->Unplayable(); }
    bool IsEthereal() const { return _data && _data->Ethereal(); }
    bool IsRetained() const { return _data && (_data->Retain() || (_data->UpgradedRetain() && IsUpgraded())); }
    bool IsInnate() const { return _data && (_data->Innate() || (_data->UpgradedInnate() && IsUpgraded())); }

    /// The printed cost.
    int Cost() const { return _data ? UpgradedOrBase(IsUpgraded(), _data->UpgradedCost(), _data->Cost()) : 0; }
    /// The cost to pay now: the card's own rule, then the caster's cost marks.
    int ResolveCost(const CardPlayContext& ctx) const;
    static int CardCostDelta(const CardInstance& card, const CardPlayContext& ctx);
    /// Never negative.
    static int CombineCost(int resolvedCost, int costDelta);

    int BaseValue() const { return _data ? _data->BaseValue() : 0; }
    int HitCount() const { return _data ? _data->HitCount() : 1; }
    int ResolveHitCount(const CardPlayContext& ctx) const { return _data ? _data->ResolveHitCount(ctx) : 1; }
    int ResolveValue(int baseValue, const CardPlayContext& ctx) const {
        return _data ? _data->ResolveValue(baseValue, ctx) : baseValue;
    }

    /// Empty when the card may be played.
    std::string WhyNotPlayable(const CardPlayContext& ctx) const { return _data ? _data->WhyNotPlayable(ctx) : ""; }
    bool NeedsPartChoice(const CardPlayContext& ctx) const { return !_data || _data->NeedsPartChoice(ctx); }
    bool PartChoiceOptional(const CardPlayContext& ctx) const { return _data && _data->PartChoiceOptional(ctx); }
    bool DiscardChoiceOptional(const CardPlayContext& ctx) const { return _data && _data->DiscardChoiceOptional(ctx); }
    bool CanSelectPart(const CardPlayContext& ctx, CyberPart part) const {
        return _data && _data->CanSelectPart(ctx, part);
    }
    bool CanSelectHandCard(const CardPlayContext& ctx, const CardPtr& card) const {
        return _data && _data->CanSelectHandCard(ctx, card);
    }
    bool CanSelectDiscardCard(const CardPlayContext& ctx, const CardPtr& card) const {
        return _data && _data->CanSelectDiscardCard(ctx, card);
    }

    void Play(const CardPlayContext& ctx) const {
        if (_data) _data->Play(ctx);
    }

private:
    const CardData* _data;
    bool _isUpgraded;
};

inline CardPtr MakeCard(const CardData* data, bool isUpgraded = false) {
    return std::make_shared<CardInstance>(data, isUpgraded);
}

/// A new, unupgraded copy for each definition that is set, in order.
inline CardList MakeCards(const std::vector<const CardData*>& definitions) {
    CardList cards;
    for (const CardData* data : definitions) {
        if (data) cards.push_back(MakeCard(data));
    }
    return cards;
}

}  // namespace rules
