#include "engine/audio/audio.h"

#include "engine/assets/field_visitor.h"
#include "engine/audio/mixer.h"

namespace engine {

std::unique_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& file) {
    auto clip = std::make_unique<AudioClip>();
    clip->_file = file;
    return clip;
}

void AudioSource::Play() {
    Stop();
    if (!clip || !IsActiveAndEnabled()) return;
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
