#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/geometry.h"
#include "engine/input/key.h"

namespace engine {
class Button;
struct PointerEvent;
}  // namespace engine

namespace ui {

/// Real seconds within which a second click or tap belongs to the first, as a double click. The window library counts
/// two clicks up to about half a second apart as one; a double tap is quicker still.
inline constexpr double DoubleClickSeconds = 0.5;
/// How far apart, on the logical screen, the two halves of a double click may land: about as far as a finger wobbles.
/// These are logical units, not the window library's 32 device pixels: as many in a 1920×1080 window or on a phone,
/// about 21 pixels in a 1280×720 window. They grow and shrink with the controls, which are laid out in the same
/// units, so two things that a player presses one after the other lie further apart at every window size.
inline constexpr float DoubleClickRadius = 32;

/// A press of something that a double click could press twice. Its times are real seconds on the platform's clock of
/// input events, which collects input once a frame.
struct ControlPress {
    /// When the game learnt of it, and it acted (`engine::PointerEvent::time`).
    double at = 0;
    /// The earliest moment at which the player can have begun it (`engine::PointerEvent::pressMadeAfter`).
    double madeAfter = 0;
    /// On the logical screen.
    engine::Vec2 point;
    /// A finger counts as the left button.
    engine::MouseButton button = engine::MouseButton::Left;
    /// What the press does: two presses that do the same thing, such as turning a page or ending one turn, give the
    /// same text, whatever node took them.
    std::string meaning;
};

/// Whether `next` follows `first` as the second half of a double click: the same button, soon after, at nearly the
/// same point. Soon after counts from when `first` acted to the earliest moment at which `next` can have been made, so
/// a press collected in the frame just after the one that `first` acted in comes at once, however slow that frame
/// was: the player cannot have seen what `first` did.
bool IsSecondHalf(const ControlPress& first, const ControlPress& next);
/// Whether `next` must be dropped: it is the second half of a double click and would do something other than the
/// first half did, because the first half brought it under the pointer or changed what it does. A quick deliberate
/// press of another thing, or of the same thing again, acts.
bool IsEchoOf(const ControlPress& first, const ControlPress& next);

/// A press that `DoubleClickRule` held back.
struct HeldPress {
    /// How soon after the last press that acted it can have been made.
    double secondsAfterFirst = 0;
    std::string firstMeaning;
};

/// The line that a held press leaves in the log: `what` names what was not pressed ("结束回合", "[选牌面板] 点击") and
/// `why` why the press counts as the tail of a double click.
std::string HeldPressLine(std::string_view what, const HeldPress& held, std::string_view why);

/// What a press of a control would do, asked at the press. A control whose effect depends on its state, such as one
/// that opens and closes something, names the effect that this press would have, so that a double click toggles once.
using PressMeaning = std::function<std::string()>;

/// Where a held press leaves its line, and in which words.
struct HeldPressLog {
    /// The game's log, behind `tag` ("[邮箱]"), for the controls that have no log of their own: the overlays, the map,
    /// the inbox and the buff bars.
    static HeldPressLog Tagged(std::string_view tag);

    /// Takes the finished line: the battle screen's own log, which tags its lines itself.
    std::function<void(const std::string&)> write;
    /// Names what was not pressed, at the line's start; "点击「MEANING」" when empty.
    std::string what;
    /// Why the press counts as the tail of a double click, from what it would have done and the press before it; by
    /// default that it would have done something else than that press did.
    std::function<std::string(const std::string& meaning, const HeldPress& held)> why;
};

/// The game's one answer to "is this the echo of a double click?". Whatever a double click could press twice (the
/// overlays' buttons and cards, 结束回合, a dialogue's choices and the clicks that move it on, the map's interact
/// button, the inbox's icon and its 关闭, the hand's cards, its pickers' rows, the enemies' slots and the buffs' icons
/// and descriptions) asks it through `Allows` just before it acts; the walking arrows and a card's drop that acted only
/// tell it of their presses. Presses are timed by their input events, so that the span is real time however slow
/// the frames are, and a press that came in during the frame after another counts as made at once. Keys are not
/// remembered, so a panel that a key or a battle's end opened takes its first click.
class DoubleClickRule {
public:
    /// Answers whether this press, of a control that would do `meaning`, is an echo (see `IsEchoOf`) of the last press
    /// that acted, and remembers it if it acts. A held press is forgotten: the third click of a triple click is held
    /// too, and presses that keep coming three times a second act every other time rather than never.
    static std::optional<HeldPress> Ask(const engine::PointerEvent& event, std::string meaning);
    /// Remembers a press of something that acts whatever came before it, such as a card's drop, so that what it brings
    /// under the pointer (a picker that the card opens) does not take its second half.
    static void Note(const engine::PointerEvent& event, std::string meaning);
    static void ResetStatics();

    /// The one way a control asks before a pointer press acts: asks about a press that would do `meaning()` and, if it
    /// is held, leaves `HeldPressLine` in `log`. True when the press may act.
    static bool Allows(const engine::PointerEvent& event, const PressMeaning& meaning, const HeldPressLog& log);
    /// Makes a click of the pointer on `button` ask first (see `Allows`).
    static void AskBeforeClick(engine::Button& button, PressMeaning meaning, HeldPressLog log);

private:
    static std::optional<ControlPress>& Last();
};

}  // namespace ui
