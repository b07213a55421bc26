#include "battle_screen/screen/hud_context.h"

#include "base/log.h"

namespace battle_screen {

void HudContext::Info(std::string_view line) const {
    if (LogHud()) base::LogInfo("{}{}", HudTag, line);
}

void HudContext::Warn(std::string_view line) const {
    base::LogWarning("{}{}", HudTag, line);
}

}  // namespace battle_screen
