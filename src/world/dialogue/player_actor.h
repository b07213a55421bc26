#pragma once

#include <string>

#include "engine/dialogue_tree/actor.h"
#include "engine/scene/one_per_node.h"

namespace world {

/// The protagonist as an actor that trees can name. It goes by the name that the player chose.
class PlayerActorAsset final : public engine::DialogueActorAsset {
public:
    /// What the protagonist is called among the assets, whatever the player calls them.
    static constexpr std::string_view IdentityName = "主角";

    std::string ActorName() const override;
};

/// The protagonist on the floor, who speaks wherever a dialogue names nobody else.
class PlayerDialogueActor final : public engine::Component,
                                  public engine::OnePerNode<PlayerDialogueActor>,
                                  public engine::IDialogueActor {
public:
    /// Shown in place of the protagonist's name.
    std::string overrideDisplayName;
    /// Gives the portrait and the colour; the two fields below serve without it.
    const engine::DialogueActorAsset* actorAsset = nullptr;
    const engine::Sprite* actorPortraitSprite = nullptr;
    engine::Color actorDialogueColor{0.196f, 0.196f, 0.196f, 1};

    /// The one that was enabled last.
    static engine::Ref<PlayerDialogueActor> Current();
    /// The current one, or else the first in the scene.
    static engine::Ref<PlayerDialogueActor> Resolve();
    static void ResetStatics();

    std::string ActorName() const override;
    const engine::Sprite* PortraitSprite() const override;
    engine::Color DialogueColor() const override;
    engine::Ref<engine::Node> ActorNode() const override;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace world
