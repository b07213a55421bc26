#pragma once

#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/input/key.h"

namespace engine {
struct PointerEvent;
}

namespace ui {

/// Real seconds within which a second click or tap belongs to the first, as a double click. The window library counts
/// two clicks up to about half a second apart as one; a double tap is quicker still.
inline constexpr double DoubleClickSeconds = 0.5;
/// How far apart, on the logical screen, the two halves of a double click may land. The window library allows 32
/// pixels, about as far as a finger wobbles; two things that a player presses one after the other lie further apart.
inline constexpr float DoubleClickRadius = 32;

/// A press of something that a double click could press twice.
struct ControlPress {
    /// Real seconds.
    double at = 0;
    /// On the logical screen.
    engine::Vec2 point;
    /// A finger counts as the left button.
    engine::MouseButton button = engine::MouseButton::Left;
    /// What the press does: two presses that do the same thing, such as turning a page or ending one turn, give the
    /// same text, whatever node took them.
    std::string meaning;
};

/// Whether `next` follows `first` as the second half of a double click: the same button, soon after, at nearly the
/// same point.
bool IsSecondHalf(const ControlPress& first, const ControlPress& next);
/// Whether `next` must be dropped: it is the second half of a double click and would do something other than the
/// first half did, because the first half brought it under the pointer or changed what it does. A quick deliberate
/// press of another thing, or of the same thing again, acts.
bool IsEchoOf(const ControlPress& first, const ControlPress& next);

/// A press that `DoubleClickRule` held back.
struct HeldPress {
    /// Since the last press that acted.
    double secondsAfterFirst = 0;
    std::string firstMeaning;
};

/// The game's one answer to "is this the echo of a double click?". Whatever a double click could press twice (the
/// overlays' buttons and cards, 结束回合, a dialogue's choices) asks it just before it acts, and the dialogue box tells
/// it of the clicks that move a line on; presses of anything else are not remembered, so a panel that a key or a
/// battle's end opened takes its first click.
class DoubleClickRule {
public:
    /// Answers whether this press, of a control that would do `meaning`, is an echo (see `IsEchoOf`) of the last press
    /// that acted, and remembers it if it acts. A held press is forgotten: the third click of a triple click is held
    /// too, and presses that keep coming three times a second act every other time rather than never.
    static std::optional<HeldPress> Ask(const engine::PointerEvent& event, std::string meaning);
    /// Remembers a press of something that acts whatever came before it, such as a click that moves a dialogue on, so
    /// that what it brings under the pointer (the spoils after a boss's last words) does not take its second half.
    static void Note(const engine::PointerEvent& event, std::string meaning);
    static void ResetStatics();

private:
    static std::optional<ControlPress>& Last();
};

}  // namespace ui
