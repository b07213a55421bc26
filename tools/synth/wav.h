#pragma once

#include <filesystem>

#include "audio.h"

namespace synth {

/// Writes 16-bit stereo PCM. Throws when it cannot, and then leaves no half-written file for a build to trust.
void WriteWav(const std::filesystem::path& path, const Stereo& sound);

}  // namespace synth
