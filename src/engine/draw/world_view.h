#pragma once

#include <vector>

#include "engine/color.h"
#include "engine/engine.h"

namespace engine {

class Camera;
class DrawList;
class SpriteRenderer;

/// The cameras and sprite renderers that are enabled, each of which enters and leaves the lists itself.
class WorldView final : public Service {
public:
    std::vector<Camera*> cameras;
    std::vector<const SpriteRenderer*> sprites;

    static WorldView& Current() { return Engine::Current().Get<WorldView>(); }

    Camera* MainCamera() const { return cameras.empty() ? nullptr : cameras.front(); }
    Color BackgroundColor() const;
    /// Without a camera nothing of the world is seen.
    void DrawSprites(DrawList& list);
};

}  // namespace engine
