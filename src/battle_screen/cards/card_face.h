#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/scene/ref.h"
#include "rules/cards/card_types.h"

namespace engine {
class Image;
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace rules {
struct CardDisplayValue;
}

namespace battle_screen {

/// Indexed by `CardKind`.
using TypeBadges = std::span<const engine::Sprite* const>;

int StarCountOf(rules::CardRarity rarity);
/// Null outside the list.
const engine::Sprite* BadgeAt(TypeBadges badgesByKind, int index);
/// Status cards and curses have no badge. A power without one keeps the badge that its template was authored with.
const engine::Sprite* TypeBadgeFor(rules::CardKind kind, const engine::Sprite* authoredBadge,
                                   TypeBadges badgesByKind = {});
/// "攻击"
std::string DescribeKindText(rules::CardKind kind);
/// The authored text for the card's upgrade state.
std::string DescriptionAssetOf(const rules::CardPtr& card);

/// The labels and pictures of one card template, and the writing of a card into them. Any of them may be missing.
class CardFace {
public:
    struct Labels {
        engine::Ref<engine::Label> cost;
        engine::Ref<engine::Label> name;
        engine::Ref<engine::Label> type;
        engine::Ref<engine::Label> description;
    };

    CardFace() = default;
    /// Whatever is not `wired` is looked up by name below `root`.
    CardFace(const engine::Node& root, const Labels& wired);

    /// Whether the template named at least one label itself.
    bool IsDesignerWired() const { return _designerWired; }
    engine::Ref<engine::Image> CardBack() const { return _cardBack; }

    void Draw(const rules::CardPtr& card, int cost, const rules::CardDisplayValue& value, TypeBadges badges) const;
    void ClearLegacyCard() const;
    void SetDescriptionFontSize(int size) const;
    void HideLabels() const;

    static void ResetStatics();

private:
    std::string MissingNodes() const;
    void ShowStars(int count) const;

    Labels _labels;
    engine::Ref<engine::Image> _art;
    engine::Ref<engine::Image> _typeIcon;
    engine::Ref<engine::Image> _cardBack;
    std::array<engine::Ref<engine::Image>, 3> _stars;
    const engine::Sprite* _authoredTypeSprite = nullptr;
    bool _designerWired = false;
};

}  // namespace battle_screen
