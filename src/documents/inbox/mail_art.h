#pragma once

#include <memory>

#include "engine/draw/sprite.h"

namespace engine {
class Font;
}

namespace documents {

/// The font and pictures of one inbox view. Any of the loaded ones may be missing; the three shapes stand in for them.
struct MailArt {
    const engine::Font* font = nullptr;
    const engine::Sprite* windowSprite = nullptr;
    const engine::Sprite* selectedSprite = nullptr;
    const engine::Sprite* unselectedSprite = nullptr;
    const engine::Sprite* mailIconSprite = nullptr;
    const engine::Sprite* badge99Sprite = nullptr;
    const engine::Sprite* closeSprite = nullptr;

    /// White shapes, drawn in code and freed with the view.
    std::unique_ptr<engine::Sprite> solidSprite;
    std::unique_ptr<engine::Sprite> roundedSprite;
    std::unique_ptr<engine::Sprite> circleSprite;

    /// Fills what an authored layout has left empty, with a warning for each missing file. Only the first call counts.
    void Load();

    void VisitFields(engine::FieldVisitor& visit);

private:
    void LoadFont();
    void LoadArt();
};

}  // namespace documents
