#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Label;
}  // namespace engine

namespace world {

/// In real seconds.
struct SubtitleDelays {
    float characterDelay = 0.05f;
    /// After '.', '!' and '?'. Full-width marks are typed like any other character.
    float sentenceDelay = 0.5f;
    /// After ','.
    float commaDelay = 0.1f;
    /// After a statement that does not wait for a click.
    float finalDelay = 1.2f;

    void VisitFields(engine::FieldVisitor& visit);
};

/// Brings out a statement's text: character by character, or at once beside its voice. Holding Ctrl hurries it.
class Typewriter {
public:
    float speedUpMultiplier = 10;
    SubtitleDelays subtitleDelays;
    std::vector<const engine::AudioClip*> typingSounds;

    void VisitFields(engine::FieldVisitor& visit);

    engine::Routine Type(engine::Ref<engine::Label> label, std::string text, engine::Ref<engine::AudioSource> speaker);
    engine::Routine Speak(const engine::AudioClip* voice, engine::Ref<engine::AudioSource> speaker);
    engine::Routine Delay(float seconds) const;

    /// Cuts the current statement short.
    void Skip() { _skipped = true; }
    void StopVoice();

private:
    float Elapsed() const;
    void PlayTypingSound(const engine::AudioSource& speaker) const;

    engine::Ref<engine::AudioSource> _playSource;
    bool _skipped = false;
};

}  // namespace world
