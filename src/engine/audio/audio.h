#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// A sound file. Its samples are read when it is played.
class AudioClip final : public Asset {
public:
    static constexpr std::string_view Extension = ".wav";
    static std::unique_ptr<AudioClip> LoadFile(const std::filesystem::path& file);

    const std::filesystem::path& File() const { return _file; }
    float Seconds() const { return _seconds; }

private:
    std::filesystem::path _file;
    float _seconds = 0;
};

/// Plays one clip at a time, and short sounds over it. It behaves alike with and without a sound device.
class AudioSource final : public Component {
public:
    /// What `Play` starts.
    const AudioClip* clip = nullptr;
    bool loop = false;
    /// From 0 to 1. Like `mute`, it takes effect in the frame in which it is set.
    float volume = 1;
    bool mute = false;

    /// From the beginning, also when it is playing already.
    void Play();
    void Stop();
    /// A global pause does not change the answer.
    bool IsPlaying() const { return _playing != nullptr; }
    /// Does not disturb `clip`, and cannot be stopped.
    void PlayOneShot(const AudioClip* sound, float volumeScale = 1) const;

    void VisitFields(FieldVisitor& visit) override;

private:
    /// Last, to hear of every change of volume made during the frame.
    int UpdateOrder() const override { return 10000; }
    void OnLateUpdate() override;
    void OnDisable() override { Stop(); }
    float Gain() const { return mute ? 0 : volume; }

    const AudioClip* _playing = nullptr;
};

class Audio {
public:
    /// Opens the sound device. Without one the game is silent, after a warning.
    static void OpenDevice();

    static bool IsPaused();
    /// Holds every sound where it is.
    static void SetPaused(bool paused);
};

}  // namespace engine
