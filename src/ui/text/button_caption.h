#pragma once

namespace engine {
class Label;
}

namespace ui {

/// How the caption of a button that code builds sits on it: on one centred line, clear of the button's ends, at its
/// size if that fits and else at the largest smaller one that does. Below the smallest size a caption is shortened
/// with "…", so that it never leaves its button or wraps onto a second line.
class ButtonCaption {
public:
    /// Smaller than this, Chinese is hard to read in a window of 1280×720.
    static constexpr float SmallestFontSize = 14;
    /// Kept clear at either end, so that no caption runs into the chamfered corners of the button art.
    static constexpr float EndMargin = 10;

    /// `caption` is a child of the button: it comes to fill it, less the margins. Its font and colour stay.
    static void Apply(engine::Label& caption, float fontSize);
};

}  // namespace ui
