#pragma once

#include <string_view>
#include <variant>
#include <vector>

#include "audio.h"

namespace synth {

/// One sine of a pitched voice.
struct Partial {
    double ratio;  ///< Multiple of the note's frequency.
    double level;
    double decay;  ///< Exponential, per second; 0 sustains.
};

/// A pitched voice: a sum of sines, so that nothing aliases. Times are in seconds.
struct Tone {
    double attack;
    double release;
    double vibrato;  ///< Depth, as a share of the frequency.
    std::vector<Partial> partials;
};

/// An unpitched voice: a falling sine for the body, and a band of noise.
struct Drum {
    double seconds;
    double startHertz = 0;
    double endHertz = 0;
    double bodyLevel = 0;
    double noiseLowHertz;
    double noiseHighHertz;
    double noiseLevel;
};

using Voice = std::variant<Tone, Drum>;

/// The built-in voice of that name, or null.
const Voice* FindVoice(std::string_view name);

/// How long the voice can sound after its note has ended.
double RingSeconds(const Voice& voice);

/// One note, from silence to silence. `pitch` is a MIDI number; a drum ignores it and `heldSeconds`.
Mono RenderNote(const Voice& voice, int pitch, double heldSeconds);

}  // namespace synth
