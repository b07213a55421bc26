#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/bitmap.h"

namespace engine {

/// Decodes the kind of PNG that the build makes (8-bit RGB or RGBA, not interlaced) several times as fast as the
/// general reader, and in no more memory than the result takes. None for any other kind and for a damaged file.
std::optional<Bitmap> DecodePlainPng(std::string_view file);

}  // namespace engine
