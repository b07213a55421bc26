#pragma once

#include "audio.h"
#include "score.h"

namespace synth {

/// Plays a score at its loudness, or as near as the peak ceiling allows. A loop is exactly as long as its bars, and
/// what rings past its end sounds at its start; a one-shot ends when its sound does.
Stereo RenderScore(const Score& score);

}  // namespace synth
