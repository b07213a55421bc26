#pragma once

namespace ui {

/// The ids of the managed screens. A screen's template is "UI/" followed by its id.
struct ScreenIds {
    static constexpr const char* BattleHud = "BattleHud";
    static constexpr const char* PlayerNameInput = "PlayerNameInput";
};

}  // namespace ui
