#pragma once

#include "base/log.h"
#include "world/dialogue/actions/instant_action.h"

namespace engine {
class Sprite;
}

namespace world {

/// Shows or hides a picture, on the map or on a canvas.
class SetImage final : public InstantAction {
public:
    engine::Ref<engine::Node> target;
    /// A name or a path of names; it serves when `target` is empty.
    std::string targetName;
    /// Without one, the picture keeps its own.
    const engine::Sprite* sprite = nullptr;
    bool visible = true;
    bool debugLog = true;
    /// Brings a shown picture to the front, but keeps it under the dialogue box.
    bool arrangeLayer = true;
    std::string dialogueBoxName = "SubtitlesGroup";
    int spriteSortingOrder = 100;

    std::string Summary() const override;
    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void Perform() override;

    engine::Ref<engine::Node> FindTarget() const;
    void GiveSprite(engine::Node& picture) const;
    void Arrange(engine::Node& picture) const;
    void Trace(std::string_view text, base::LogLevel level = base::LogLevel::Info) const;
};

}  // namespace world
