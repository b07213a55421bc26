/*
 * Turns on best fit between two sizes, leaving the ellipsis for text too long even at the smaller
 * one.
 */
#include "ui/text/button_caption.h"

#include <algorithm>

#include "engine/widgets/builders.h"

namespace ui {

void ButtonCaption::Apply(engine::Label& caption, float fontSize) {
    caption.Owner().transform = engine::place::Inset(EndMargin, 0);
    caption.alignment = engine::TextAlignment::Centre;
    caption.wrap = false;
    caption.overflow = engine::TextOverflow::Ellipsis;
    caption.bestFit = true;
    caption.fontSize = caption.maxFontSize = fontSize;
    // For a `fontSize` of 12 both bounds are 12, so the minimum never exceeds the maximum.
    caption.minFontSize = std::min(SmallestFontSize, fontSize);
}

}  // namespace ui
