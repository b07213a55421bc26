#include "engine/draw/png_decoder.h"

#include <libdeflate.h>

#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

namespace engine {
namespace {

constexpr std::string_view Signature = "\x89PNG\r\n\x1a\n";
constexpr uint32_t LongestSide = 16384;
/// Deflate packs no tighter, so a file that promises more is not worth setting memory aside for.
constexpr size_t BestCompression = 1032;

/// The first byte of each row: what its bytes are differences from.
enum class Filter : uint8_t { None, Left, Above, Average, Paeth };

/// The red, green, blue and alpha of one pixel, worked on together. The other four lanes fill the register.
using Channels = int16_t __attribute__((vector_size(16)));
using Bytes = uint8_t __attribute__((vector_size(8)));

struct Contents {
    int width = 0;
    int height = 0;
    int pixelBytes = 0;
    std::string deflated;

    size_t RowBytes() const { return 1 + static_cast<size_t>(width) * pixelBytes; }
};

uint32_t BigEndian(std::string_view bytes) {
    uint32_t number = 0;
    for (const char byte : bytes.substr(0, 4)) number = number << 8 | static_cast<uint8_t>(byte);
    return number;
}

bool ReadHeader(std::string_view header, Contents& contents) {
    using namespace std::string_view_literals;
    if (header.size() != 13) return false;
    const uint32_t width = BigEndian(header);
    const uint32_t height = BigEndian(header.substr(4));
    if (std::min(width, height) == 0 || std::max(width, height) > LongestSide) return false;
    contents.width = static_cast<int>(width);
    contents.height = static_cast<int>(height);
    // Bit depth, colour type, compression, filtering and interlacing.
    const std::string_view kind = header.substr(8);
    contents.pixelBytes = kind == "\x08\x02\0\0\0"sv ? 3 : kind == "\x08\x06\0\0\0"sv ? 4 : 0;
    return contents.pixelBytes > 0;
}

std::optional<Contents> ReadChunks(std::string_view file) {
    // Around each chunk's data stand its length, its name and a checksum.
    constexpr size_t Framing = 12;
    if (!file.starts_with(Signature)) return std::nullopt;
    file.remove_prefix(Signature.size());
    Contents contents;
    while (file.size() >= Framing && BigEndian(file) <= file.size() - Framing) {
        const std::string_view name = file.substr(4, 4);
        const std::string_view data = file.substr(8, BigEndian(file));
        if (name == "tRNS" || (name == "IHDR" && !ReadHeader(data, contents))) break;
        if (name == "IDAT") contents.deflated += data;
        if (name == "IEND" && contents.pixelBytes > 0) return contents;
        file.remove_prefix(Framing + data.size());
    }
    return std::nullopt;
}

bool Inflate(std::string_view deflated, uint8_t* target, size_t size) {
    const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return inflater && libdeflate_zlib_decompress(inflater.get(), deflated.data(), deflated.size(), target, size,
                                                  nullptr) == LIBDEFLATE_SUCCESS;
}

Channels Abs(Channels value) {
    return value > -value ? value : -value;
}

/// Whichever neighbour is nearest to left + above - corner.
Channels Paeth(Channels left, Channels above, Channels corner) {
    // Most of a drawing is flat colour, where the answer need not wait for the sums of the pixel before.
    if (std::bit_cast<std::array<uint64_t, 2>>(above ^ corner)[0] == 0) return left;
    const Channels toLeft = Abs(above - corner);
    const Channels toAbove = Abs(left - corner);
    const Channels toCorner = Abs(left + above - corner - corner);
    const Channels toOthers = toAbove < toCorner ? toAbove : toCorner;
    return toLeft > toOthers ? (toAbove > toCorner ? corner : above) : left;
}

/// `row` comes in as the row above. Four bytes are read at every pixel, also where it has three.
template <class Predict>
void AddPredictions(const uint8_t* differences, int pixelBytes, std::span<Bytes> row, Predict predict) {
    Channels left{};
    Channels corner{};
    for (Bytes& pixel : row) {
        uint32_t word = 0;
        std::memcpy(&word, differences, sizeof word);
        const auto difference = std::bit_cast<Bytes>(uint64_t{pixelBytes == 4 ? word : word & 0xFFFFFF});
        differences += pixelBytes;
        const Channels above = __builtin_convertvector(pixel, Channels);
        left = (__builtin_convertvector(difference, Channels) + predict(left, above, corner)) & 0xFF;
        corner = above;
        pixel = __builtin_convertvector(left, Bytes);
    }
}

bool Unfilter(const uint8_t* filtered, int pixelBytes, std::span<Bytes> row) {
    const auto undo = [&](auto predict) {
        AddPredictions(filtered + 1, pixelBytes, row, predict);
        return true;
    };
    switch (Filter{filtered[0]}) {
        case Filter::None: return undo([](Channels, Channels, Channels) { return Channels{}; });
        case Filter::Left: return undo([](Channels left, Channels, Channels) { return left; });
        case Filter::Above: return undo([](Channels, Channels above, Channels) { return above; });
        case Filter::Average: return undo([](Channels left, Channels above, Channels) { return (left + above) >> 1; });
        case Filter::Paeth: return undo([](auto... neighbours) { return Paeth(neighbours...); });
    }
    return false;
}

void StoreRow(std::span<const Bytes> row, bool hasAlpha, Pixel* target) {
    static_assert(std::endian::native == std::endian::little);
    for (const Bytes bytes : row) {
        const auto abgr = static_cast<uint32_t>(std::bit_cast<uint64_t>(bytes));
        const Pixel opaque = 0xFF000000 | __builtin_bswap32(abgr) >> 8;
        *target++ = hasAlpha ? ScalePixel(opaque, abgr >> 24) : opaque;
    }
}

}  // namespace

std::optional<Bitmap> DecodePlainPng(std::string_view file) {
    const std::optional<Contents> png = ReadChunks(file);
    if (!png) return std::nullopt;
    const size_t inflatedSize = png->RowBytes() * png->height;
    if (inflatedSize > png->deflated.size() * BestCompression) return std::nullopt;

    // The rows are inflated into the end of the bitmap's own memory, made a little longer for the filter bytes.
    // Finished rows, written from its start, never catch up with those still to be read.
    const size_t pixelCount = static_cast<size_t>(png->width) * png->height;
    Bitmap bitmap{png->width, png->height, std::vector<Pixel>(pixelCount + png->height + 1)};
    uint8_t* rows = reinterpret_cast<uint8_t*>(bitmap.pixels.data() + pixelCount + png->height) - inflatedSize;
    if (!Inflate(png->deflated, rows, inflatedSize)) return std::nullopt;

    std::vector<Bytes> row(png->width);
    for (int y = 0; y < png->height; ++y) {
        if (!Unfilter(rows + y * png->RowBytes(), png->pixelBytes, row)) return std::nullopt;
        StoreRow(row, png->pixelBytes == 4, bitmap.Row(y));
    }
    bitmap.pixels.resize(pixelCount);
    return bitmap;
}

}  // namespace engine
