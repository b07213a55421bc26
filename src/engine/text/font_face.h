#pragma once

#include <memory>
#include <unordered_map>

#include "engine/draw/bitmap.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace engine {

/// Where one face of an installed font lies.
struct FaceLocation {
    std::string file;
    /// A collection holds several faces.
    int index = 0;
    /// Bold was asked for and the family has none, so the outlines are thickened.
    bool thickened = false;

    auto operator<=>(const FaceLocation&) const = default;  // NOLINT(modernize-use-nullptr): no pointer is compared
};

/// What decides the pixels of a glyph, all in device pixels.
struct GlyphRequest {
    uint32_t index = 0;
    float size = 0;
    /// Moves it right by a part of a pixel.
    float shift = 0;
    /// Grows it by this much on every side.
    float outline = 0;
};

/// White ink, and the way from the pen on the baseline to its top left corner, y down.
struct GlyphImage {
    Bitmap bitmap;
    int left = 0;
    int top = 0;
};

/// One open face of a font file.
class FontFace {
public:
    struct Metrics {
        /// 0 when the face lacks the character.
        uint32_t index = 0;
        /// In font sizes.
        float advance = 0;
    };

    /// Throws `base::FileError`.
    FontFace(FT_LibraryRec_* library, FaceLocation location, int id);

    /// Small, and unique among the open faces.
    int Id() const { return _id; }
    const FaceLocation& Location() const { return _location; }
    Metrics MetricsOf(char32_t codePoint);
    /// The bitmap is empty for a glyph without ink.
    GlyphImage Render(const GlyphRequest& request);

private:
    FaceLocation _location;
    int _id;
    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> _face;
    std::unordered_map<char32_t, Metrics> _metrics;
    float _currentSize = 0;
};

}  // namespace engine
