#pragma once

#include "engine/assets/asset.h"
#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Sprite;

/// One character's portraits, by expression.
class CharacterPortraitSet final : public Asset {
public:
    struct ExpressionSprite {
        std::string expression;
        const Sprite* sprite = nullptr;

        void VisitFields(FieldVisitor& visit);
    };

    /// The actor it belongs to; empty makes it the fallback for any actor.
    std::string characterName;
    const Sprite* defaultSprite = nullptr;
    float portraitScale = 1;
    Vec2 portraitOffset;
    std::vector<ExpressionSprite> expressions;

    /// The expression's picture, else the default one.
    const Sprite* GetSprite(std::string_view key) const;

    void VisitFields(FieldVisitor& visit) override;
};

/// How an authored actor looks in the dialogue box.
struct ActorLook {
    /// Empty means the name of the asset or node.
    std::string name;
    const Sprite* portraitSprite = nullptr;
    Color dialogueColor;
    const CharacterPortraitSet* portraitSet = nullptr;
    float portraitScale = 1;
    Vec2 portraitOffset;

    void VisitFields(FieldVisitor& visit);
};

/// Someone who can say a statement.
class IDialogueActor {
public:
    virtual ~IDialogueActor() = default;

    virtual std::string ActorName() const = 0;
    virtual const Sprite* PortraitSprite() const { return Look() ? Look()->portraitSprite : nullptr; }
    virtual Color DialogueColor() const { return Look() ? Look()->dialogueColor : Color::White(); }
    /// Where the actor stands; empty for one that is only an asset.
    virtual Ref<Node> ActorNode() const { return {}; }
    /// Null for an actor that brings no portrait set, scale or offset.
    virtual const ActorLook* Look() const { return nullptr; }
};

/// An actor that a tree can name.
class DialogueActorAsset : public Asset, public IDialogueActor {
public:
    ActorLook look;

    std::string ActorName() const override { return look.name.empty() ? Name() : look.name; }
    const ActorLook* Look() const override { return &look; }
    void VisitFields(FieldVisitor& visit) override { look.VisitFields(visit); }
};

}  // namespace engine
