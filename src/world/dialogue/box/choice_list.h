#pragma once

#include <functional>
#include <vector>

#include "engine/dialogue_tree/events.h"
#include "engine/scene/component.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace world {

/// The buttons of a choice, copied from a hidden template and stacked downwards from it.
class ChoiceList {
public:
    engine::Ref<engine::Node> optionsGroup;
    engine::Ref<engine::Button> optionButton;
    float optionSpacing = 24;
    float optionsPadding = 20;
    /// Used in turn.
    std::vector<const engine::Sprite*> optionBackgrounds;

    void VisitFields(engine::FieldVisitor& visit);

    /// `onPick` gets the option's index.
    void Show(const std::vector<engine::Statement>& options, const std::function<void(int)>& onPick);
    void SetAlpha(float alpha) const;
    /// Removes the buttons.
    void Hide();

private:
    void AddButton(int index, const std::string& text, const std::function<void(int)>& onPick);

    std::vector<engine::Ref<engine::Node>> _cachedButtons;
};

}  // namespace world
