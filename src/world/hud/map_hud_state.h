#pragma once

#include <string_view>

namespace encounters {
class IMapInteractable;
}

namespace world {

/// The rules and numbers that the map's prompt and touch buttons share.
class MapHudRules {
public:
    static constexpr int TouchControlsSortingOrder = 110;
    static constexpr int PromptSortingOrder = 111;
    static constexpr float HiddenAlpha = 0;
    static constexpr float VisibleAlpha = 1;
    static constexpr std::string_view LogTag = "[地图输入] ";

    static constexpr bool IsBlocked(bool battleRunning, bool floorCovered, bool frameworkScreenOpen, bool mailOpen,
                                    bool clockStopped) {
        return battleRunning || floorCovered || frameworkScreenOpen || mailOpen || clockStopped;
    }
    static bool CanShowPrompt(const encounters::IMapInteractable* target, bool blocked, bool dialogueBusy);
};

/// Whether the player has the map to themselves. Every answer is read afresh.
class MapHudState {
public:
    /// A battle, whatever covers the floor (`ui::FloorCover`: a panel, name entry, the curtain, a full-screen
    /// picture), a screen, the inbox or a stopped clock: any of them stops walking and prompts.
    static bool IsBlockedNow();
    /// A managed screen on the window layer or above.
    static bool AnyFrameworkPanelOpen();
    /// Whether the player is near someone or something to talk to.
    static bool IsDialogueBusy();
};

}  // namespace world
