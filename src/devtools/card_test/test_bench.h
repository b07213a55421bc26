#pragma once

#include <algorithm>
#include <string_view>

#include "engine/geometry.h"
#include "engine/scene/ref.h"

namespace battle {
class Combatant;
class DeckManager;
class FightManager;
}  // namespace battle

namespace devtools {

class CombatPlayground;

inline constexpr std::string_view EnergyBuffAssetName = "无限能量（测试）";
/// The card slots of the battle screen's hand, which are two more than the deck's own limit.
inline constexpr int UiHandSlotLimit = 12;

/// The authored fields of `CardTestHarness`.
struct CardTestSettings {
    bool showPanel = true;
    /// The panel's top left corner, from that of the screen.
    engine::Vec2 panelOrigin{8, 8};
    float panelWidth = 470;
    float cardListHeight = 330;
    bool startExpanded = true;
    int extraEnergyPerTurn = 99;
    int infiniteEnergyStacks = 1;
    bool writeLogFile = true;
    /// Sends one line for each record to the game's log.
    bool mirrorToConsole = true;

    int EnergyBuffStacks() const { return std::max(1, infiniteEnergyStacks); }
};

/// What the parts of the card test harness share: the battle under test, and how many cards were put into it.
struct TestBench {
    engine::Ref<CombatPlayground> playground;
    engine::Ref<battle::FightManager> fight;
    engine::Ref<battle::DeckManager> deck;
    engine::Ref<battle::Combatant> player;
    int injectedCount = 0;
    /// Those of the injected cards that came from no pile.
    int injectedFreshInstances = 0;

    bool HasBattle() const { return fight && deck; }
};

}  // namespace devtools
