#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace world {

/// Gives a picture another sprite when the scene is entered after one of its one-shot objects has been used up in
/// this run, so that what changed with it (a beaten boss's floor) stays changed after a continue.
class SpriteOnceConsumed final : public engine::Component {
public:
    /// Without one, the renderer on this node.
    engine::Ref<engine::SpriteRenderer> renderer;
    /// The object's path in this scene as its mark names it, such as "绩效考核/Encounter".
    std::string consumedPath;
    const engine::Sprite* sprite = nullptr;

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    /// Before the first frame, so the old picture is never drawn.
    void OnWake() override;
};

}  // namespace world
