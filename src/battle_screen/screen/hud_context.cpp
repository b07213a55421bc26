#include "battle_screen/screen/hud_context.h"

#include "base/log.h"

namespace battle_screen {

void HudContext::Info(std::string_view line) const {
    if (LogHud()) base::LogInfo("{}{}", HudTag, line);
}

ui::HeldPressLog HudContext::HeldPresses(std::string what) const {
    // The screen's context lives as long as its widgets.
    return {.write = [this](const std::string& line) { Info(line); }, .what = std::move(what)};
}

void HudContext::Warn(std::string_view line) const {
    base::LogWarning("{}{}", HudTag, line);
}

}  // namespace battle_screen
