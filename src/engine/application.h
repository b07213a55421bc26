#pragma once

#include <string_view>

#include "base/files.h"

namespace engine {

/// Where the game reads and writes.
struct Folders {
    /// The built assets.
    base::Path data;
    /// Saves and preferences. It may not exist yet.
    base::Path persistent;
    /// It may not exist yet.
    base::Path logs;

    /// "data" and "Logs" beside the executable, and "Velloran" in the user's data folder.
    static Folders Standard();
};

/// The running program, as the game sees it.
class Application {
public:
    static std::string_view Version();
    static const base::Path& DataFolder();
    static const base::Path& PersistentFolder();
    static const base::Path& LogsFolder();
    /// Whether developer keys work. The developer executable switches them on from a start-up hook.
    static bool IsDevelopmentBuild();
    static void MarkAsDevelopmentBuild();
    /// The game ends after this frame.
    static void Quit();
};

}  // namespace engine
