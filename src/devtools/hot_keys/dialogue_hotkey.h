#pragma once

#include "engine/input/key.h"
#include "engine/scene/component.h"

namespace engine {
class DialogueController;
}

namespace devtools {

/// Starts a dialogue by a key, so that it can be tried without walking up to anyone.
class DialogueHotkey final : public engine::Component {
public:
    engine::Key key = engine::Key::T;
    engine::Ref<engine::DialogueController> treeController;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnUpdate() override;
};

}  // namespace devtools
