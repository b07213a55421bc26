#include "encounters/overlay/double_click_guard.h"

#include <functional>

#include "base/format.h"
#include "base/log.h"
#include "encounters/overlay/reward_card_right_click.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "ui/screens/double_click.h"

namespace encounters {
namespace {

using engine::Node;
using engine::Ref;

/// What `DoubleClickGuard::SetMeaning` adds to a control's path.
class ControlMeaning final : public engine::Component {
public:
    std::string meaning;
};

/// The question a control of the overlay asks before it acts. It holds only weak handles to the control, and no
/// pointer into the overlay. A right click that toggles adds what this press would do to the control's meaning.
std::function<bool(const engine::PointerEvent&)> AskFor(std::string_view logTag, Node& control,
                                                        Ref<RewardCardRightClick> rightClick = {}) {
    ui::HeldPressLog log = ui::HeldPressLog::Tagged(logTag);
    log.what = "点击";
    log.why = [control = Ref<Node>(&control)](const std::string&, const ui::HeldPress&) {
        return base::Format("指针下的「{}」已不是上一下按的那件事", control ? control->Name() : "");
    };
    return [control = Ref<Node>(&control), rightClick, log = std::move(log)](const engine::PointerEvent& event) {
        if (!control) return true;
        const auto meaningNow = [&] {
            std::string meaning = DoubleClickGuard::MeaningOf(*control);
            if (rightClick && rightClick->meaning) meaning += "：" + rightClick->meaning();
            return meaning;
        };
        return ui::DoubleClickRule::Allows(event, meaningNow, log);
    };
}

}  // namespace

void DoubleClickGuard::Watch(Node& canvas) const {
    for (const Ref<engine::Button>& button : canvas.GetAllInChildren<engine::Button>(engine::Inactive::Include)) {
        if (!button->acceptsClick) button->acceptsClick = AskFor(_logTag, button->Owner());
    }
    for (const Ref<RewardCardRightClick>& card :
         canvas.GetAllInChildren<RewardCardRightClick>(engine::Inactive::Include)) {
        if (!card->acceptsClick) card->acceptsClick = AskFor(_logTag, card->Owner(), card);
    }
}

void DoubleClickGuard::SetMeaning(Node& control, std::string meaning) {
    control.GetOrAdd<ControlMeaning>()->meaning = std::move(meaning);
}

std::string DoubleClickGuard::MeaningOf(const Node& control) {
    // The path runs up to the overlay's own root, whose id keeps one overlay's controls apart from the next one's.
    std::string path;
    const Node* top = &control;
    for (const Node* node = &control; node; node = node->Parent().Get()) {
        path = node->Name() + (path.empty() ? "" : "/") + path;
        top = node;
    }
    std::string meaning = base::Format("#{} {}", top->InstanceId(), path);
    if (const Ref<ControlMeaning> added = control.Get<ControlMeaning>()) meaning += "：" + added->meaning;
    return meaning;
}

}  // namespace encounters
