#pragma once

#include "base/event.h"
#include "engine/scene/component.h"

namespace world {

/// A full-screen picture on the dialogue box, which outlives scenes; while shown it covers the floor. It belongs to
/// the dialogue that showed it: it hides itself when the last open dialogue ends, and at a scene change, since a
/// dialogue that was cut short never reaches the step that would have hidden it.
class StoryPicture final : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override {
        _sceneLoaded.Reset();
        _dialogueEnded.Reset();
    }

    base::Subscription _sceneLoaded;
    base::Subscription _dialogueEnded;
};

}  // namespace world
