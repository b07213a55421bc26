#pragma once

#include "engine/scene/component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace battle_screen {

/// Keeps a plate behind a line of text: as wide as the words, and gone when there are none.
class HintPlate final : public engine::Component {
public:
    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> plate;
    /// On each side of the words.
    float padding = 44;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnLateUpdate() override;
};

}  // namespace battle_screen
