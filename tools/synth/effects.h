#pragma once

#include "audio.h"

namespace synth {

/// How long the effects take to die away after their input has.
double EffectTailSeconds(double echoSeconds);

/// Adds repeats of `send` that darken and bounce from ear to ear. `mix` is as long as `send`.
void AddEcho(Stereo& mix, const Mono& send, double echoSeconds);

/// Adds `send` as a soft hall returns it. `mix` is as long as `send`.
void AddReverb(Stereo& mix, const Mono& send);

}  // namespace synth
