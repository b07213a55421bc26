/*
 * Encodes stereo frames as a 16-bit PCM WAV file. The whole file is built in memory, header first,
 * and then written in one go. A failed write removes the incomplete file and throws.
 */
#include "wav.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr int kChannels = 2;
constexpr int kSampleBytes = 2;
constexpr int kFrameBytes = kChannels * kSampleBytes;
constexpr int kFormatChunkBytes = 16;
constexpr int kPcmFormat = 1;
// The "WAVE" tag takes 4 bytes, the format chunk 8 + 16 and the data chunk's header 8.
constexpr int kHeaderBytesAfterSize = 36;

// Lowest byte first, as WAV requires on any machine: 44100 in four bytes is 44 AC 00 00 in
// hexadecimal.
void AppendLittleEndian(std::string& bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

std::string Encode(const Stereo& sound) {
    const std::size_t dataBytes = sound.size() * kFrameBytes;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, kHeaderBytesAfterSize + dataBytes, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, kFormatChunkBytes, 4);
    AppendLittleEndian(bytes, kPcmFormat, 2);
    AppendLittleEndian(bytes, kChannels, 2);
    AppendLittleEndian(bytes, kSampleRate, 4);
    AppendLittleEndian(bytes, kSampleRate * kFrameBytes, 4);
    AppendLittleEndian(bytes, kFrameBytes, 2);
    AppendLittleEndian(bytes, 8 * kSampleBytes, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataBytes, 4);
    for (const Frame& frame : sound) {
        for (const double sample : {frame.left, frame.right}) {
            // Scaling by 32767 on both sides keeps the wave symmetric, so -1 becomes -32767,
            // stored as 0x8001.
            const long value = std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX);
            AppendLittleEndian(bytes, static_cast<std::uint16_t>(value), kSampleBytes);
        }
    }
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Stereo& sound) {
    // Binary mode, or some platforms would expand each byte that looks like a newline.
    std::ofstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot create " + path.string());
    }
    file << Encode(sound);
    // Closing flushes the buffer, so a full disk may show only now; the check has to come after
    // it.
    file.close();
    if (!file) {
        // The path may name a device or a pipe, which must not be deleted.
        if (std::filesystem::is_regular_file(path)) {
            std::filesystem::remove(path);
        }
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace synth
