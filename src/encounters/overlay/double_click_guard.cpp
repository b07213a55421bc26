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

/// The question a control of the overlay asks before it acts. It holds only a weak handle to the control, and no
/// pointer into the overlay.
std::function<bool(const engine::PointerEvent&)> AskFor(std::string_view logTag, Node& control) {
    return [logTag, control = Ref<Node>(&control)](const engine::PointerEvent& event) {
        if (!control) return true;
        const auto held = ui::DoubleClickRule::Ask(event, DoubleClickGuard::MeaningOf(*control));
        if (!held) return true;
        base::LogInfo("{}", ui::HeldPressLine(base::Format("{} 点击", logTag), *held,
                                              base::Format("指针下的「{}」已不是上一下按的那件事", control->Name())));
        return false;
    };
}

template <class Control>
void MakeAsk(std::string_view logTag, const Node& canvas) {
    for (const Ref<Control>& control : canvas.GetAllInChildren<Control>(engine::Inactive::Include)) {
        if (!control->acceptsClick) control->acceptsClick = AskFor(logTag, control->Owner());
    }
}

}  // namespace

void DoubleClickGuard::Watch(Node& canvas) const {
    MakeAsk<engine::Button>(_logTag, canvas);
    MakeAsk<RewardCardRightClick>(_logTag, canvas);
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
