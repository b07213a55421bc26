#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/color.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace battle_screen {

/// One card on its way between the piles and the hand: pure decoration, which moves on the real clock and destroys its
/// node on arrival. Disabling it freezes it where it is.
class CardFlightView final : public engine::Component {
public:
    /// Asked every frame for a new end point; without an answer the last one stays.
    using TargetResolver = std::function<std::optional<engine::Vec2>()>;

    struct Layer {
        engine::Ref<engine::Node> container;
        /// The flight is drawn just below this child of the container; without it, on top.
        engine::Ref<engine::Node> drawBefore{};
    };
    /// The coloured box that stands for a card.
    struct Chip {
        engine::Vec2 size;
        std::string label;
        engine::Color bodyColor;
        engine::Color labelColor;
    };
    struct Pose {
        /// In the world.
        engine::Vec2 position;
        float scale = 1;
    };
    struct Route {
        Pose from;
        Pose to;
        float duration = 0.2f;
        float delay = 0;
        TargetResolver followTarget{};
    };

    // Each answers none without a container, and leaves nothing behind when it throws.
    static engine::Ref<CardFlightView> Spawn(const Layer& layer, const Chip& chip, Route route);
    /// A chip that rises and fades.
    static engine::Ref<CardFlightView> SpawnExhaust(const Layer& layer, const Chip& chip, engine::Vec2 from,
                                                    float riseDistance, float duration);
    /// Takes `visual` over, to rise and fade.
    static engine::Ref<CardFlightView> SpawnFade(const Layer& layer, engine::Ref<engine::Node> visual,
                                                 engine::Vec2 from, float riseDistance, float duration);

    /// Nothing on or below `root` takes the pointer any more.
    static void MakeInert(engine::Node& root);

    /// Waiting and frozen flights count too.
    static int ActiveCount();
    static void ResetStatics();

private:
    static engine::Ref<CardFlightView> Build(const Layer& layer, const Chip& chip, Route route, bool fadeOut);
    static engine::Ref<CardFlightView> Init(engine::Node& node, const Layer& layer, Route route, bool fadeOut);

    void OnWake() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ApplyPose(const Pose& pose);

    Route _route;
    bool _fadeOut = false;
    float _elapsed = 0;
};

}  // namespace battle_screen
