#include "world/dialogue/box/choice_list.h"

#include "base/numbers.h"
#include "engine/assets/field_visitor.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace world {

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
    button->Get<engine::Button>()->OnClick([onPick, index] { onPick(index); });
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
