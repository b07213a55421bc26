#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// The nodes that the screen recognises in the battle art. It leaves all others alone.
namespace battle_screen {

// Hosts: the player's panel and the screen's texts are moved into these.
inline constexpr std::string_view VisualPlayerNodeName = "Player";
inline constexpr std::string_view VisualEnergyNodeName = "Energy";
inline constexpr std::string_view VisualTurnsNodeName = "Turns";
inline constexpr std::string_view VisualDeck1NodeName = "Deck1";
inline constexpr std::string_view VisualDeck2NodeName = "Deck2";

inline constexpr std::string_view VisualHealthBarName = "HealthBar";
inline constexpr std::string_view VisualNextTurnName = "NextTurn";
inline constexpr std::string_view VisualPauseName = "Pause";
inline constexpr std::string_view PlayerImageNodeName = "PlayerImage";

/// Lifted over the screen's own elements, in drawing order.
inline constexpr std::array<std::string_view, 10> HoistNodeNames = {
    VisualPlayerNodeName, VisualDeck1NodeName, VisualDeck2NodeName, VisualEnergyNodeName, VisualTurnsNodeName,
    "HealthBarButtom",    VisualHealthBarName, PlayerImageNodeName, VisualPauseName,      VisualNextTurnName};

/// The end-turn button is moved by this much as it is lifted, clear of the hand's lower right corner.
inline constexpr float NextTurnHoistOffsetX = 16;
inline constexpr float NextTurnHoistOffsetY = 26;

/// -1 for a node that is not lifted.
constexpr int HoistSiblingRank(std::string_view nodeName) {
    const auto found = std::ranges::find(HoistNodeNames, nodeName);
    return found == HoistNodeNames.end() ? -1 : static_cast<int>(found - HoistNodeNames.begin());
}

constexpr bool ShouldHoistNode(std::string_view nodeName) {
    return HoistSiblingRank(nodeName) >= 0;
}

constexpr bool IsBattleHudHostNode(std::string_view nodeName) {
    return nodeName == VisualPlayerNodeName || nodeName == VisualEnergyNodeName || nodeName == VisualTurnsNodeName ||
           nodeName == VisualDeck1NodeName || nodeName == VisualDeck2NodeName;
}

}  // namespace battle_screen
