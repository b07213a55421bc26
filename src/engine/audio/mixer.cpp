/*
 * Shares a fixed set of SDL_mixer channels among sound sources. `Start` claims a free channel for
 * an owner, and the later calls find it again by that id. Channels own the samples while `_loaded`
 * only watches them, so a clip already in a channel is shared and one that has been let go is read
 * from its file again.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/audio/audio.h"

namespace engine {
namespace {

constexpr int SampleRate = 44100;
constexpr int Stereo = 2;
constexpr int BufferSamples = 1024;
constexpr int AllChannels = -1;

void SetChannelGain(int channel, float gain) {
    // A gain of 0.5 becomes 64 of 128; gains outside 0 to 1 are clamped.
    Mix_Volume(channel, base::RoundToInt(base::Clamp01(gain) * MIX_MAX_VOLUME));
}

}  // namespace

Mixer::~Mixer() {
    if (!_open) return;
    Mix_HaltChannel(AllChannels);
    // Released after the halt, when nothing plays them, and before the device closes. Left to the
    // member destructors, they would be freed too late.
    _channels = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
    if (_open) return;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed, so that clips are played as they were rendered, without converting them first.
    _open = started && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Stereo, BufferSamples, nullptr, 0) == 0;
    if (_open) {
        Mix_AllocateChannels(ChannelCount);
        return;
    }
    base::LogWarning("[声音] 没有可用的声音设备，游戏将静音运行：{}", SDL_GetError());
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::Start(int owner, const AudioClip& clip, bool loop, float gain) {
    const std::shared_ptr<Mix_Chunk> samples = _open ? SamplesOf(clip) : nullptr;
    for (int channel = 0; samples && channel < ChannelCount; ++channel) {
        // Both tests are needed. A one-shot has no owner but may still be sounding, and an owned
        // channel may have finished but stays reserved until its owner calls `Stop`.
        if (_channels[channel].owner != NoOwner || Mix_Playing(channel)) continue;
        _channels[channel] = {owner, samples};
        SetChannelGain(channel, gain);
        Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
        // A sound started during a pause keeps its channel and is first heard on resuming.
        if (_paused) Mix_Pause(channel);
        return true;
    }
    return false;
}

void Mixer::Stop(int owner) {
    const int channel = ChannelOf(owner);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    // Emptied only after the halt, since this may free the samples.
    _channels[channel] = {};
}

void Mixer::SetGain(int owner, float gain) {
    if (const int channel = ChannelOf(owner); channel >= 0) SetChannelGain(channel, gain);
}

bool Mixer::IsSounding(int owner) const {
    const int channel = ChannelOf(owner);
    return channel >= 0 && Mix_Playing(channel);
}

void Mixer::PlayOnce(const AudioClip& clip, float gain) {
    // During a pause one-shots are dropped, not kept for later.
    if (!_paused) Start(NoOwner, clip, false, gain);
}

void Mixer::SetPaused(bool paused) {
    // The new state is stored even without a device; only the SDL calls are skipped.
    if (std::exchange(_paused, paused) == paused || !_open) return;
    paused ? Mix_Pause(AllChannels) : Mix_Resume(AllChannels);
}

std::shared_ptr<Mix_Chunk> Mixer::SamplesOf(const AudioClip& clip) {
    std::shared_ptr<Mix_Chunk> samples = _loaded[&clip].lock();
    // A clip that failed once is not tried again, so it is warned about once and not at every
    // play.
    if (samples || _broken.contains(&clip)) return samples;
    if (Mix_Chunk* chunk = Mix_LoadWAV(clip.File().c_str())) {
        // The chunk is freed when the last channel lets go of it.
        _loaded[&clip] = samples = {chunk, Mix_FreeChunk};
    } else {
        _broken.insert(&clip);
        base::LogWarning("[声音] 无法读取 {}：{}", clip.AssetPath(), SDL_GetError());
    }
    return samples;
}

int Mixer::ChannelOf(int owner) const {
    // Free channels and one-shots carry `NoOwner`, so an owner's id must not be 0 or it would
    // match one of them.
    const auto found = std::ranges::find(_channels, owner, &Channel::owner);
    return found == _channels.end() ? -1 : static_cast<int>(found - _channels.begin());
}

}  // namespace engine
