#include "ui/screens/double_click.h"

#include "base/format.h"
#include "base/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_events.h"

namespace ui {

bool IsSecondHalf(const ControlPress& first, const ControlPress& next) {
    const double apart = next.at - first.at;
    // A clock that went back belongs to a new start of the game, not to the same double click.
    return next.button == first.button && apart >= 0 && apart < DoubleClickSeconds &&
           engine::Distance(first.point, next.point) <= DoubleClickRadius;
}

bool IsEchoOf(const ControlPress& first, const ControlPress& next) {
    return IsSecondHalf(first, next) && next.meaning != first.meaning;
}

std::string HeldPressLine(std::string_view what, const HeldPress& held, std::string_view why) {
    return base::Format("{}被忽略：离上一下生效的点击才 {} 秒（不到 {} 秒），{}，算作连点的余波。", what,
                        base::Decimals(held.secondsAfterFirst, 2), DoubleClickSeconds, why);
}

std::optional<HeldPress> DoubleClickRule::Ask(const engine::PointerEvent& event, std::string meaning) {
    // Timed by the event, not by the frame: after a slow frame two presses a second apart are still a second apart.
    ControlPress press{event.time, event.position, event.button, std::move(meaning)};
    std::optional<ControlPress>& last = Last();
    if (last && IsEchoOf(*last, press)) return HeldPress{press.at - last->at, last->meaning};
    last = std::move(press);
    return std::nullopt;
}

void DoubleClickRule::Note(const engine::PointerEvent& event, std::string meaning) {
    Last() = ControlPress{event.time, event.position, event.button, std::move(meaning)};
}

void DoubleClickRule::AskBeforeClick(engine::Button& button, std::string meaning, std::string_view logTag) {
    button.acceptsClick = [meaning = std::move(meaning), logTag](const engine::PointerEvent& event) {
        const auto held = Ask(event, meaning);
        if (held)
            base::LogInfo("{}",
                          HeldPressLine(base::Format("{}点击「{}」", logTag, meaning), *held, "上一下按的是别的东西"));
        return !held;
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
