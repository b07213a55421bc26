#pragma once

#include "engine/scene/one_per_node.h"

namespace engine {
class AudioClip;
}

namespace ui {

/// Gives its scene a track in place of the library's.
class SceneMusic final : public engine::Component, public engine::OnePerNode<SceneMusic> {
public:
    /// Null leaves the scene to the library.
    const engine::AudioClip* music = nullptr;
    /// 0 takes the floor from the scene's name.
    int floorOverride = 0;

    const engine::AudioClip* Music() const { return music; }
    int FloorOverride() const { return floorOverride; }

    void VisitFields(engine::FieldVisitor& visit) override;

private:
    void OnWake() override;
};

}  // namespace ui
