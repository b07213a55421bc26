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

    static constexpr bool IsBlocked(bool battleRunning, bool fullScreenPanelOpen, bool frameworkScreenOpen,
                                    bool mailOpen, bool paused) {
        return battleRunning || fullScreenPanelOpen || frameworkScreenOpen || mailOpen || paused;
    }
    static bool CanShowPrompt(const encounters::IMapInteractable* target, bool blocked, bool dialogueBusy);
};

/// Whether the player has the map to themselves. Every answer is read afresh.
class MapHudState {
public:
    /// A battle, a panel, a screen, the inbox, a stopped clock or the curtain: any of them stops walking and prompts.
    static bool IsBlockedNow();
    /// A shop, campfire, reward or picker overlay.
    static bool AnyFullScreenPanelOpen();
    /// A managed screen on the window layer or above.
    static bool AnyFrameworkPanelOpen();
    /// Whether the player is near someone or something to talk to.
    static bool IsDialogueBusy();
};

}  // namespace world
