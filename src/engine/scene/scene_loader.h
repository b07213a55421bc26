#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/files.h"

namespace engine {

/// Replaces the scene between two frames. Game code goes through `Scenes`.
class SceneLoader {
public:
    base::Event<const std::string&> Loaded;

    static std::vector<std::string> Names();
    static std::optional<base::Path> FileOf(std::string_view name);

    const std::string& ActiveName() const { return _activeName; }
    bool Request(std::string_view name);
    /// Carries out the pending request up to and including `Loaded`. A broken file leaves the old scene standing.
    bool LoadRequested();

private:
    std::string _activeName;
    std::optional<std::string> _requested;
};

}  // namespace engine
