#include "world/dialogue/box/choice_list.h"

#include "base/format.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/pointer_events.h"
#include "ui/screens/double_click.h"

namespace world {
namespace {

/// A choice's button asks the double-click rule before it picks, so that the second half of a double click does not
/// pick an option that its first half brought up: one of the next list, or one of the list that the click ending a
/// line made way for. Every button is new, and so is its meaning, even where the same list comes back.
std::function<bool(const engine::PointerEvent&)> AskBeforePicking(const engine::Ref<engine::Node>& button,
                                                                  const std::string& text) {
    ui::HeldPressLog log = ui::HeldPressLog::Tagged("[对话]");
    log.what = "点击";
    log.why = [text](const std::string&, const ui::HeldPress& held) {
        return base::Format("选项「{}」是上一下（{}）带出来的", text, held.firstMeaning);
    };
    return [meaning = base::Format("对话选项「{}」#{}", text, button.InstanceId()),
            log = std::move(log)](const engine::PointerEvent& event) {
        return ui::DoubleClickRule::Allows(
            event, [&] { return meaning; }, log);
    };
}

}  // namespace

void ChoiceList::VisitFields(engine::FieldVisitor& visit) {
    visit("optionsGroup", optionsGroup);
    visit("optionButton", optionButton);
    visit("optionSpacing", optionSpacing);
    visit("optionsPadding", optionsPadding);
    visit("optionBackgrounds", optionBackgrounds);
}

void ChoiceList::Show(const std::vector<engine::Statement>& options, const std::function<void(int)>& onPick) {
    if (!optionsGroup || !optionButton) return;
    Hide();
    optionsGroup->SetActive(true);
    const int count = base::Count(options);
    optionsGroup->transform.size.y =
        count * optionButton->Owner().transform.size.y + std::max(count - 1, 0) * optionSpacing + optionsPadding;
    for (int i = 0; i < count; ++i) AddButton(i, options[i].text, onPick);
}

void ChoiceList::AddButton(int index, const std::string& text, const std::function<void(int)>& onPick) {
    const engine::Ref<engine::Node> button = optionButton->Owner().Instantiate(optionsGroup);
    _cachedButtons.push_back(button);
    button->transform.position.y -= (button->transform.size.y + optionSpacing) * index;
    button->SetActive(true);

    const auto* background = optionBackgrounds.empty() ? nullptr : optionBackgrounds[index % optionBackgrounds.size()];
    if (const auto image = button->Get<engine::Image>(); image && background) image->sprite = background;
    if (const auto label = button->GetInChildren<engine::Label>()) label->text = text;
    const engine::Ref<engine::Button> control = button->Get<engine::Button>();
    control->acceptsClick = AskBeforePicking(button, text);
    control->OnClick([onPick, index] { onPick(index); });
}

void ChoiceList::SetAlpha(float alpha) const {
    if (optionsGroup) optionsGroup->GetOrAdd<engine::CanvasGroup>()->alpha = alpha;
}

void ChoiceList::Hide() {
    for (const engine::Ref<engine::Node>& button : std::exchange(_cachedButtons, {})) {
        if (!button) continue;
        // The next choice may be shown in this very frame.
        button->SetActive(false);
        button->Destroy();
    }
    SetAlpha(1);
    if (optionButton) optionButton->Owner().SetActive(false);
    if (optionsGroup) optionsGroup->SetActive(false);
}

}  // namespace world
