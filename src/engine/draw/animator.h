#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Sprite;
class SpriteRenderer;

/// A looping run of sprites, and the value of the animator's parameter at which it plays.
struct AnimatorState {
    float threshold = 0;
    std::vector<const Sprite*> frames;
    float framesPerSecond = 8;
    bool flipX = false;

    void VisitFields(FieldVisitor& visit);
};

/// Keeps named parameters, and plays on the game clock the state whose threshold is nearest to one of them.
class Animator final : public Component {
public:
    /// Without one, the first on this node or below it.
    Ref<SpriteRenderer> target;
    /// The name of the parameter that chooses the state. A bool counts as 0 or 1.
    std::string parameter;
    /// Of two that are equally near, the earlier plays.
    std::vector<AnimatorState> states;

    // A parameter that was never set is 0, or false.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }

    void VisitFields(FieldVisitor& visit) override;

private:
    void OnWake() override;
    void OnLateUpdate() override;

    std::map<std::string, float, std::less<>> _parameters;
    size_t _playing = 0;
    double _secondsInState = 0;
};

}  // namespace engine
