/*
 * Types a statement onto a label or plays its voice, as routines that Skip can cut short. Both
 * clear the skip flag when they start, so an earlier Skip does not carry over. Their timing goes
 * through Elapsed, which Ctrl speeds up.
 */
#include "world/dialogue/box/typewriter.h"

#include "base/numbers.h"
#include "base/text.h"
#include "engine/assets/field_visitor.h"
#include "engine/audio/audio.h"
#include "engine/clock.h"
#include "engine/draw/jitter.h"
#include "engine/input/input.h"
#include "engine/widgets/label.h"

namespace world {
namespace {

constexpr float QuietestTypingSound = 0.6f;

float PauseAfter(char32_t character, const SubtitleDelays& delays) {
    if (character == U'.' || character == U'!' || character == U'?') return delays.sentenceDelay;
    return character == U',' ? delays.commaDelay : 0;
}

}  // namespace

void SubtitleDelays::VisitFields(engine::FieldVisitor& visit) {
    visit("characterDelay", characterDelay);
    visit("sentenceDelay", sentenceDelay);
    visit("commaDelay", commaDelay);
    visit("finalDelay", finalDelay);
}

void Typewriter::VisitFields(engine::FieldVisitor& visit) {
    visit("speedUpMultiplier", speedUpMultiplier);
    visit("subtitleDelays", subtitleDelays);
    visit("typingSounds", typingSounds);
}

engine::Routine Typewriter::Type(engine::Ref<engine::Label> label, std::string text,
                                 engine::Ref<engine::AudioSource> speaker) {
    _skipped = false;
    // NextCodePoint moves typed past a whole character, so the label is never cut inside a
    // multi-byte one. With the default delays and no Ctrl, "Hi." takes at least 0.05 + 0.05 + 0.05
    // + 0.5 = 0.65 seconds.
    for (size_t typed = 0; typed < text.size();) {
        if (_skipped) {
            if (label) label->text = text;
            // The routine ends a frame after the full text is set, and not in the same frame.
            co_await engine::NextFrame{};
            break;
        }
        const float pause = PauseAfter(base::NextCodePoint(text, typed), subtitleDelays);
        co_await Delay(subtitleDelays.characterDelay);
        PlayTypingSound(*speaker);
        if (pause > 0) {
            co_await Delay(pause);
            PlayTypingSound(*speaker);
        }
        if (label) label->text = text.substr(0, typed);
    }
}

engine::Routine Typewriter::Speak(const engine::AudioClip* voice, engine::Ref<engine::AudioSource> speaker) {
    _skipped = false;
    // Kept so that StopVoice can reach the source from outside this routine.
    _playSource = speaker;
    speaker->clip = voice;
    speaker->Play();
    for (float played = 0; played < voice->Seconds() && !_skipped; played += Elapsed()) co_await engine::NextFrame{};
    // A click that cuts the voice short also counts for a statement that waits for one.
    if (_skipped) StopVoice();
}

engine::Routine Typewriter::Delay(float seconds) const {
    // Time is counted in whole frames and the overshoot is dropped: 0.05 seconds at 0.02 per frame
    // takes three frames. A delay of 0 does not wait at all.
    for (float waited = 0; waited < seconds; waited += Elapsed()) co_await engine::NextFrame{};
}

void Typewriter::StopVoice() {
    if (_playSource) _playSource->Stop();
}

float Typewriter::Elapsed() const {
    using engine::Input;
    const bool hurried = Input::IsKeyHeld(engine::Key::LeftControl) || Input::IsKeyHeld(engine::Key::RightControl);
    // Real time is needed because DialogueManager sets the clock's scale to 0 while a dialogue
    // runs.
    return engine::Clock::RealDelta() * (hurried ? speedUpMultiplier : 1);
}

void Typewriter::PlayTypingSound(const engine::AudioSource& speaker) const {
    // There is no index to draw from an empty list, so without sounds the typing is silent.
    if (typingSounds.empty()) return;
    const engine::AudioClip* sound = typingSounds[engine::RandomIndex(base::Count(typingSounds))];
    speaker.PlayOneShot(sound, engine::RandomBetween(QuietestTypingSound, 1));
}

}  // namespace world
