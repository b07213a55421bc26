#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/color.h"

// The small types that everything about cards shares.
namespace rules {

class CardData;
class CardInstance;
class CardPlayContext;
enum class CyberPart : int;

using CardPtr = std::shared_ptr<CardInstance>;
using CardList = std::vector<CardPtr>;

/// Decides which buff hooks a play fires, and whether the main number is damage (Attack) or block (any other).
BASE_ENUM(CardKind, Attack, Skill, Power, Status, Curse);

/// What a play is aimed at. Every mode but the two enemy modes targets the caster; the last three add a choice.
BASE_ENUM(TargetMode, None, SingleEnemy, AllEnemies, Self, Part, HandCard, DiscardCard);

BASE_ENUM(CardRarity, Basic, Common, Uncommon, Rare);

class TargetModeExtensions {
public:
    static bool NeedsPlayerChoice(TargetMode mode);
    static bool IsMultiTarget(TargetMode mode) { return mode == TargetMode::AllEnemies; }
    static std::string Describe(TargetMode mode);
};

/// How a rarity is shown: its name and its frame colour.
class CardRarityInfo {
public:
    static constexpr engine::Color BasicColor{0.92f, 0.92f, 0.94f, 1};
    static constexpr engine::Color CommonColor = BasicColor;
    static constexpr engine::Color UncommonColor{0.36f, 0.62f, 1, 1};
    static constexpr engine::Color RareColor{1, 0.82f, 0.32f, 1};

    static std::string NameOf(CardRarity rarity);
    static engine::Color ColorOf(CardRarity rarity);
};

/// The value of an upgraded number that leaves the base number as it is.
inline constexpr int SameAsBase = -1;

/// The number that holds in an upgrade state. An upgraded number of 0 does replace the base; a negative one does not.
constexpr int UpgradedOrBase(bool upgraded, int upgradedNumber, int baseNumber) {
    return upgraded && upgradedNumber >= 0 ? upgradedNumber : baseNumber;
}

}  // namespace rules
