/*
 * Works out how long a clip is and turns a source's settings into mixer calls under its instance
 * id. `Play` sets `_playing`, the late update passes on the gain and notices the end of a clip,
 * and `Stop` clears both sides.
 */
#include "engine/audio/audio.h"

#include <fstream>

#include "engine/assets/field_visitor.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

/// From the plain header that our synthesiser writes; 0 for anything else.
float WavSeconds(const std::filesystem::path& file) {
    constexpr size_t ByteRateAt = 28;
    constexpr size_t DataSizeAt = 40;
    // Starts as zeros, so a file that cannot be opened has a byte rate of 0 and a length of 0
    // seconds.
    std::array<char, 44> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    const auto numberAt = [&](size_t offset) {
        uint32_t number = 0;
        // Little-endian, taken from the highest byte down: 10 B1 02 00 gives 176400. Without the
        // cast, a negative char would spoil the upper bits.
        for (size_t i = 4; i-- > 0;) number = number << 8 | static_cast<uint8_t>(header[offset + i]);
        return static_cast<float>(number);
    };
    return numberAt(ByteRateAt) > 0 ? numberAt(DataSizeAt) / numberAt(ByteRateAt) : 0;
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    auto clip = std::make_unique<AudioClip>();
    clip->_file = file;
    clip->_seconds = WavSeconds(file);
    return clip;
}

void AudioSource::Play() {
    // Comes first so that the source never holds two channels, and so that a failed start leaves
    // it stopped.
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    // A loop counts as playing even if no channel took it; a clip without loop does not.
    if (Mixer::Current().Start(InstanceId(), *clip, loop, Gain()) || loop) _playing = clip;
}

void AudioSource::Stop() {
    if (std::exchange(_playing, nullptr)) Mixer::Current().Stop(InstanceId());
}

void AudioSource::PlayOneShot(const AudioClip* sound, float volumeScale) const {
    if (sound) Mixer::Current().PlayOnce(*sound, Gain() * volumeScale);
}

void AudioSource::VisitFields(FieldVisitor& visit) {
    visit("clip", clip);
    visit("loop", loop);
    visit("volume", volume);
    visit("mute", mute);
}

void AudioSource::OnLateUpdate() {
    if (!_playing) return;
    Mixer& mixer = Mixer::Current();
    mixer.SetGain(InstanceId(), Gain());
    // A paused channel still counts as sounding, so a global pause does not end the clip here.
    if (!loop && !mixer.IsSounding(InstanceId())) Stop();
}

void Audio::OpenDevice() {
    Mixer::Current().Open();
}

bool Audio::IsPaused() {
    return Mixer::Current().IsPaused();
}

void Audio::SetPaused(bool paused) {
    Mixer::Current().SetPaused(paused);
}

}  // namespace engine
