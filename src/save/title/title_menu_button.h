#pragma once

#include "engine/widgets/button.h"

namespace engine {
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace save {

/// A button of the title menu. In place of a tint it changes its sprite and its label's colour.
class TitleMenuButton final : public engine::Button {
public:
    /// Left empty, the target graphic.
    engine::Ref<engine::Image> background;
    /// Left empty, the first below the button.
    engine::Ref<engine::Label> label;
    const engine::Sprite* normalSprite = nullptr;
    const engine::Sprite* selectedSprite = nullptr;
    engine::Color normalText = engine::Color::Black();
    engine::Color selectedText = engine::Color::White();
    /// Shows the selected look when it is enabled.
    bool initiallySelected = false;

    TitleMenuButton() { transition = engine::Transition::None; }

    static bool IsSelectedState(engine::SelectionState state);

    /// For a button that is built in code.
    void Bind(engine::Ref<engine::Image> image, engine::Ref<engine::Label> text, const engine::Sprite* normal,
              const engine::Sprite* selected, engine::Color normalColor, engine::Color selectedColor);
    void SetInitiallySelected(bool selected);
    void Apply(bool selected);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnStateTransition(engine::SelectionState state, bool instant) override;
    void OnEnable() override;
};

}  // namespace save
