#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "rules/cyber/cyber_part.h"

namespace engine {
class Sprite;
}

namespace rules {
class CyberAssemblyBuffData;
class DeckConfig;
class RelicData;
}  // namespace rules

namespace battle {

/// The dark blue-black that covers the map in a battle without a background picture.
inline constexpr engine::Color DefaultBackgroundColor{0.055f, 0.065f, 0.09f, 1};

/// What the player begins a run with.
class BattleSetup final : public engine::Asset {
public:
    using PartBuffs = rules::PerPart<rules::CyberAssemblyBuffData>;

    int playerMaxHealth = 80;
    const rules::DeckConfig* deck = nullptr;
    const engine::Sprite* battleBackground = nullptr;
    PartBuffs assemblyBuffs{};
    engine::Color fallbackBackgroundColor = DefaultBackgroundColor;
    std::vector<const rules::RelicData*> startingRelics;

    /// At least 1.
    int PlayerMaxHealth() const;
    const rules::DeckConfig* Deck() const { return deck; }
    bool HasDeck() const { return deck != nullptr; }
    const engine::Sprite* BattleBackground() const { return battleBackground; }
    const PartBuffs& AssemblyBuffs() const { return assemblyBuffs; }
    engine::Color FallbackBackgroundColor() const { return fallbackBackgroundColor; }
    const std::vector<const rules::RelicData*>& StartingRelics() const { return startingRelics; }

    std::string Describe() const;
    void VisitFields(engine::FieldVisitor& visit) override;
};

/// How logs name a deck asset that may be missing.
std::string DescribeDeckAsset(const rules::DeckConfig* deck);
/// How logs name a background picture that may be missing.
std::string DescribeBackground(const engine::Sprite* picture);

}  // namespace battle
