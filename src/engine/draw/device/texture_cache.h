#pragma once

#include <map>

#include "engine/clock.h"
#include "engine/draw/frame_stats.h"
#include "engine/draw/texture.h"

namespace engine {

/// A device's own copies of the textures that it has drawn lately.
template <class Copy>
class TextureCache {
public:
    static constexpr double IdleSeconds = 60;

    /// `load` makes the copy when there is none.
    template <class Load>
    const Copy& Get(const DrawList::Batch& batch, Load&& load) {
        const std::pair key{batch.texture->Id(), batch.level};
        auto entry = _entries.find(key);
        if (entry == _entries.end()) {
            entry = _entries.emplace(key, Entry{load(), batch.texture}).first;
            batch.texture->TakeChanges();
            ++FrameStats::Current().texturesUploaded;
        }
        entry->second.lastUse = Clock::RealTime();
        return entry->second.copy;
    }

    void ReleaseIdle() {
        std::erase_if(_entries, [](const auto& entry) {
            return entry.second.source.expired() || Clock::RealTime() - entry.second.lastUse > IdleSeconds;
        });
    }

    /// Every level of the texture.
    void Release(int textureId) {
        std::erase_if(_entries, [&](const auto& entry) { return entry.first.first == textureId; });
    }

    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Copy copy;
        std::weak_ptr<Texture> source;
        double lastUse = 0;
    };

    /// By texture id and level.
    std::map<std::pair<int, int>, Entry> _entries;
};

}  // namespace engine
