/*
 * Holds the text colours and overlay settings that the pickers share. KindOf leaves the name, log
 * tag, second-open warning and button font size to the caller and fixes the rest, so changing a
 * fixed value here changes each picker built on it.
 */
#pragma once

#include "encounters/overlay/overlay.h"

// What the card picker and the boss relic picker have in common.
namespace encounters::picker_look {

inline constexpr engine::Color Gold{1, 0.82f, 0.35f, 1};
inline constexpr engine::Color SubtitleInk{0.82f, 0.84f, 0.9f, 1};

constexpr OverlayKind KindOf(std::string_view nodeName, std::string_view logTag, std::string_view secondOpenWarning,
                             float buttonFontSize) {
    return {.nodeName = nodeName,
            .logTag = logTag,
            .secondOpenWarning = secondOpenWarning,
            .buildFailureWarning = "界面建不出来，直接收尾（不卡流程）：",
            .missingBodyEnding = "（Clock::Scale = 0）冻住地图。",
            .repeatsMissingBodyWarning = true,
            .dimAlpha = 0.85f,
            .buttonFontSize = buttonFontSize};
}

}  // namespace encounters::picker_look
