#pragma once

#include <array>
#include <map>
#include <set>

#include "engine/engine.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

/// The sound device and its channels. Until it is opened, every call does nothing.
class Mixer final : public Service {
public:
    ~Mixer() override;

    static Mixer& Current() { return Engine::Current().Get<Mixer>(); }

    void Open();

    /// `owner` is the source's instance id. False when nothing will be heard.
    bool Start(int owner, const AudioClip& clip, bool loop, float gain);
    void Stop(int owner);
    void SetGain(int owner, float gain);
    bool IsSounding(int owner) const;
    void PlayOnce(const AudioClip& clip, float gain);

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);

private:
    static constexpr int ChannelCount = 16;
    static constexpr int NoOwner = 0;

    /// Samples live as long as a channel holds them, so only the track that is playing takes up memory.
    struct Channel {
        int owner = NoOwner;
        std::shared_ptr<Mix_Chunk> samples;
    };

    std::shared_ptr<Mix_Chunk> SamplesOf(const AudioClip& clip);
    /// -1 when the owner has none.
    int ChannelOf(int owner) const;

    std::array<Channel, ChannelCount> _channels;
    std::map<const AudioClip*, std::weak_ptr<Mix_Chunk>> _loaded;
    std::set<const AudioClip*> _broken;
    bool _open = false;
    bool _paused = false;
};

}  // namespace engine
