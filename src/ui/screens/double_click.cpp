/*
 * Holds back a press that is the tail of a double click begun on something else. A press comes in
 * through Allows, which asks Ask, which compares it with the one remembered press in Last and
 * replaces that if the new one acts. Note replaces it without asking. That memory is shared by all
 * controls, so a press on one can hold back a press on another.
 */
#include "ui/screens/double_click.h"

#include <algorithm>

#include "base/format.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_events.h"

namespace ui {

namespace {

/// Can be below 0 when both came in one frame.
double SecondsBetween(const ControlPress& first, const ControlPress& next) {
    return next.madeAfter - first.at;
}

}  // namespace

// With `first.at` 10.0, a press with `at` 10.6 and `madeAfter` 10.3 is 0.3 seconds away and still
// counts. A span of exactly 0.5 does not, while a distance of exactly 32 does.
bool IsSecondHalf(const ControlPress& first, const ControlPress& next) {
    // A clock that went back belongs to a new start of the game, not to the same double click.
    return next.button == first.button && next.at >= first.at && SecondsBetween(first, next) < DoubleClickSeconds &&
           engine::Distance(first.point, next.point) <= DoubleClickRadius;
}

bool IsEchoOf(const ControlPress& first, const ControlPress& next) {
    return IsSecondHalf(first, next) && next.meaning != first.meaning;
}

std::string HeldPressLine(std::string_view what, const HeldPress& held, std::string_view why) {
    return base::Format("{}被忽略：离上一下生效的点击可能只隔了 {} 秒（不到 {} 秒），{}，算作连点的余波。", what,
                        base::Decimals(held.secondsAfterFirst, 2), DoubleClickSeconds, why);
}

HeldPressLog HeldPressLog::Tagged(std::string_view tag) {
    return {.write = [tag = base::TrimEnd(tag)](const std::string& line) { base::LogInfo("{} {}", tag, line); }};
}

std::optional<HeldPress> DoubleClickRule::Ask(const engine::PointerEvent& event, std::string meaning) {
    // Timed by the events, not by the frame clock, which counts a stall as a tenth of a second.
    ControlPress press{event.time, event.pressMadeAfter, event.position, event.button, std::move(meaning)};
    std::optional<ControlPress>& last = Last();
    // Returns before `last` is replaced, so later presses are still measured from the one that
    // acted. If A acts at 0 and B is held at 0.3, another B at 0.6 acts.
    if (last && IsEchoOf(*last, press)) return HeldPress{std::max(SecondsBetween(*last, press), 0.0), last->meaning};
    last = std::move(press);
    return std::nullopt;
}

void DoubleClickRule::Note(const engine::PointerEvent& event, std::string meaning) {
    Last() = ControlPress{event.time, event.pressMadeAfter, event.position, event.button, std::move(meaning)};
}

bool DoubleClickRule::Allows(const engine::PointerEvent& event, const PressMeaning& meaning, const HeldPressLog& log) {
    std::string now = meaning ? meaning() : std::string();
    // Passes a copy, because the log line below still needs the text.
    const auto held = Ask(event, now);
    if (!held) return true;
    const std::string what = log.what.empty() ? base::Format("点击「{}」", now) : log.what;
    const std::string why = log.why ? log.why(now, *held) : "上一下按的是别的东西";
    if (log.write) log.write(HeldPressLine(what, *held, why));
    return false;
}

void DoubleClickRule::AskBeforeClick(engine::Button& button, PressMeaning meaning, HeldPressLog log) {
    // The handler owns its copies of both, since it runs long after this call has returned.
    button.acceptsClick = [meaning = std::move(meaning), log = std::move(log)](const engine::PointerEvent& event) {
        return Allows(event, meaning, log);
    };
}

void DoubleClickRule::ResetStatics() {
    Last().reset();
}

std::optional<ControlPress>& DoubleClickRule::Last() {
    static std::optional<ControlPress> last;
    return last;
}

}  // namespace ui
