#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/one_per_node.h"
#include "run/story/player_name.h"

namespace engine {
class DialogueController;
}

namespace world {

/// Keeps the protagonist's name on the blackboards of dialogues, so that a statement can say "[playerName]".
class PlayerNameInjector final : public engine::Component, public engine::OnePerNode<PlayerNameInjector> {
public:
    using Controller = engine::Ref<engine::DialogueController>;

    /// Without any, the one on this node, or else all below it.
    std::vector<Controller> controllers;
    std::string variableName{run::PlayerName::BlackboardKey};
    bool logOnInject = false;

    static void InjectInto(Controller controller, std::string_view key = run::PlayerName::BlackboardKey);
    void Inject(bool verbose);

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnEnable() override;
    void OnStart() override { Inject(false); }
    void OnDisable() override { _nameChanged.Reset(); }

    std::vector<Controller> Targets() const;
    void InjectOne(engine::DialogueController& controller, bool verbose) const;

    base::Subscription _nameChanged;
};

}  // namespace world
